/*
 * Builds a full-screen picture with two buttons and runs it from slide-in to removal. init places
 * the moving parts below the screen; entering the scene registers the input listeners and starts
 * the slide, whose end sets _ready. Until then a touch can change the look of the download button
 * but its release does nothing. Afterwards a tap closes the layer, with or without opening the
 * link first, and leaving the scene drops both listeners.
 */
#include "AdvGame/AdvGameLayer.h"

#include <cmath>
#include <new>

#include "bridge/GameHelper.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/HandOut.h"
#include "engine/base/Random.h"
#include "engine/core/BackKeyCatcher.h"
#include "engine/core/Touch.h"
#include "engine/core/TouchForwarder.h"
#include "engine/scene/Sprite.h"
#include "framework/ListenerHolding.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"

namespace {

constexpr engine::Size kDesign{720, 1200};
// Every part starts one screen height below where it shows and slides up by it.
constexpr engine::Vec2 kSlide{0, 1200};
constexpr engine::Vec2 kPictureShown{360, 600};
constexpr engine::Vec2 kDownloadShown{360, 300};
constexpr float kCloseShownTop = 1150;
constexpr float kCloseShownBottom = 50;

// Takes the node's position as its centre and compares it directly with the touch location, so the
// layer's origin has to coincide with the screen's, as it does at (0, 0). The absolute values keep
// the test right for a negative scale.
bool isInsideScaledBox(const engine::Node* node, const engine::Vec2& point) {
    const engine::Vec2& centre = node->getPosition();
    const float halfWidth = node->getContentSize().width * node->getScaleX() / 2;
    const float halfHeight = node->getContentSize().height * node->getScaleY() / 2;
    return std::abs(point.x - centre.x) <= std::abs(halfWidth) && std::abs(point.y - centre.y) <= std::abs(halfHeight);
}

}  // namespace

AdvGameLayer* AdvGameLayer::create(const std::string& imagePath, const std::string& link, int force, bool closeOnTop) {
    return engine::handOut(new (std::nothrow) AdvGameLayer(), &AdvGameLayer::init, imagePath, link, force, closeOnTop);
}

// Of the eleven draws from 0 to 10, five put the button on the left and six on the right.
float AdvGameLayer::closeButtonX(int draw) { return draw <= 4 ? 60.0f : 660.0f; }

bool AdvGameLayer::init(const std::string& imagePath, const std::string& link, int force, bool closeOnTop) {
    if (!Layer::init()) return false;
    _imagePath = imagePath;
    _link = link;
    _force = force;
    _closeOnTop = closeOnTop;
    if (!addPicture()) return false;
    addButtons();
    setContentSize(kDesign);
    return true;
}

bool AdvGameLayer::addPicture() {
    _picture = engine::Sprite::create(_imagePath);
    if (!_picture) return false;
    const engine::Size size = _picture->getContentSize();
    // The size is divided by below, so an empty picture is refused here. Each axis is scaled on
    // its own: a 360 by 400 picture gets scales 2 and 3 and is stretched to fill the design size.
    if (size.width <= 0 || size.height <= 0) return false;
    _picture->setScaleX(kDesign.width / size.width);
    _picture->setScaleY(kDesign.height / size.height);
    _picture->setPosition(kPictureShown - kSlide);
    addChild(_picture);
    return true;
}

void AdvGameLayer::addButtons() {
    _downloadButton = createSpriteAt(img::kBtDownloadAdvgame, kDownloadShown - kSlide, true);
    addChild(_downloadButton);

    // Unlike the other parts, this sprite is created at its final place and slideIn does not move
    // it; it stays hidden until a touch lies on the download button.
    _pressedDownloadButton = createSpriteAt(img::kBtDownloadSelectAdvgame, kDownloadShown, true);
    _pressedDownloadButton->setVisible(false);
    addChild(_pressedDownloadButton);

    // The top position starts at 1150 - 1200 = -50 and the bottom one at 50 - 1200 = -1150; the
    // slide adds the 1200 back.
    const float closeY = (_closeOnTop ? kCloseShownTop : kCloseShownBottom) - kSlide.y;
    _closeButton = createSpriteAt(img::kBtCloseAdvgame, {closeButtonX(engine::randomInt(0, 10)), closeY}, true);
    addChild(_closeButton);
}

