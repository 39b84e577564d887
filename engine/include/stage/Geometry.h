#pragma once
// Plain geometry and colour values shared by the node tree, textures and input: points in design units (GL space,
// y up unless a name says view), sizes, rectangles, 2D affine transforms, colours and blend factors.

#include <cstdint>

namespace stage {

struct Point {
    float x = 0;
    float y = 0;
    constexpr Point() = default;
    constexpr Point(float px, float py) : x(px), y(py) {}
    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator*(float s) const { return {x * s, y * s}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr bool operator==(Point o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(Point o) const { return !(*this == o); }
};

struct Size {
    float width = 0;
    float height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(Size o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(Size o) const { return !(*this == o); }
};

struct Rect {
    Point origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Point o, Size s) : origin(o), size(s) {}
    constexpr float minX() const { return origin.x; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr Point center() const { return {midX(), midY()}; }
    // Edges included, like the touch tests of the game expect.
    constexpr bool containsPoint(Point p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    constexpr bool intersects(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
};

// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine identity() { return {}; }
    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (this · o): applies o first, then this.
    constexpr Affine concat(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverted() const;
    // Axis-aligned box of the transformed rectangle.
    Rect apply(const Rect& r) const;
};

struct Color3 {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(Color3 o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(Color3 o) const { return !(*this == o); }
};

struct Color4 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(Color4 o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

struct Color4F {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr bool operator==(Color4F o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// GL's blend factor names, the numbers as GL gives them.
enum BlendFactor : unsigned {
    kGlZero = 0,
    kGlOne = 1,
    kGlSrcColor = 768,
    kGlOneMinusSrcColor = 769,
    kGlSrcAlpha = 770,
    kGlOneMinusSrcAlpha = 771,
    kGlDstAlpha = 772,
    kGlOneMinusDstAlpha = 773,
    kGlDstColor = 774,
    kGlOneMinusDstColor = 775,
    kGlSrcAlphaSaturate = 776,
    kGlConstantColor = 0x8001,
    kGlOneMinusConstantColor = 0x8002,
    kGlConstantAlpha = 0x8003,
    kGlOneMinusConstantAlpha = 0x8004,
};

// A GL blend factor pair, kept as the numbers given (a BlendFactor, or another number GL may not know).
struct BlendFunc {
    unsigned src = kGlOne;
    unsigned dst = kGlOneMinusSrcAlpha;
    constexpr bool operator==(BlendFunc o) const { return src == o.src && dst == o.dst; }
};

}  // namespace stage
