/*
 * Builds a modal form of three text boxes and ties them to one keyboard manager. Init lays out the
 * panel and labels, creates the manager, then adds the boxes from top to bottom, each placed from
 * the one before. Touches are passed on to the manager. On exit the keyboard is closed, and the
 * destructor gives up the manager.
 */
#include "desktop/TextFieldsDemo.h"

#include <new>

#include "desktop/DemoLabel.h"
#include "engine/base/HandOut.h"
#include "engine/core/Touch.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Scale9Sprite.h"
#include "resources/FontNames.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "widgets/TextFieldLayer.h"
#include "widgets/TextFieldManager.h"

namespace desktop {
namespace {

constexpr const char* kFont = fonts::kArial;
constexpr float kFontSize = 30;
constexpr float kBoxWidth = 460;
// Leaves 50 on both sides of the panel: 130 - 80 on the left, and 640 - (130 + 460) on the right.
constexpr float kBoxX = 130;
constexpr float kNameY = 860;
constexpr float kBoxGap = 60;  // between one box and the next
const engine::Size kNotesSize{460, 260};
// Spans 80 to 640 across and 340 to 1040 upwards, so its centre is (360, 690).
const engine::Rect kPanel{80, 340, 560, 700};
const engine::Rect kPanelCapInsets{15, 15, 10, 10};  // the dialogs' own
const engine::Vec2 kTitlePosition{360, 990};
const engine::Vec2 kHintPosition{360, 385};
const engine::Color4B kPlaceholder{140, 140, 150, 255};
const engine::Color4B kText{20, 24, 36, 255};
const engine::Color3B kTitleColour{40, 45, 50};
const engine::Color3B kHintColour{110, 116, 128};

// The id indexes the table without a range check, so it must be a valid image id.
const char* imagePath(int imageId) {
    // Loads the packed image into the texture cache under its path, where the box frames look.
    MySprite::getTexttureCacle(imageId);
    return img::kTable[static_cast<std::size_t>(imageId)].path;
}

}  // namespace

TextFieldsDemo* TextFieldsDemo::create() {
    return engine::handOut(new (std::nothrow) TextFieldsDemo(), &TextFieldsDemo::init);
}

TextFieldsDemo::~TextFieldsDemo() {
    // The manager is still null when init stopped before creating it.
    if (_manager) _manager->requestRelease();
}

// Needs `_manager` to be set. A box that could not be created is passed through as null and is
// neither added nor registered.
TextFieldLayer* TextFieldsDemo::addBox(engine::Node* root, TextFieldLayer* box, float y) {
    if (!box) return nullptr;
    box->setPosition(kBoxX, y);
    root->addChild(box);
    _manager->addTextField(box);
    return box;
}

bool TextFieldsDemo::init() {
    if (!BaseDialog::init()) return false;
    // Panel, labels and boxes all hang on this one node, so they keep their places relative to
    // each other when it moves.
    engine::Node* root = engine::Node::create();
    addChild(root);
    engine::Scale9Sprite* panel = MySprite::createUiScale(kPanelCapInsets, img::kBgPopup);
    panel->setContentSize(kPanel.size);
    panel->setPosition(kPanel.getMidX(), kPanel.getMidY());
    root->addChild(panel);
    root->addChild(demoLabel("Text fields", 34, kTitleColour, kTitlePosition));
    root->addChild(demoLabel("Esc closes the keyboard, then the form", 24, kHintColour, kHintPosition));

    // Has to come before the first addBox, which registers its box here.
    _manager = TextFieldManager::create(root);
    // The box with focus shows the bright frame; the others the quieter one.
    const char* frame = imagePath(img::kBgedtTran);
    const char* focusFrame = imagePath(img::kBgEdt);
    auto lineBox = [&](const char* placeHolder) {
        return TextFieldLayer::create(placeHolder, kFont, kFontSize, kBoxWidth, engine::TextHAlignment::Left, frame,
                                      focusFrame, kPlaceholder, kText);
    };
    TextFieldLayer* name = addBox(root, lineBox("Name"), kNameY);
    // The next position depends on this box's height, so the form cannot go on without it.
    if (!name) return false;
    name->setMaxChar(24);
    const float lineBoxHeight = name->getContentSize().height;
    // Positions count upwards, so each lower box subtracts the gap and its own height. With a line
    // box 60 high, the password box is at 860 - 60 - 60 = 740 and the notes at 740 - 60 - 260 =
    // 420.
    TextFieldLayer* password = addBox(root, lineBox("Password"), kNameY - kBoxGap - lineBoxHeight);
    if (!password) return false;
    password->setPassword();
    // Its lower part lies under the keyboard's top (480), so focusing it slides the form up.
    addBox(root, TextFieldLayer::create("Notes", kFont, kFontSize, kNotesSize, frame, focusFrame, kPlaceholder, kText),
           password->getPositionY() - kBoxGap - kNotesSize.height);
    return true;
}

bool TextFieldsDemo::onTouchBegan(engine::Touch* touch, engine::Event*) {
    _manager->onTouch(touch->getLocation());
    return true;  // modal
}

void TextFieldsDemo::onExit() {
    // Done before the base class handles the exit, while the form is still in place.
    _manager->closeKeyboard();
    BaseDialog::onExit();
}

}  // namespace desktop
