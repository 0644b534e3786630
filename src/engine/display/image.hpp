#pragma once
#include <string>

#include "engine/display/displayObject.hpp"

namespace engine {

// A picture from a PNG file. `path` is the file actually drawn (after the
// image-variant rule); width/height are the display size in content units.
class ImageObject : public DisplayObject {
public:
    ImageObject(std::string path, double w, double h) : path(std::move(path)), w_(w), h_(h) {}
    Kind kind() const override { return Kind::image; }
    double width() const override { return w_; }
    double height() const override { return h_; }
    void setWidth(double w) override { w_ = w; }
    void setHeight(double h) override { h_ = h; }

    std::string path;  // empty when the file is missing: nothing is drawn
    // Part of the file to draw, in file pixels; empty means the whole file.
    Rect source;

private:
    double w_, h_;
};

}  // namespace engine
