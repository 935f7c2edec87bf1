#include "desktop/GalleryEntries.h"

#include <algorithm>

#include "AdvGame/AdvGameHelper.h"
#include "app/AppManager.h"
#include "desktop/GalleryDownloads.h"
#include "desktop/TableViewDemo.h"
#include "desktop/TextFieldsDemo.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "framework/Toast.h"
#include "resources/FontNames.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "ui/CommonDialog1.h"
#include "ui/Dialog.h"
#include "ui/ExitDialog.h"
#include "ui/Progress.h"

namespace desktop {
namespace {

AppManager* app() { return AppManager::getInstance(); }

void showThreeToasts() {
    for (const char* text : {"First of three", "Second of three", "Third of three"}) Toast::show(app(), text, 1);
}

// Over the gallery, against --promo-server; without one, say how to get one.
void showPromotion() {
    if (AdvGameHelper::getServer().empty()) {
        Toast::show(app(), "No promotion server: start with --promo-server URL", 2);
        return;
    }
    AdvGameHelper::loadAdvGame(app());
}

void showDialogOneButton() {
    // Two short lines: the box is 640 wide and its text may run 610, close to its sides.
    Dialog* dialog = Dialog::create("Notice", "A message box\nwith a title and one button.", "OK", nullptr);
    if (dialog) dialog->show();
}

void showDialogTwoButtons() {
    if (Dialog* dialog = Dialog::create("", "Two answers and no title.", "Yes", nullptr, "No", nullptr)) dialog->show();
}

void showMessage() {
    if (CommonDialog1* dialog = CommonDialog1::create("Message", "One answer closes this message.", "OK", nullptr)) {
        dialog->show();
    }
}

// The exit panel comes empty: give it a box, a line of text and the button that closes it.
void showExitPanel() {
    ExitDialog* panel = ExitDialog::create();
    if (!panel) return;
    const engine::Rect area = ExitDialog::kTouchArea;
    engine::Scale9Sprite* box = MySprite::createUiScale({15, 15, 10, 10}, img::kBgPopup);
    box->setContentSize(area.size);
    box->setPosition(area.getMidX(), area.getMidY());
    panel->addChild(box);
    engine::Label* text = engine::Label::createWithTTF("Tap outside to close", fonts::kArial, 34);
    text->setTextColor({40, 45, 50, 255});
    text->setPosition(area.getMidX(), area.getMidY() + 60);
    panel->addChild(text);

    engine::Scale9Sprite* face = MySprite::createUiScale({15, 15, 10, 10}, img::kBtHuy);
    face->setContentSize({200, 80});
    engine::Label* close = engine::Label::createWithTTF("Close", fonts::kArial, 34);
    close->setPosition(100, 40);
    face->addChild(close);
    // The menu is the panel's child, so the button never outlives the panel.
    auto* button = engine::MenuItemLabel::create(face, [panel](engine::Ref* sender) { panel->onClick(sender); });
    button->setTag(ExitDialog::kTagClose);
    button->setPosition(area.getMidX(), area.getMidY() - 80);
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(0, 0);
    menu->addChild(button);
    panel->addChild(menu);
    panel->show();
}

}  // namespace

const std::vector<GalleryEntry>& galleryEntries() {
    // To add a widget, add one line {"Label", opener} where its button should appear (two columns,
    // filled row by row). The opener runs on the main thread when the button is tapped, with
    // AppManager as the running scene; put a longer opener in a function above.
    static const std::vector<GalleryEntry> entries = {
        {"Toast", [] { Toast::show(app(), "A toast from the gallery", 2); }},
        {"Three toasts", showThreeToasts},
        {"Exit hint", [] { app()->onShowHintExit(); }},
        {"Busy indicator", [] { Progress::show(true); }},
        {"Quit confirmation", [] { app()->confirmQuit(); }},
        {"Downloaded picture", showDownloadedPicture},
        {"Round picture", showRoundPicture},
        {"Data request", showDataRequest},
        {"Text fields", [] { if (auto* form = TextFieldsDemo::create()) form->show(); }},
        {"Table view", [] { if (auto* table = TableViewDemo::create()) table->show(); }},
        {"Message", showMessage},
        {"Dialog, one button", showDialogOneButton},
        {"Dialog, two buttons", showDialogTwoButtons},
        {"Exit panel", showExitPanel},
        {"Promotion", showPromotion},
    };
    return entries;
}

int galleryEntryIndex(const std::string& label) {
    const std::vector<GalleryEntry>& entries = galleryEntries();
    const auto it = std::find_if(entries.begin(), entries.end(), [&label](const GalleryEntry& e) { return e.label == label; });
    return it == entries.end() ? -1 : static_cast<int>(it - entries.begin());
}

}  // namespace desktop
