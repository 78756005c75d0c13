#pragma once

#include <cstdint>

namespace engine {

/// A place or an offset. The origin is at the bottom left and y grows upward.
struct Point {
    float x = 0;
    float y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle that includes its edges.
struct Box {
    float left = 0;
    float bottom = 0;
    float width = 0;
    float height = 0;

    static constexpr Box of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr float right() const { return left + width; }
    constexpr float top() const { return bottom + height; }
    constexpr Point centre() const { return {left + width / 2, bottom + height / 2}; }
    constexpr bool contains(Point point) const { return overlaps({point.x, point.y, 0, 0}); }
    constexpr bool overlaps(const Box& other) const {
        return left <= other.right() && other.left <= right() && bottom <= other.top() && other.bottom <= top();
    }
    /// The part that both share; its width or height is negative if there is none.
    Box clippedTo(const Box& other) const;
};

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    constexpr bool operator==(const Colour&) const = default;
};

inline constexpr Colour kBlack{0, 0, 0};

/// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    /// Scales about `pivot`, turns clockwise about it and then puts it at `place`.
    static Transform placing(Point place, float degrees = 0, Point scale = {1, 1}, Point pivot = {});

    Point operator()(Point point) const { return xAxis * point.x + yAxis * point.y + origin; }
    /// The upright box around the mapped one.
    Box operator()(const Box& box) const;
    /// The map that applies `first` and then this one.
    Transform operator*(const Transform& first) const;
    Point inverse(Point point) const;
};

/// The unit vector that lies `degrees` anticlockwise from the x axis.
Point direction(float degrees);

} // namespace engine
