#pragma once
// Tiny fixtures for the drawing tests: a scratch asset folder, PNGs written
// with SDL, and an offscreen window with the software renderer.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/display/color.hpp"
#include "support/tempFolder.hpp"

namespace engine::testing {

// A fresh asset folder per test, removed afterwards.
class ScratchFolder : public ::testsupport::TempFolder {
public:
    ScratchFolder() { std::filesystem::create_directories(path() / "assets"); }
    std::string root() const { return path().string(); }

    // A PNG whose pixels come from colourAt(x, y).
    void writePng(const std::string& relative, int w, int h,
                  const std::function<SDL_Color(int x, int y)>& colourAt) const {
        std::filesystem::create_directories((path() / relative).parent_path());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const SDL_Color c = colourAt(x, y);
                auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
                reinterpret_cast<Uint32*>(row)[x] = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
            }
        ASSERT_EQ(IMG_SavePNG(surface, file(relative).c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }

    void writeSolidPng(const std::string& relative, int w, int h, SDL_Color colour) const {
        writePng(relative, w, h, [colour](int, int) { return colour; });
    }
};

// The pure colours the render tests paint their pictures in.
inline constexpr SDL_Color red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255},
    yellow{255, 255, 0, 255};
// The window colour behind them, where a test needs one that is none of them.
inline const Color testBackdrop = Color::rgb255(77, 127, 159);

// Alpha is ignored. With the default tolerance 253 matches 255 and 252 does not.
inline bool sameColour(SDL_Color a, SDL_Color b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline std::string describe(SDL_Color c) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d,%d,%d)", c.r, c.g, c.b);
    return text;
}

// A copy of the whole drawn frame.
struct Frame {
    int width = 0, height = 0;
    std::vector<Uint8> rgba;
    SDL_Color at(int x, int y) const {
        // Four bytes a pixel, row by row: in a frame 270 wide, (10, 2) starts at (2 * 270 + 10) *
        // 4 = 2200. There is no range check, so the point must lie inside the frame.
        const Uint8* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return SDL_Color{p[0], p[1], p[2], p[3]};
    }
};

// An offscreen window of a given pixel size with SDL's software renderer,
// the same pair the headless run uses.
class OffscreenWindow {
public:
    OffscreenWindow(int w, int h) {
        // Must come before video starts. The last argument 0 leaves a driver already set in the
        // environment in force.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // A constructor cannot use ASSERT, so failure just leaves the renderer null and the user
        // has to check renderer() before drawing.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        videoReady_ = true;
        window_ = SDL_CreateWindow("render test", 0, 0, w, h, SDL_WINDOW_HIDDEN);
        if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    ~OffscreenWindow() {
        // Reverse order of creation: the renderer belongs to the window, and the window needs the
        // video subsystem. Only what was really created is released.
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // A copy would destroy the same window and renderer twice.
    OffscreenWindow(const OffscreenWindow&) = delete;
    OffscreenWindow& operator=(const OffscreenWindow&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }

    // Reads one pixel of what has been drawn so far.
    SDL_Color pixel(int x, int y) const {
        SDL_Rect one{x, y, 1, 1};
        Uint8 rgba[4] = {0, 0, 0, 0};
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
        return SDL_Color{rgba[0], rgba[1], rgba[2], rgba[3]};
    }

    Frame grab() const {
        Frame frame;
        SDL_GetRendererOutputSize(renderer_, &frame.width, &frame.height);
        frame.rgba.resize(static_cast<std::size_t>(frame.width) * frame.height * 4);
        // A null rectangle reads the whole area. The last argument is the row length in bytes,
        // matching the packed layout Frame::at expects.
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame.rgba.data(), frame.width * 4);
        return frame;
    }

private:
    bool videoReady_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine::testing
