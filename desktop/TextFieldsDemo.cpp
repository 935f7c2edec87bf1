#include "desktop/TextFieldsDemo.h"

#include <new>

#include "engine/base/HandOut.h"
#include "engine/core/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "resources/ImageIds.h"
#include "resources/MySprite.h"
#include "util/Util.h"
#include "widgets/TextFieldLayer.h"
#include "widgets/TextFieldManager.h"

namespace desktop {
namespace {

constexpr const char* kFont = "fonts/arial.ttf";
constexpr float kFontSize = 30;
constexpr float kBoxWidth = 460;
constexpr float kBoxX = 130;
const engine::Size kNotesSize{460, 220};
const engine::Color4B kPlaceholder{140, 140, 150, 255};
const engine::Color4B kText{20, 24, 36, 255};
const engine::Color4B kPanel{232, 236, 244, 255};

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
    if (_manager) _manager->requestRelease();
}

TextFieldLayer* TextFieldsDemo::addBox(engine::Node* root, TextFieldLayer* box, float y) {
    if (!box) return nullptr;
    box->setPosition(kBoxX, y);
    root->addChild(box);
    _manager->addTextField(box);
    return box;
}

bool TextFieldsDemo::init() {
    if (!BaseDialog::init()) return false;
    engine::Node* root = engine::Node::create();
    addChild(root);
    root->addChild(engine::LayerColor::create(kPanel, 560, 760));
    root->getChildren().back()->setPosition(80, 280);
    engine::Label* title = engine::Label::createWithTTF("Text fields (Esc closes)", kFont, 34);
    title->setColor({20, 24, 36});
    title->setPosition(360, 980);
    Util::reScaleSprite(title);
    root->addChild(title);

    _manager = TextFieldManager::create(root);
    const char* frame = imagePath(img::kBgEdt);
    const char* focusFrame = imagePath(img::kBgedtTran);
    TextFieldLayer* name = addBox(root,
                                  TextFieldLayer::create("Name", kFont, kFontSize, kBoxWidth, engine::TextHAlignment::Left,
                                                         frame, focusFrame, kPlaceholder, kText),
                                  860);
    if (name) name->setMaxChar(24);
    TextFieldLayer* password = addBox(root, TextFieldLayer::create("Password", kFont, kFontSize, kBoxWidth,
                                                                   engine::TextHAlignment::Center, frame, focusFrame,
                                                                   kPlaceholder, kText),
                                      740);
    if (password) password->setPassword();
    // Low on the form, its lower part under the keyboard's top (480) and its upper part above it, so
    // that it can be tapped while the keyboard is up too: focusing it slides the form up.
    addBox(root, TextFieldLayer::create("Notes", kFont, kFontSize, kNotesSize, frame, focusFrame, kPlaceholder, kText),
           330);
    return true;
}

bool TextFieldsDemo::onTouchBegan(engine::Touch* touch, engine::Event*) {
    _manager->onTouch(touch->getLocation());
    return true;  // modal
}

void TextFieldsDemo::onExit() {
    _manager->closeKeyboard();
    BaseDialog::onExit();
}

}  // namespace desktop
