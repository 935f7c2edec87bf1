#include "desktop/Autopilot.h"

#include <optional>

#include "app/AppManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "framework/BaseLayer.h"
#include "gameplay/PlayScreen.h"
#include "gameplay/RunRecord.h"
#include "resources/ImageIds.h"
#include "resources/Res.h"
#include "screens/MenuScreen.h"
#include "ui/MenuItemLabelEx.h"

namespace desktop {
namespace {

using engine::Vec2;

// The drag moves the plane by this much per unit the finger travels.
constexpr float kDragFactor = 1.5f;
// The finger stays this far inside the screen, where the play screen takes touches unclamped; it
// is put down again in the middle when a drag would leave.
constexpr float kFingerMargin = 30;
constexpr Vec2 kDesignCentre{engine::Director::kDesignWidth / 2, engine::Director::kDesignHeight / 2};

// The centre of the menu's play button in design space, found by the button's picture.
std::optional<Vec2> playButtonOf(const MenuScreen& menu) {
    const BaseLayer* layer = menu.getLayer();
    if (layer == nullptr) return std::nullopt;
    const std::string picture = Res::getInstance()->getImg(img::kBtPlay);
    for (const engine::Node* child : layer->getChildren()) {
        const auto* buttons = dynamic_cast<const engine::Menu*>(child);
        if (buttons == nullptr) continue;
        for (const engine::Node* node : buttons->getChildren()) {
            const auto* button = dynamic_cast<const MenuItemLabelEx*>(node);
            const auto* face = button ? dynamic_cast<const engine::Sprite*>(button->getLabel()) : nullptr;
            if (face == nullptr || face->getTexture() == nullptr || face->getTexture()->getKey() != picture) continue;
            const engine::Size size = button->getContentSize();
            return button->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        }
    }
    return std::nullopt;
}

bool insideFingerArea(const Vec2& point) {
    return point.x >= kFingerMargin && point.x <= engine::Director::kDesignWidth - kFingerMargin &&
           point.y >= kFingerMargin && point.y <= engine::Director::kDesignHeight - kFingerMargin;
}

}  // namespace

void Autopilot::beforeFrame(std::uint64_t frame) {
    if (!AppManager::hasInstance()) return;
    AppManager& app = *AppManager::getInstance();
    noteFinishedRuns(frame);
    const BaseScreen* screen = app.getCurrentScreen();
    const auto* menu = dynamic_cast<const MenuScreen*>(screen);
    const auto* play = dynamic_cast<const PlayScreen*>(screen);
    if (menu == nullptr) _menuFrames = 0;
    if (!app.getDialogs().empty() || (menu == nullptr && play == nullptr)) {
        _finger.lift();
        return;
    }
    if (menu != nullptr) onMenu(*menu);
    if (play != nullptr) onPlay(*play);
}

void Autopilot::onMenu(const MenuScreen& menu) {
    if (!menu.isEnableControl()) return;
    ++_menuFrames;
    if (_menuFrames == kMenuWaitFrames) {
        if (const std::optional<Vec2> button = playButtonOf(menu)) _finger.press(*button);
    } else if (_menuFrames == kMenuWaitFrames + kTapFrames) {
        _finger.lift();
    } else if (_menuFrames >= kTapRetryFrames) {
        _menuFrames = 0;
    }
}

void Autopilot::onPlay(const PlayScreen& play) {
    const BaseLayer* layer = play.getLayer();
    const std::optional<PlayField> field =
        layer != nullptr && play.getState() == PlayScreen::kStatePlaying ? _reader.read(*layer) : std::nullopt;
    if (!field) {
        _finger.lift();
        _reader.forget();
        return;
    }
    fly(*layer, *field);
}

void Autopilot::fly(const engine::Node& layer, const PlayField& field) {
    if (!_finger.isDown()) {
        // Put down where a drag can take the plane anywhere without the finger leaving the screen.
        const Vec2 grip = kDesignCentre + (layer.convertToWorldSpace(field.plane.centre) - kDesignCentre) * (1 / kDragFactor);
        _finger.press(grip);
        return;
    }
    const Vec2 next = _finger.position() + _planner.plan(field) * (1 / kDragFactor);
    if (insideFingerArea(next)) {
        _finger.slideTo(next);
    } else {
        _finger.lift();
    }
}

void Autopilot::noteFinishedRuns(std::uint64_t frame) {
    const RunRecord& last = RunRecord::last();
    if (last.getRuns() == _runsNoted) return;
    _runsNoted = last.getRuns();
    engine::log("Autopilot: run %d ended on level %d with score %d (before frame %llu)", _runsNoted, last.getLevel(),
                last.getScore(), static_cast<unsigned long long>(frame));
}

}  // namespace desktop
