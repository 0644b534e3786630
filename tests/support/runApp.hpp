#pragma once
// Runs the real program headless with a script and reads what it left.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/testApp.hpp"

namespace terco::testing {

struct RunResult {
    int exitCode = -1;
    std::string log;
};

// `fast`: frames back to back on the virtual clock; otherwise the clock
// follows the wall clock, as anything that waits for the outside world needs.
inline RunResult runHeadless(const TempFolder& work, const std::string& script,
                             const std::vector<std::string>& flags = {}, bool fast = true) {
    work.write("script.txt", script);
    std::string command = std::string("'") + TERCO_EXE + "' --headless" + (fast ? " --fast" : "") + " --docs '" +
                          work.path().string() +
                          "' --assets '" + TERCO_ASSET_ROOT + "' --script '" + work.file("script.txt") +
                          "' --log '" + work.file("log.txt") + "'";
    for (const auto& flag : flags) command += " '" + flag + "'";
    command += " > /dev/null 2>&1";
    RunResult result;
    result.exitCode = std::system(command.c_str());
    result.log = work.read("log.txt");
    return result;
}

// Script lines, from the home screen: Start, three steps by touch, back home,
// Continue; the shots step1, before (the fourth prayer), home and after (what
// Continue opened) go into `work`.
inline std::string startThreeStepsBackAndContinue(const TempFolder& work) {
    return "tap 540 360\n"  // Start
           "wait 1800\n"
           "shot " + work.file("step1.png") + "\n"
           "wait 1000\n"  // the step button turns once as the scene opens
           "tap 540 870\nwait 2500\n"
           "tap 540 870\nwait 2500\n"
           "tap 540 870\nwait 1000\n"
           "shot " + work.file("before.png") + "\n"
           "tap 60 60\n"  // back to the home screen
           "wait 3000\n"
           "shot " + work.file("home.png") + "\n"
           "tap 540 600\n"  // Continue
           "wait 1800\n"
           "shot " + work.file("after.png") + "\n";
}

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Reads pixels of a PNG written by `shot`.
class Picture {
public:
    explicit Picture(const std::string& path) : surface_(IMG_Load(path.c_str())) {
        if (surface_) {
            // Brings any PNG to four bytes per pixel in the order R, G, B, A, which at() relies
            // on. If loading or converting fails, surface_ is null and ok() is false.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(surface_);
            surface_ = rgba;
        }
    }
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    // Needs ok() and a position inside the picture. Rows are stepped by pitch, since a row may be
    // padded beyond width * 4 bytes.
    Rgb at(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* surface_;
};

// How many pixels of a content rectangle differ clearly between two shots
// taken at half scale (content (x, y) is pixel (x / 2, y / 2)).
inline int differingPixels(const Picture& a, const Picture& b, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0 / 2; y < y1 / 2; ++y)
        for (int x = x0 / 2; x < x1 / 2; ++x) {
            const Rgb p = a.at(x, y), q = b.at(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++count;
        }
    return count;
}

// The pale paper of the start and Continue buttons.
inline bool looksLikeButtonPaper(Rgb c) { return c.r > 200 && c.g > 180 && c.b > 130; }

}  // namespace terco::testing
