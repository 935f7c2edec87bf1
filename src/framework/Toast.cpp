/*
 * Shows short messages one at a time. The static show() builds a toast and displays it, or puts it
 * in the waiting list when mIsShowing is set. A displayed toast lays out its box and label, adds
 * itself to its scene and fades in and out; the box's last action calls endShow(), which starts
 * the next waiting toast. The flag and the list are shared by all toasts, and the flag is cleared
 * only when the list is empty.
 */
#include "framework/Toast.h"

#include <new>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/base/HandOut.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "resources/FontNames.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "util/Util.h"

namespace {
const engine::Rect kBoxCapInsets{5, 5, 2, 2};
constexpr float kPadding = 20;
const engine::Vec2 kLabelStart{15, 25};
const engine::Vec2 kToastPosition{360, 150};
}  // namespace

bool Toast::mIsShowing = false;

engine::RefVector<Toast>& Toast::mListWait4Show() {
    // Allocated once and not freed, so no waiting toast is released during static destruction at
    // exit.
    static auto* waiting = new engine::RefVector<Toast>();
    return *waiting;
}

void Toast::show(engine::Scene* scene, const std::string& text, float duration) {
    // No scene to show it on: drawing it would crash, and queued it would hold up every later one.
    if (!scene) return;
    Toast* toast = create(scene, text, duration);
    if (mIsShowing) {
        mListWait4Show().pushBack(toast);
    } else {
        toast->show();
    }
}

Toast* Toast::create(engine::Scene* scene, const std::string& text, float duration) {
    return engine::handOut(new (std::nothrow) Toast(), [&](Toast& toast) {
        toast.init();
        toast._scene = scene;
        toast._text = text;
        toast._duration = duration;
    });
}

void Toast::show() {
    mIsShowing = true;

    engine::Label* label = engine::Label::createWithTTF(_text, fonts::kArial, kFontSize);
    label->setPosition(kLabelStart);
    label->setAlignment(engine::TextHAlignment::Center);
    Util::reScaleSprite(label);

    // Measured after reScaleSprite, since the drawn width counts: a label drawn 300 wide gives
    // 320.
    float width = label->getContentSize().width * label->getScaleX() + kPadding;
    float height = kOneLineHeight;
    if (width > kMaxSingleLineWidth) {
        width = kWrappedWidth;
        label->setMaxLineWidth(kMaxSingleLineWidth);
        // Read after the line width is set, because wrapping makes the label taller.
        height = static_cast<float>(static_cast<int>(label->getContentSize().height * label->getScaleY() + kPadding));
    }

    engine::Scale9Sprite* box = MySprite::createUiScale(kBoxCapInsets, img::kBgBlackRound);
    box->setContentSize({width, height});
    box->setAnchorPoint({0, 0});
    box->setPosition(0, 0);

    setAnchorPoint({0.5f, 0.5f});
    // The toast keeps the one-line height, so a taller wrapped box grows upward from the same
    // bottom edge.
    setContentSize({width, kOneLineHeight});
    label->setPosition(width / 2, static_cast<float>(static_cast<int>(height) / 2));
    addChild(box);
    addChild(label);
    setPosition(kToastPosition);
    _scene->addChild(this, kZOrder);

    // Nearly transparent from the start, so nothing shows at full strength before the fade-in.
    box->setOpacity(1);
    label->setOpacity(1);
    label->runAction(engine::Sequence::create(engine::FadeIn::create(kFadeSeconds), engine::DelayTime::create(_duration),
                                              engine::FadeOut::create(kFadeSeconds)));
    // The box is this toast's child: the call-back cannot outlive it.
    box->runAction(engine::Sequence::create(engine::FadeIn::create(kFadeSeconds), engine::DelayTime::create(_duration),
                                            engine::FadeOut::create(kFadeSeconds),
                                            engine::CallFunc::create([this] { endShow(); })));
}

void Toast::endShow() {
    // Removing this toast from the scene may release it while its own action is calling back.
    engine::RefPtr<Toast> keep(this);
    removeFromParentAndCleanup(true);
    engine::RefVector<Toast>& waiting = mListWait4Show();
    if (waiting.empty()) {
        mIsShowing = false;
        return;
    }
    engine::RefPtr<Toast> next(waiting.front());
    // mIsShowing stays true here, and the toast is in the scene before the list lets go of it.
    next->show();
    waiting.erase(0);
}
