#pragma once
// Draws the display tree. The SDL renderer draws into a window (or SDL's
// offscreen video); the null renderer draws nothing, for scene tests.
#include <string>

#include "engine/display/color.hpp"

namespace engine {

class Group;

// The whole screen in content units and how the 1080 x 1920 content area sits
// in it (letterbox: uniformly scaled and centred, the rest still drawable).
struct Viewport {
    double screenWidth = 1080, screenHeight = 1920;  // content units
    double pixelsPerUnit = 0.5;                      // window pixels per content unit
    int pixelWidth() const { return static_cast<int>(screenWidth * pixelsPerUnit + 0.5); }
    int pixelHeight() const { return static_cast<int>(screenHeight * pixelsPerUnit + 0.5); }
    // Window pixel of content x/y: the content area is centred on the screen.
    double toPixelX(double x) const { return (x + (screenWidth - 1080) / 2) * pixelsPerUnit; }
    double toPixelY(double y) const { return (y + (screenHeight - 1920) / 2) * pixelsPerUnit; }
    double toContentX(double px) const { return px / pixelsPerUnit - (screenWidth - 1080) / 2; }
    double toContentY(double py) const { return py / pixelsPerUnit - (screenHeight - 1920) / 2; }
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void draw(const Group& root, Color background) = 0;
    // Writes the last drawn frame, the whole window, as PNG.
    virtual bool screenshot(const std::string& path) = 0;
    virtual const Viewport& viewport() const = 0;
};

class NullRenderer : public Renderer {
public:
    explicit NullRenderer(Viewport viewport) : viewport_(viewport) {}
    void draw(const Group&, Color) override {}
    bool screenshot(const std::string&) override { return false; }
    const Viewport& viewport() const override { return viewport_; }

private:
    Viewport viewport_;
};

}  // namespace engine
