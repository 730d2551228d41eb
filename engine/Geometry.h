#pragma once

namespace engine {

// A position in the view's units, with y pointing up. The constructor is explicit so that a bare {x, y} meant in
// some other unit never passes for one.
struct Point {
    constexpr Point() = default;
    constexpr explicit Point(double x, double y) : x(x), y(y) {}

    friend Point operator+(Point a, Point b) { return Point(a.x + b.x, a.y + b.y); }
    friend Point operator-(Point a, Point b) { return Point(a.x - b.x, a.y - b.y); }
    friend Point operator*(Point a, double factor) { return Point(a.x * factor, a.y * factor); }

    double x = 0, y = 0;
};

struct Size {
    double width = 0, height = 0;
};

struct Scale {
    constexpr Scale() = default;
    constexpr explicit Scale(double x, double y) : x(x), y(y) {}

    double x = 1, y = 1;
};

// Degrees clockwise, for each axis of a node. Equal angles turn the node; unequal ones shear it.
struct Rotation {
    double xAxis = 0, yAxis = 0;
};

// Edges count as inside and as overlapping, but a box of no area touches nothing: scale 0 takes a node out of play.
struct Box {
    bool hasArea() const { return right > left && top > bottom; }
    bool contains(Point point) const;
    bool overlaps(const Box& other) const;

    double left = 0, bottom = 0, right = 0, top = 0;
};

// An affine map, given by where it takes the origin and the two unit axes.
struct Transform {
    // Scales and turns about `pivot`, and puts the pivot at `position`.
    static Transform placing(Point pivot, Point position, Scale scale, Rotation rotation);

    Point apply(Point point) const { return origin + xAxis * point.x + yAxis * point.y; }
    // The smallest upright box around the image of (0,0)..size.
    Box boxAround(Size size) const;
    // First `inner`, then this.
    Transform operator*(const Transform& inner) const;

    Point origin, xAxis{1, 0}, yAxis{0, 1};
};

}  // namespace engine
