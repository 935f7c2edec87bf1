/*
 * Opens a DownloadPanel for each kind of download, puts a placeholder or an empty label in it and
 * hands the loader callbacks that report on the status line. The server address is shared by all
 * three and has to be set before one is opened, or the panel only shows a hint. A download may
 * finish after its panel has closed, so the callbacks hold counted references to the nodes they
 * change.
 */
#include "desktop/GalleryDownloads.h"

#include <cstdio>

#include "desktop/DownloadPanel.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "loading/DataLoader.h"
#include "loading/ImageLoader.h"
#include "ui/PanelIds.h"
#include "util/Util.h"

namespace desktop {
namespace {

constexpr std::size_t kShownDataBytes = 300;

// A local static, so it is built on first use, whichever of the setter and the readers comes
// first.
std::string& server() {
    static std::string url;
    return url;
}

std::string addressOf(const char* file) {
    const std::string& base = server();
    // A base with or without a final slash gives the same address. An empty base never gets here,
    // as openPanel has returned null by then.
    return base + (base.ends_with('/') ? "" : "/") + file;
}

// A panel whose status line tells whether there is a server to fetch from; null when there is none.
DownloadPanel* openPanel(const std::string& title) {
    DownloadPanel* panel = DownloadPanel::create(title);
    if (!panel) return nullptr;
    panel->show();
    if (server().empty()) {
        panel->status()->setString("Start with --gallery-server URL to download");
        // The panel is already on screen and stays there with its hint; null only tells the caller
        // to add nothing and fetch nothing.
        return nullptr;
    }
    return panel;
}

// A grey square the size of the content area, for the picture to replace (untinted by showLoaded).
engine::Sprite* placeholder() {
    engine::Sprite* sprite = engine::Sprite::create();
    // A sprite made without a picture has no size of its own, so the rectangle gives it one for
    // the tint to fill.
    sprite->setTextureRect({0, 0, DownloadPanel::kContentSide, DownloadPanel::kContentSide});
    sprite->setColor({150, 155, 160});
    return sprite;
}

ImageLoader::Callback statusSetter(engine::RefPtr<engine::Label> status, std::string text) {
    // The text is fixed when the callback is made, not when it runs.
    return [status = std::move(status), text = std::move(text)] { status->setString(text); };
}

// Tells the picture's size and takes the grey tint off the sprite that receives it.
ImageLoader::LoadedCallback showLoaded(engine::RefPtr<engine::Label> status, engine::RefPtr<engine::Sprite> receiver) {
    return [status = std::move(status), receiver = std::move(receiver)](engine::Node*, engine::Sprite* picture) {
        // Colour multiplies the texture, so white shows the picture unchanged, where the
        // placeholder's grey would darken it.
        receiver->setColor({255, 255, 255});
        const engine::Size size = picture->getContentSize();
        char text[64];
        std::snprintf(text, sizeof text, "Loaded, %.0f x %.0f", size.width, size.height);
        status->setString(text);
    };
}

}  // namespace

void setGalleryServer(std::string baseUrl) { server() = std::move(baseUrl); }

void showDownloadedPicture() {
    DownloadPanel* panel = openPanel("Downloaded picture");
    if (!panel) return;
    // The loader scales the sprite itself, so the frame around it keeps the picture's proportions.
    engine::Node* frame = engine::Node::create();
    frame->setPosition(DownloadPanel::contentCentre());
    // Applied to the frame and not to the sprite, whose scale the loader sets; the two scales
    // multiply.
    Util::reScaleSprite(frame);
    panel->addChild(frame);
    engine::Sprite* sprite = placeholder();
    frame->addChild(sprite);
    const auto status = panel->status();
    const float side = DownloadPanel::kContentSide;
    // The callbacks go in the order start, failure, success.
    ImageLoader::loadImage(addressOf("picture.png"), sprite, {side, side}, SCALE_FIT,
                           statusSetter(status, "Loading " + addressOf("picture.png")),
                           statusSetter(status, "Download failed"), showLoaded(status, sprite));
}

void showRoundPicture() {
    DownloadPanel* panel = openPanel("Round picture");
    if (!panel) return;
    // Half of 360, so the circle of radius 180 just fits the content area.
    const float radius = DownloadPanel::kContentSide / 2;
    engine::Sprite* picture = placeholder();
    engine::ClippingNode* circle = Util::createCircleImage(picture, radius);
    circle->setPosition(DownloadPanel::contentCentre());
    Util::reScaleSprite(circle);
    panel->addChild(circle);
    const auto status = panel->status();
    // The loader gets the clipping node, while showLoaded gets the sprite inside it, the one that
    // carries the grey tint.
    ImageLoader::loadCircleImage(addressOf("picture.png"), circle, radius, SCALE_FIT,
                                 statusSetter(status, "Loading " + addressOf("picture.png")),
                                 statusSetter(status, "Download failed"), showLoaded(status, picture));
}

void showDataRequest() {
    DownloadPanel* panel = openPanel("Data request");
    if (!panel) return;
    engine::Label* text = engine::Label::createWithTTF("", panelids::kFont, 24);
    text->setTextColor({40, 45, 50, 255});
    // 520 units, a little narrower than the status line and well inside the box.
    text->setMaxLineWidth(DownloadPanel::kContentSide + 160);
    text->setPosition(DownloadPanel::contentCentre());
    panel->addChild(text);
    // The panel owns the label, and a bare pointer in the callback would dangle if the panel
    // closed first.
    const engine::RefPtr<engine::Label> body(text);
    const auto status = panel->status();
    DataLoader::loadData(
        addressOf("data.txt"), statusSetter(status, "Loading " + addressOf("data.txt")),
        statusSetter(status, "Download failed"), [status, body](const char* data) {
            // Copied up to the first zero byte, so the size reported below is the length of the
            // text before it.
            const std::string shown(data);
            // 300 bytes are shown whole; 301 are cut to 300 and get the dots, while the status
            // still tells 301.
            body->setString(shown.substr(0, kShownDataBytes) + (shown.size() > kShownDataBytes ? "..." : ""));
            status->setString("Loaded, " + std::to_string(shown.size()) + " bytes");
        });
}

}  // namespace desktop
