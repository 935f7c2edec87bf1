/*
 * Breaks shapes into coloured triangles in node space and keeps them in _triangles until clear, so
 * shapes add up from call to call and are drawn in the order they were added. Fills go through
 * addFan and strokes through addThickLine, with ellipse supplying the points of round shapes.
 * Drawing maps the stored triangles to the world and tints them, which lets the node move or fade
 * without its shapes being built again.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/base/HandOut.h"
#include "engine/render/TriangleList.h"

namespace engine {
namespace {

constexpr unsigned int kRoundSegments = 24;  // dots and line ends

}  // namespace

DrawNode* DrawNode::create() { return handOut(new (std::nothrow) DrawNode(), &DrawNode::init); }

void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color) {
    _triangles.push_back({a, b, c, color});
}

void DrawNode::addFan(const std::vector<Vec2>& outline, const Color4B& color) {
    // Every triangle shares the first point, so n points give n - 2 triangles and fewer than 3
    // give none. Convex outlines are filled exactly. Writing i + 1 < size rather than i < size - 1
    // keeps an empty outline from wrapping round.
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) addTriangle(outline[0], outline[i], outline[i + 1], color);
}

void DrawNode::addThickLine(const Vec2& from, const Vec2& to, float halfWidth, const Color4B& color) {
    // The offset from the centre line to one long edge. From (0, 0) to (10, 0) with halfWidth 0.5
    // it is half a unit along y, giving a 10 x 1 rectangle.
    const Vec2 side = (to - from).normalized().perp() * halfWidth;
    // Without an offset, as with a halfWidth of 0, the quad would have no area.
    if (side == Vec2()) return;
    addFan({from + side, from - side, to - side, to + side}, color);
}

std::vector<Vec2> DrawNode::ellipse(const Vec2& center, float radius, float angle, unsigned int segments,
                                    float scaleX, float scaleY) const {
    std::vector<Vec2> points;
    // Fewer than 3 points enclose nothing, and 0 would divide by zero below.
    segments = std::max(3u, segments);
    points.reserve(segments);
    const float step = 2 * kPi / static_cast<float>(segments);
    for (unsigned int i = 0; i < segments; ++i) {
        // The last point stops one step short of the first, so callers close the loop themselves:
        // 4 segments from angle 0 lie at 0, 90, 180 and 270 degrees. The angle is in radians and
        // applies before the scale, so it moves the points along the ellipse without turning its
        // axes.
        const float a = angle + step * static_cast<float>(i);
        points.push_back({center.x + std::cos(a) * radius * scaleX, center.y + std::sin(a) * radius * scaleY});
    }
    return points;
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    drawSolidCircle(position, radius, 0, kRoundSegments, color);
}

void DrawNode::drawPoint(const Vec2& position, float pointSize, const Color4F& color) {
    const float half = pointSize / 2;
    drawSolidRect(position - Vec2(half, half), position + Vec2(half, half), color);
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    // Half a unit to each side makes the line one unit wide in node space, so it thickens when the
    // node is scaled up.
    addThickLine(from, to, 0.5f, color.toColor4B());
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    // The dots round off the ends and reach past them: a segment 10 long with radius 2 measures 14
    // overall.
    addThickLine(from, to, radius, color.toColor4B());
    drawDot(from, radius, color);
    drawDot(to, radius, color);
}

void DrawNode::drawTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4F& color) {
    addTriangle(a, b, c, color.toColor4B());
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    // The corners go round the rectangle in order; listing them crosswise would draw its
    // diagonals.
    drawPoly({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, true, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    addFan({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, color.toColor4B());
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                               float scaleY, const Color4F& color) {
    const std::vector<Vec2> rim = ellipse(center, radius, angle, segments, scaleX, scaleY);
    const Color4B c = color.toColor4B();
    // Fans out from the centre, one triangle per rim point, with the modulo joining the last point
    // to the first.
    for (std::size_t i = 0; i < rim.size(); ++i) addTriangle(center, rim[i], rim[(i + 1) % rim.size()], c);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               const Color4F& color) {
    drawSolidCircle(center, radius, angle, segments, 1, 1, color);
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                          float scaleX, float scaleY, const Color4F& color) {
    std::vector<Vec2> rim = ellipse(center, radius, angle, segments, scaleX, scaleY);
    drawPoly(rim, true, color);
    // The rim has at least 3 points, so front() is valid; the spoke meets the rim at the starting
    // angle.
    if (drawLineToCenter) drawLine(rim.front(), center, color);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    addFan(vertices, fillColor.toColor4B());
    // Two points have no area to fill but still get a border.
    if (borderWidth <= 0 || vertices.size() < 2) return;
    const Color4B border = borderColor.toColor4B();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec2& from = vertices[i];
        const Vec2& to = vertices[(i + 1) % vertices.size()];
        // The border width goes in as a half width, so a value of 2 paints a band 4 wide, centred
        // on the edge.
        addThickLine(from, to, borderWidth, border);
        // Round joints so corners show no notches.
        const std::vector<Vec2> joint = ellipse(from, borderWidth, 0, kRoundSegments, 1, 1);
        addFan(joint, border);
    }
}

void DrawNode::drawSolidPoly(const std::vector<Vec2>& vertices, const Color4F& color) {
    addFan(vertices, color.toColor4B());
}

void DrawNode::drawPoly(const std::vector<Vec2>& vertices, bool closePolygon, const Color4F& color) {
    const Color4B c = color.toColor4B();
    // An open path has one edge fewer than points; subtracting min(1, size) keeps an empty list at
    // 0 instead of wrapping to a huge count.
    const std::size_t edges = closePolygon ? vertices.size() : vertices.size() - std::min<std::size_t>(1, vertices.size());
    // The size test stops a single closed point from being joined to itself.
    for (std::size_t i = 0; i < edges && vertices.size() >= 2; ++i) {
        addThickLine(vertices[i], vertices[(i + 1) % vertices.size()], 0.5f, c);
    }
}

void DrawNode::clear() { _triangles.clear(); }

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (_triangles.empty()) return;
    TriangleList list;
    for (const Triangle& t : _triangles) {
        // Tinted on a copy, so the stored colours stay as given and repeated draws don't darken
        // them.
        const Color4B c = modulate(t.color, _displayedColor, _displayedOpacity);
        list.addTriangle({nodeToWorld.apply(t.a), c, {}}, {nodeToWorld.apply(t.b), c, {}},
                         {nodeToWorld.apply(t.c), c, {}});
    }
    list.submit(renderer, nullptr, _blend);
}

}  // namespace engine
