/*
 * Builds the panel's box, title and status line around one fixed centre and closes the panel on a
 * touch. Callers add their own content at contentCentre() and change the status line through
 * status().
 */
#include "desktop/DownloadPanel.h"

#include <new>

#include "engine/base/HandOut.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scale9Sprite.h"
#include "resources/FontNames.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"

namespace desktop {
namespace {

// Around kCentre the box covers x 60 to 660 and y 290 to 910. The title then sits at y 870 and the
// status line at y 340.
constexpr float kBoxWidth = 600, kBoxHeight = 620;
const engine::Vec2 kCentre{360, 600};
constexpr float kTitleSize = 36, kStatusSize = 26;
constexpr float kStatusWidth = 540;

engine::Label* labelAt(const std::string& text, float size, const engine::Vec2& position) {
    engine::Label* label = engine::Label::createWithTTF(text, fonts::kArial, size);
    label->setTextColor({40, 45, 50, 255});
    label->setPosition(position);
    return label;
}

}  // namespace

DownloadPanel* DownloadPanel::create(const std::string& title) {
    return engine::handOut(new (std::nothrow) DownloadPanel(), &DownloadPanel::initWithTitle, title);
}

bool DownloadPanel::initWithTitle(const std::string& title) {
    // The base dialog must be set up before children are added; if that fails, _status stays null.
    if (!BaseDialog::init()) return false;
    // The dialogs' own box, so the gallery's panels look like the framework's.
    engine::Scale9Sprite* box = MySprite::createUiScale({15, 15, 10, 10}, img::kBgPopup);
    box->setContentSize({kBoxWidth, kBoxHeight});
    box->setPosition(kCentre);
    addChild(box);
    addChild(labelAt(title, kTitleSize, {kCentre.x, kCentre.y + kBoxHeight / 2 - 40}));
    // Starts empty; the text set later wraps at kStatusWidth, which leaves 30 units free on each
    // side of the box.
    engine::Label* status = labelAt("", kStatusSize, {kCentre.x, kCentre.y - kBoxHeight / 2 + 50});
    status->setMaxLineWidth(kStatusWidth);
    addChild(status);
    _status = status;
    return true;
}

// Content of kContentSide around this point covers y 430 to 790, between the status line at 340
// and the title at 870.
engine::Vec2 DownloadPanel::contentCentre() { return {kCentre.x, kCentre.y + 10}; }

void DownloadPanel::onTouchEnded(engine::Touch*, engine::Event*) { dismiss(); }

}  // namespace desktop
