#pragma once
// A rectangle of whole pixels: of the desktop (a display's usable area, a
// window) or of a window (what a frame changed).

namespace engine {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
