/*
 * Defines the rectangle and circle, which report their size through the width and height overrides
 * the tree uses for bounds. The rectangle stores two sides, the circle a single radius. Outlines
 * start transparent and with zero width.
 */
#pragma once
#include <vector>

#include "engine/display/displayObject.hpp"

namespace engine {

class RectShape : public DisplayObject {
public:
    RectShape(double w, double h) : w_(w), h_(h) {}
    Kind kind() const override { return Kind::rect; }
    double width() const override { return w_; }
    double height() const override { return h_; }
    void setWidth(double w) override { w_ = w; }
    void setHeight(double h) override { h_ = h; }
    double cornerRadius = 0;
    Color stroke{0, 0, 0, 0};
    double strokeWidth = 0;

private:
    double w_, h_;
};

class CircleShape : public DisplayObject {
public:
    explicit CircleShape(double radius) : radius(radius) {}
    Kind kind() const override { return Kind::circle; }
    double width() const override { return radius * 2; }
    double height() const override { return radius * 2; }
    // Both setters write the same radius, so the last call wins: setWidth(30) then setHeight(50)
    // leaves a circle 50 wide and high.
    void setWidth(double w) override { radius = w / 2; }
    void setHeight(double h) override { radius = h / 2; }
    double radius;
    Color stroke{0, 0, 0, 0};
    double strokeWidth = 0;
};

}  // namespace engine
