#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

// Shapes in the node's space, kept until clear() and drawn as plain-colour triangles tinted by the
// displayed colour and opacity. Colours carry their own alpha. Polygons are filled as fans, so
// they should be convex. Angles are in radians, counter-clockwise.
class DrawNode : public Node {
public:
    static DrawNode* create();

    void drawDot(const Vec2& position, float radius, const Color4F& color);
    void drawPoint(const Vec2& position, float pointSize, const Color4F& color);
    // A line one unit wide.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    // A line `radius` to each side, with round ends.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color);
    // Outline of the rectangle spanned by two opposite corners.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // A fan of `segments` triangles, starting at `angle`, stretched by scaleX / scaleY.
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                         float scaleY, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                    float scaleX, float scaleY, const Color4F& color);
    // Filled with `fillColor`, then outlined with lines `borderWidth` to each side of its edges.
    void drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawSolidPoly(const std::vector<Vec2>& vertices, const Color4F& color);
    // Outline only, one unit wide.
    void drawPoly(const std::vector<Vec2>& vertices, bool closePolygon, const Color4F& color);
    void clear();

    void setBlendMode(BlendMode blend) { _blend = blend; }
    BlendMode getBlendMode() const { return _blend; }
    std::size_t getTriangleCount() const { return _triangles.size(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    DrawNode() = default;

private:
    struct Triangle {
        Vec2 a, b, c;
        Color4B color;
    };
    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color);
    void addFan(const std::vector<Vec2>& outline, const Color4B& color);
    void addThickLine(const Vec2& from, const Vec2& to, float halfWidth, const Color4B& color);
    std::vector<Vec2> ellipse(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                              float scaleY) const;

    std::vector<Triangle> _triangles;
    BlendMode _blend = BlendMode::Alpha;
};

}  // namespace engine
