#pragma once
#include <cstdint>
#include <string>

#include "engine/base/RefVector.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {
class ClippingNode;
class Label;
class Node;
class Sprite;
class SpriteFrame;
}  // namespace engine

// Stateless helpers: screen-proportion scaling, sprite-frame grids, round pictures, colours,
// language, clock, big-endian byte decoding, number and time formatting.
class Util {
public:
    // --- Screen and display (the design space is stretched to the frame on each axis)
    // Shrinks the axis that the screen stretched more, so that the node keeps its image's
    // proportions. Multiplies the node's scale again on every call: use once per node.
    static void reScaleSprite(engine::Node* node);
    // Factors (x, y) for nine-patch cap insets that undo the stretch on one axis.
    static engine::Vec2 getRescaleCapinset(bool flag);
    // The node's own position.
    static engine::Vec2 getOriginPos(engine::Node* node);
    // A round picture of diameter 2r: the image scaled to cover the circle and clipped by it.
    // Null when the image cannot be loaded. The node is autoreleased and has no parent.
    static engine::ClippingNode* createCircleImage(const std::string& imagePath, float radius);
    static engine::ClippingNode* createCircleImage(engine::Sprite* sprite, float radius);
    // Lines of a text without spaces may break anywhere; with spaces only at them.
    static void setBreakLabel(engine::Label* label);
    // A grid of w x h frames, row by row from the top, left to right; empty (logged) when the
    // image cannot be loaded.
    static engine::RefVector<engine::SpriteFrame> getlistFrame(const std::string& imagePath, int rows, int columns,
                                                               int cellWidth, int cellHeight);
    // As getlistFrame with cells of image width / columns by image height / rows.
    static engine::RefVector<engine::SpriteFrame> getlistFrame1(const std::string& imagePath, int rows, int columns,
                                                                int imageWidth, int imageHeight);
    // Each channel / 255.
    static engine::Color4F RGB24F(const engine::Color4B& color);
    static engine::Color4F RGB24F(int red, int green, int blue, int alpha);

    // --- Language and clock
    // True when the device's language code, lower-cased, contains "vn" or "vi".
    static bool isVn();
    // The device's two-letter language code as the engine reports it.
    static std::string getLanguage();
    // Wall-clock milliseconds since 1970 from the time-of-day clock.
    static std::int64_t systemCurrentMilisecond();

    // --- Big-endian byte decoding; each byte is taken as unsigned.
    static std::int32_t byteToInt(const unsigned char* bytes);
    static int byteToShort(const unsigned char* bytes);  // 0..65535

    // --- Number and text formatting
    // Thousands grouped with ".": 1234567 -> "1.234.567"; negative amounts give "0".
    static std::string convertMoneyToString(std::int64_t value);
    // Short form: up to 3 digits as they are, then "%5.2f" with K, M, B or T.
    static std::string convertMoneyToString2(std::int64_t value);
    // "%02d:%02d" of minutes and seconds; minutes do not wrap at 60.
    static std::string convertTime(int seconds);

    // --- Avatar addresses
    // The social network's picture address of a user. The graph host is the setting
    // kGraphHostKey (default kDefaultGraphHost); the id is percent-encoded into one path segment.
    static std::string getUrlFBIcon(const std::string& userId);
    static std::string getUrlAvatar(int avatarId);
    static std::string getUrlAvatar(int avatarId, int avatarKind, const std::string& userId);

    static constexpr const char* kGraphHostKey = "fbgraphhost";
    // The app writes its social network's real graph host into the setting; the default is neutral.
    static constexpr const char* kDefaultGraphHost = "https://graph.social.example";
};
