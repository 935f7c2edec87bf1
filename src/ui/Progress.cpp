#include "ui/Progress.h"

#include <new>
#include <utility>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/HandOut.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "framework/BaseAppManager.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "util/Util.h"

namespace {
constexpr const char* kSpinnerFile = "common/loadding.png";
const engine::Color4B kDim{0, 0, 0, 120};
const engine::Vec2 kCentre{360, 600};
constexpr const char* kTimeoutKey = "progress_timeout";

std::function<std::int64_t()>& clockSource() {
    static std::function<std::int64_t()> source;
    return source;
}
}  // namespace

Progress* Progress::mInstance = nullptr;
bool Progress::isShowing = false;

void Progress::setClock(std::function<std::int64_t()> clock) { clockSource() = std::move(clock); }

std::int64_t Progress::now() { return clockSource() ? clockSource()() : Util::systemCurrentMilisecond(); }

void Progress::show(bool) {
    if (mInstance) {
        mInstance->_startTime = now();
        return;
    }
    Progress* progress = create();
    if (!progress) return;
    mInstance = progress;
    isShowing = true;
    progress->_startTime = now();
    BaseAppManager::getInstance()->addDialog(progress, true);
}

void Progress::hide() {
    if (!mInstance) return;
    // Removing it from the scene may release it while its own time-out check is running.
    engine::RefPtr<Progress> leaving(mInstance);
    leaving->_startTime = -1;
    leaving->stopAllActions();
    BaseAppManager::getInstance()->removeDialog(leaving.get());
    mInstance = nullptr;
    isShowing = false;
}

Progress* Progress::create() { return engine::handOut(new (std::nothrow) Progress(), &Progress::init); }

Progress::~Progress() {
    _frames.clear();
    // A newer indicator may be on screen already: never forget that one.
    if (mInstance == this) mInstance = nullptr;
}

bool Progress::init() {
    if (!BaseDialog::init()) return false;
    addChild(engine::LayerColor::create(kDim, 720, 1200));

    const engine::Rect firstFrame{0, 0, kFrameSide, kFrameSide};
    _spinner = engine::Sprite::create(kSpinnerFile, firstFrame);
    // The plain file can be missing where only the pack holds the picture.
    if (!_spinner) _spinner = MySprite::create(img::kLoadding, firstFrame);
    _spinner->setPosition(kCentre);
    addChild(_spinner);

    _scaleX = _scaleY = kWheelScale;
    const BaseAppManager* app = BaseAppManager::getInstance();
    if (app->getScaleX() < app->getScaleY()) {
        _scaleX = app->getScaleY() / app->getScaleX() * kWheelScale;
    } else {
        _scaleY = app->getScaleX() / app->getScaleY() * kWheelScale;
    }
    _spinner->setScaleX(_scaleX);
    _spinner->setScaleY(_scaleY);

    std::vector<engine::SpriteFrame*> frames;
    for (int i = 0; i < kFrameCount; ++i) {
        const engine::Rect cell{kFrameSide * static_cast<float>(i % 3), kFrameSide * static_cast<float>(i / 3), kFrameSide,
                                kFrameSide};
        // A frame that cannot be had leaves the wheel on the frame it shows.
        if (engine::SpriteFrame* frame = MySprite::createSpriteFrame(img::kLoadding, cell)) {
            _frames.pushBack(frame);
            frames.push_back(frame);
        }
    }
    if (!frames.empty()) {
        // The wheel is this dialog's child: the call-back cannot outlive it.
        _spinner->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::Animate::create(engine::Animation::create(frames, kFrameSeconds)),
                                     engine::CallFunc::create([this] { endAnimation(); }))));
    }
    schedule([this](float dt) { update(dt); }, kCheckSeconds, kTimeoutKey);
    return true;
}

void Progress::endAnimation() {
    _spinner->setRotation(static_cast<float>(static_cast<int>(_spinner->getRotation()) + 90));
    std::swap(_scaleX, _scaleY);
    _spinner->setScaleX(_scaleX);
    _spinner->setScaleY(_scaleY);
}

void Progress::update(float) {
    if (_startTime <= 0 || now() - _startTime <= kTimeoutMillis) return;
    _startTime = -1;
    hide();
}

void Progress::onExit() {
    BaseDialog::onExit();
    isShowing = false;
    // Closed some other way than hide() (the back key): the next show() must open a new one.
    if (mInstance == this) mInstance = nullptr;
}
