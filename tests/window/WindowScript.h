#pragma once
// What a window test does as the run goes: steps taken between frames, each once it is ready
// (waiting at most its frame budget, so a run never hangs), the last one ending the run. A step
// that is never ready fails the test and ends the run there.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/host/HostApp.h"

namespace windowtest {

class WindowScript : public engine::FrameObserver {
public:
    struct Step {
        std::string name;
        std::function<bool()> ready;
        std::function<void()> act;
        int frames = 300;
    };

    void then(std::string name, std::function<bool()> ready, std::function<void()> act, int frames = 300) {
        _steps.push_back({std::move(name), std::move(ready), std::move(act), frames});
    }
    // Waits `frames` frames, then acts.
    void after(int frames, std::string name, std::function<void()> act) {
        auto waited = std::make_shared<int>(0);
        then(std::move(name), [waited, frames] { return ++*waited > frames; }, std::move(act), frames + 1);
    }
    bool finished() const { return _next == _steps.size(); }

    void beforeFrame(std::uint64_t) override {
        if (finished()) return;
        Step& step = _steps[_next];
        if (step.ready()) {
            step.act();
            _waited = 0;
            if (++_next == _steps.size()) engine::Director::getInstance()->end();
        } else if (++_waited > step.frames) {
            ADD_FAILURE() << "the step \"" << step.name << "\" was not ready within " << step.frames << " frames";
            _next = _steps.size();
            engine::Director::getInstance()->end();
        }
    }

private:
    std::vector<Step> _steps;
    std::size_t _next = 0;
    int _waited = 0;
};

}  // namespace windowtest
