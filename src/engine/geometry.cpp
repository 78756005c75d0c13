#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Box Box::clippedTo(const Box& other) const {
    const Point corner{std::max(left, other.left), std::max(bottom, other.bottom)};
    return {corner.x, corner.y, std::min(right(), other.right()) - corner.x, std::min(top(), other.top()) - corner.y};
}

Point direction(float degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

Transform Transform::placing(Point place, float degrees, Point scale, Point pivot) {
    const Point along = degrees == 0 ? Point{1, 0} : direction(-degrees);
    Transform map{along * scale.x, Point{-along.y, along.x} * scale.y, {}};
    map.origin = place - map(pivot);
    return map;
}

Box Transform::operator()(const Box& box) const {
    const Point corner = (*this)(Point{box.left, box.bottom});
    const Point across = xAxis * box.width;
    const Point up = yAxis * box.height;
    return {corner.x + std::min(across.x, 0.F) + std::min(up.x, 0.F),
            corner.y + std::min(across.y, 0.F) + std::min(up.y, 0.F), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::operator*(const Transform& first) const {
    const Transform linear{xAxis, yAxis, {}};
    return {linear(first.xAxis), linear(first.yAxis), (*this)(first.origin)};
}

Point Transform::inverse(Point point) const {
    const Point offset = point - origin;
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    return {(offset.x * yAxis.y - offset.y * yAxis.x) / determinant,
            (offset.y * xAxis.x - offset.x * xAxis.y) / determinant};
}

} // namespace engine
