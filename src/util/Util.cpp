/*
 * Gathers helpers of two kinds: some adjust or build engine nodes and frames, the others turn
 * numbers, bytes and ids into values or text. The class keeps no state, so calls need no order
 * among themselves; outside input is read afresh through the director's scale, the device
 * language, the settings, the texture cache and the system clock. Overloads funnel into one
 * worker: the path version of the round picture loads a sprite and passes it on, and the
 * image-size version of the frame grid works out a cell and passes that on.
 */
#include "util/Util.h"

#include <sys/time.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/platform/Settings.h"
#include "util/StringUtil.h"

namespace {

// With a null buffer of size 0, snprintf writes nothing and returns the length the text would
// have. Zero counts as one digit.
int countDigits(std::uint64_t magnitude) {
    return std::snprintf(nullptr, 0, "%" PRIu64, magnitude);
}

// For -5 the cast gives 2^64 - 5, and 0 minus that wraps round to 5.
std::uint64_t magnitudeOf(std::int64_t value) {
    // Negation in unsigned arithmetic is defined for INT64_MIN too.
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

constexpr unsigned int kCircleSegments = 5000;

float viewScaleX() { return engine::Director::getInstance()->getScaleX(); }
float viewScaleY() { return engine::Director::getInstance()->getScaleY(); }

}  // namespace

// With scales 1 and 2 the node's y scale is halved, so both axes end up stretched by 1. Equal
// scales take the else branch, which then multiplies by 1.
void Util::reScaleSprite(engine::Node* node) {
    if (node == nullptr) return;
    const float sx = viewScaleX();
    const float sy = viewScaleY();
    if (sx < sy) {
        node->setScaleY(node->getScaleY() * sx / sy);
    } else {
        node->setScaleX(node->getScaleX() * sy / sx);
    }
}

engine::Vec2 Util::getRescaleCapinset(bool flag) {
    const float sx = viewScaleX();
    const float sy = viewScaleY();
    // Both choices make scale times factor equal on the two axes. For scales 1 and 2, true gives
    // (1, 0.5), shrinking the more stretched axis as reScaleSprite does, and false gives (2, 1),
    // enlarging the other one.
    if (flag) return sx < sy ? engine::Vec2(1, sx / sy) : engine::Vec2(sy / sx, 1);
    return sx < sy ? engine::Vec2(sy / sx, 1) : engine::Vec2(1, sx / sy);
}

engine::Vec2 Util::getOriginPos(engine::Node* node) { return node->getPosition(); }

engine::ClippingNode* Util::createCircleImage(const std::string& imagePath, float radius) {
    engine::Sprite* sprite = engine::Sprite::create(imagePath);
    return sprite ? createCircleImage(sprite, radius) : nullptr;
}

engine::ClippingNode* Util::createCircleImage(engine::Sprite* sprite, float radius) {
    if (sprite == nullptr) return nullptr;
    const float diameter = 2 * radius;
    const engine::Size size = sprite->getContentSize();
    // An empty sprite keeps its scale rather than being scaled by infinity.
    if (size.width > 0 && size.height > 0) sprite->setScale(std::min(diameter / size.width, diameter / size.height));
    // The sprite is placed at the point the stencil circle is drawn around, the middle of the clip
    // node's diameter-sized content.
    sprite->setPosition(radius, radius);

    engine::DrawNode* circle = engine::DrawNode::create();
    circle->drawSolidCircle(engine::Vec2(radius, radius), radius, engine::degreesToRadians(360), kCircleSegments, 1, 1,
                            engine::Color4F(0, 0, 0, 0));
    engine::ClippingNode* clip = engine::ClippingNode::create();
    clip->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    clip->setContentSize(engine::Size(diameter, diameter));
    clip->setStencil(circle);
    clip->addChild(sprite);
    return clip;
}

// The choice is made from the text the label holds now, so call this after setting the text and
// again when it changes. Only the space character counts; a tab or line feed does not, and an
// empty text turns the free breaking on.
void Util::setBreakLabel(engine::Label* label) {
    label->setLineBreakWithoutSpace(label->getString().find(' ') == std::string::npos);
}

// The frame for a row and column lands at index row * columns + column. With 3 columns of 10 x 20
// cells, index 4 is row 1, column 1, and starts at (10, 20). All frames share the one texture, and
// zero or negative rows or columns give an empty list.
engine::RefVector<engine::SpriteFrame> Util::getlistFrame(const std::string& imagePath, int rows, int columns,
                                                          int cellWidth, int cellHeight) {
    engine::RefVector<engine::SpriteFrame> frames;
    engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(imagePath);
    if (texture == nullptr) {
        engine::log("Util: no frames from \"%s\"", imagePath.c_str());
        return frames;
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const engine::Rect cell(static_cast<float>(column * cellWidth), static_cast<float>(row * cellHeight),
                                    static_cast<float>(cellWidth), static_cast<float>(cellHeight));
            frames.pushBack(engine::SpriteFrame::createWithTexture(texture, cell));
        }
    }
    return frames;
}

