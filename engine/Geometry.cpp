/*
 * Does the box tests and the affine arithmetic that place things in the view. A transform built
 * from pivot, position, scale and rotation can be chained with others, and turns a size into an
 * upright box to test.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

bool Box::contains(Point point) const {
    return hasArea() && point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
}

bool Box::overlaps(const Box& other) const {
    return hasArea() && other.hasArea() && left <= other.right && other.left <= right && bottom <= other.top &&
           other.bottom <= top;
}

Transform Transform::placing(Point pivot, Point position, Scale scale, Rotation rotation) {
    constexpr double kRadiansPerDegree = std::numbers::pi / 180;
    const double xTurn = rotation.xAxis * kRadiansPerDegree, yTurn = rotation.yAxis * kRadiansPerDegree;
    // The minus makes positive angles clockwise with y up: at 90 degrees this axis points to (0,
    // -1).
    const Point xAxis = Point(std::cos(xTurn), -std::sin(xTurn)) * scale.x;
    const Point yAxis = Point(std::sin(yTurn), std::cos(yTurn)) * scale.y;
    // Chosen so that the pivot lands on the position: pivot (10, 0) at (50, 50), unscaled and
    // unturned, gives origin (40, 50).
    return {position - xAxis * pivot.x - yAxis * pivot.y, xAxis, yAxis};
}

Box Transform::boxAround(Size size) const {
    const Point across = xAxis * size.width, up = yAxis * size.height;
    const auto [left, right] = std::minmax({0.0, across.x, up.x, across.x + up.x});
    const auto [bottom, top] = std::minmax({0.0, across.y, up.y, across.y + up.y});
    return {origin.x + left, origin.y + bottom, origin.x + right, origin.y + top};
}

Transform Transform::operator*(const Transform& inner) const {
    // Axes are directions, so they skip the translation that apply adds.
    return {apply(inner.origin), xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
            xAxis * inner.yAxis.x + yAxis * inner.yAxis.y};
}

}  // namespace engine
