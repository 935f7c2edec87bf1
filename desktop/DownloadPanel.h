#pragma once
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/math/Vec2.h"
#include "framework/BaseDialog.h"

namespace engine {
class Label;
}

namespace desktop {

// The gallery's panel for one download: a box with a title, room for what was fetched in the
// middle and a status line under it. A tap anywhere (or the back key) closes it.
class DownloadPanel : public BaseDialog {
public:
    static constexpr float kContentSide = 360;

    static DownloadPanel* create(const std::string& title);
    bool initWithTitle(const std::string& title);

    // The centre of the content area, in the panel's (design) space.
    static engine::Vec2 contentCentre();
    // The status line; held by call-backs that may run after the panel has closed.
    engine::RefPtr<engine::Label> status() const { return _status; }

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

protected:
    DownloadPanel() = default;

private:
    engine::RefPtr<engine::Label> _status;
};

}  // namespace desktop