engine::RefVector<engine::SpriteFrame> Util::getlistFrame1(const std::string& imagePath, int rows, int columns,
                                                           int imageWidth, int imageHeight) {
    // This test must come before the divisions below, which would otherwise divide by zero. They
    // are integer divisions that drop the remainder: 100 pixels over 3 columns give cells of 33,
    // and the last pixel belongs to no cell.
    if (rows <= 0 || columns <= 0) return {};
    return getlistFrame(imagePath, rows, columns, imageWidth / columns, imageHeight / rows);
}

engine::Color4F Util::RGB24F(const engine::Color4B& color) { return RGB24F(color.r, color.g, color.b, color.a); }

// Channels are not clamped: 255 gives 1.0, and 510 would give 2.0.
engine::Color4F Util::RGB24F(int red, int green, int blue, int alpha) {
    return engine::Color4F(static_cast<float>(red / 255.0), static_cast<float>(green / 255.0),
                           static_cast<float>(blue / 255.0), static_cast<float>(alpha / 255.0));
}

// The match may be anywhere in the code, so "vi", "VI" and "vi-VN" all count.
bool Util::isVn() {
    std::string code = getLanguage();
    StringUtil::lower(code);
    return code.find("vn") != std::string::npos || code.find("vi") != std::string::npos;
}

std::string Util::getLanguage() { return engine::deviceLanguageCode(); }

std::int64_t Util::systemCurrentMilisecond() {
    timeval now{};
    gettimeofday(&now, nullptr);
    // The seconds are widened to 64 bits before the multiplication, which would overflow 32 bits.
    // 12 s and 345678 us give 12345. The value follows the system clock, so it can jump when that
    // is set.
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_usec / 1000;
}

// Needs four readable bytes. Each is widened to unsigned before its shift, because a byte of 0x80
// or more moved up by 24 would not fit a signed int. FF FF FF FE gives -2.
std::int32_t Util::byteToInt(const unsigned char* bytes) {
    const std::uint32_t value = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                                (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
    return static_cast<std::int32_t>(value);
}

int Util::byteToShort(const unsigned char* bytes) { return (bytes[0] << 8) | bytes[1]; }

std::string Util::convertMoneyToString(std::int64_t value) {
    if (value < 0) return "0";
    const std::string digits = engine::formatString("%" PRIu64, static_cast<std::uint64_t>(value));
    // The digits left over from groups of three go first: 1234567 has a lead of 1, giving "1",
    // then ".234" and ".567". For 123456 the lead is 0, and the test on pos keeps a dot from
    // opening the text.
    const std::size_t lead = digits.size() % 3;
    std::string out = digits.substr(0, lead);
    for (std::size_t pos = lead; pos < digits.size(); pos += 3) {
        if (pos != 0) out += '.';
        out += digits.substr(pos, 3);
    }
    return out;
}

// The digit count of the exact integer picks the unit, and the float only supplies the printed
// figure. 1234567 has 7 digits and gives " 1.23M", padded to five places before the unit; -1500
// gives "-1.50K". Everything from 13 digits up uses T.
std::string Util::convertMoneyToString2(std::int64_t value) {
    // Digits are counted on the magnitude so that a negative amount keeps its own size class.
    const int digits = countDigits(magnitudeOf(value));
    const float amount = static_cast<float>(value);
    if (digits <= 3) return engine::formatString("%d", static_cast<int>(amount));
    if (digits <= 6) return engine::formatString("%5.2fK", static_cast<double>(amount / 1000.0f));
    if (digits <= 9) return engine::formatString("%5.2fM", static_cast<double>(amount / 1000000.0f));
    if (digits <= 12) return engine::formatString("%5.2fB", static_cast<double>(amount / 1000000000.0f));
    return engine::formatString("%5.2fT", static_cast<double>(amount / 1000000000000.0f));
}

std::string Util::convertTime(int seconds) {
    return engine::formatString("%02d:%02d", seconds / 60, seconds % 60);
}

std::string Util::getUrlFBIcon(const std::string& userId) {
    // Slashes at the end of the configured host are dropped, since the path added below begins
    // with its own.
    std::string host = engine::Settings::instance().getStringForKey(kGraphHostKey, kDefaultGraphHost);
    while (!host.empty() && host.back() == '/') host.pop_back();
    // The id comes from outside; encoded, it can only ever be one path segment.
    const std::string segment = StringUtil::UriEncode(userId);
    // The encoded id may contain percent signs, so it goes in as an argument and never as part of
    // the format.
    return host + engine::formatString("/%s/picture?type=large&width=200&height=200", segment.c_str());
}

std::string Util::getUrlAvatar(int /*avatarId*/) { return std::string(); }

std::string Util::getUrlAvatar(int avatarId, int avatarKind, const std::string& userId) {
    // Both conditions must hold for the picture address; otherwise userId is ignored and the id
    // alone decides.
    if (avatarId < 0 && avatarKind == 1) return getUrlFBIcon(userId);
    return getUrlAvatar(avatarId);
}
