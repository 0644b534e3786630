#pragma once
// Draws the display tree. The SDL renderer draws into a window (or SDL's
// offscreen video); the null renderer draws nothing, for scene tests.
#include <string>
#include <vector>

#include "engine/display/color.hpp"
#include "engine/display/pixelRect.hpp"

namespace engine {

class Group;

// The whole screen in content units and how the 1080 x 1920 content area sits
// in it (letterbox: uniformly scaled and centred, the rest still drawable).
// On a desktop the window can take another shape than that screen: the
// screen is then scaled uniformly into the window and centred, with bars.
struct Viewport {
    double screenWidth = 1080, screenHeight = 1920;  // content units
    double pixelsPerUnit = 0.5;                      // window pixels per content unit
    // The window in pixels; 0: exactly the screen's size, with no bars.
    int windowWidth = 0, windowHeight = 0;

    int pixelWidth() const {
        return windowWidth > 0 ? windowWidth : static_cast<int>(screenWidth * pixelsPerUnit + 0.5);
    }
    int pixelHeight() const {
        return windowHeight > 0 ? windowHeight : static_cast<int>(screenHeight * pixelsPerUnit + 0.5);
    }
    // Window pixels left of and above the screen: the bars' widths.
    double barX() const { return windowWidth > 0 ? (windowWidth - screenWidth * pixelsPerUnit) / 2 : 0; }
    double barY() const { return windowHeight > 0 ? (windowHeight - screenHeight * pixelsPerUnit) / 2 : 0; }
    bool hasBars() const { return barX() >= 0.5 || barY() >= 0.5; }
    // A window pixel on the screen, not on a bar.
    bool onScreen(double px, double py) const {
        return px >= barX() && px < pixelWidth() - barX() && py >= barY() && py < pixelHeight() - barY();
    }
    // Window pixel of content x/y: the content area is centred on the screen.
    double toPixelX(double x) const { return barX() + (x + (screenWidth - 1080) / 2) * pixelsPerUnit; }
    double toPixelY(double y) const { return barY() + (y + (screenHeight - 1920) / 2) * pixelsPerUnit; }
    double toContentX(double px) const { return (px - barX()) / pixelsPerUnit - (screenWidth - 1080) / 2; }
    double toContentY(double py) const { return (py - barY()) / pixelsPerUnit - (screenHeight - 1920) / 2; }
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Brings the window's pixels up to date with the tree. False when they
    // already were: nothing was drawn and there is nothing to present.
    virtual bool draw(const Group& root, Color background) = 0;
    // The window's pixels are gone or stale (shown again, resized, exposed):
    // the next draw draws everything.
    virtual void redrawAll() {}
    // The tree is still but the picture is not final yet (a text waiting to
    // be rendered at the size it settled on, a turned picture shown from a
    // neighbouring degree's copy): one more draw is wanted.
    virtual bool wantsAnotherFrame() const { return false; }
    // The window pixels the last draw changed; empty: all of them. A window
    // that keeps its pixels shows just these again.
    virtual const std::vector<PixelRect>& changedPixels() const {
        static const std::vector<PixelRect> all;
        return all;
    }
    // Writes the last drawn frame, the whole window, as PNG.
    virtual bool screenshot(const std::string& path) = 0;
    virtual const Viewport& viewport() const = 0;
    // The window changed size, or a scene was built for a new screen.
    virtual void setViewport(const Viewport& viewport) = 0;
};

class NullRenderer : public Renderer {
public:
    explicit NullRenderer(Viewport viewport) : viewport_(viewport) {}
    bool draw(const Group&, Color) override { return false; }
    bool screenshot(const std::string&) override { return false; }
    const Viewport& viewport() const override { return viewport_; }
    void setViewport(const Viewport& viewport) override { viewport_ = viewport; }

private:
    Viewport viewport_;
};

}  // namespace engine