void AdvGameLayer::onEnter() {
    Layer::onEnter();
    registerInput();
    slideIn();
}

void AdvGameLayer::onExit() {
    unRegisterInput();
    Layer::onExit();
}

void AdvGameLayer::slideIn() {
    // The flag is set by the last step of the picture's own sequence, so it cannot turn true
    // before the picture has arrived.
    _picture->runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, kPictureShown),
                                                 engine::CallFunc::create([this] { _ready = true; })));
    // A relative move undoes the offset applied in addButtons, so the same action serves either
    // close button height. It takes as long as the picture's move, which keeps the parts together.
    _closeButton->runAction(engine::MoveBy::create(kSlideSeconds, kSlide));
    _downloadButton->runAction(engine::MoveBy::create(kSlideSeconds, kSlide));
}

void AdvGameLayer::registerInput() {
    // Dropping any earlier pair first lets a repeated call replace the listeners instead of adding
    // a second set.
    unRegisterInput();
    auto* listener = engine::makeTouchForwarder(this);
    // Together with onTouchBegan returning true, this keeps touches from reaching the scene under
    // the layer.
    listener->setSwallowTouches(true);
    holdListener(_touchListener, listener, this);
    // Registered only while the layer is in the scene, so it is open whenever it hears the key.
    holdListener(_backKeyListener, engine::makeBackKeyCatcher([] { return true; }, [this] { close(); }), this);
}

void AdvGameLayer::unRegisterInput() {
    dropListener(_touchListener);
    dropListener(_backKeyListener);
}

bool AdvGameLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    _touchStart = touch->getLocation();
    showPressedIfOnDownload(_touchStart);
    return true;
}

void AdvGameLayer::onTouchMoved(engine::Touch* touch, engine::Event*) { showPressedIfOnDownload(touch->getLocation()); }

void AdvGameLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 end = touch->getLocation();
    // Only the start and end points are compared, so a drag that comes back counts as a tap. From
    // (100, 100) to (112, 116) is exactly 20 and still counts.
    if (!_ready || end.distance(_touchStart) > kTapSlop) return;
    // With force 1 a tap on the close button opens the link like a tap anywhere else. Any other
    // value, including the 0 of a missing flag, leaves the button working.
    if (_force != 1 && isOnCloseButton(end)) {
        close();
    } else {
        openLinkAndClose();
    }
}

// Each call leaves exactly one of the two download sprites visible. The test uses the normal
// sprite's box even while it is hidden, so the swap does not change the area that is hit.
void AdvGameLayer::showPressedIfOnDownload(const engine::Vec2& point) {
    const bool onDownload = isInsideScaledBox(_downloadButton, point);
    _downloadButton->setVisible(!onDownload);
    _pressedDownloadButton->setVisible(onDownload);
}

// The area is a fixed square, whatever the sprite's size: a centre of (60, 1150) accepts x from 20
// to 100 and y from 1110 to 1190.
bool AdvGameLayer::isOnCloseButton(const engine::Vec2& point) const {
    const engine::Vec2& centre = _closeButton->getPosition();
    return std::abs(point.x - centre.x) <= kCloseReach && std::abs(point.y - centre.y) <= kCloseReach;
}

void AdvGameLayer::openLinkAndClose() {
    GameHelper::openWeb(_link);
    close();
}

// The touch or key handler that calls this belongs to the layer: keep it alive until the handler returns.
void AdvGameLayer::close() {
    // The parent may hold the last reference, so one is taken before the removal and then handed
    // to the autorelease pool, which gives it up later.
    retain();
    removeFromParent();
    autorelease();
}
