#pragma once
// The desktop window's size and place, remembered between runs in a small
// file of its own in the documents folder; the settings file is left alone.
// What the file gives back is checked before use: a damaged or absurd file
// is ignored, and a window is never put back where no display shows it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/pixelRect.hpp"

namespace engine {

class Log;

class Storage;


struct WindowGeometry {
    // The window's inside as it was when neither maximised nor full screen.
    int width = 0, height = 0;
    bool placed = false;  // x and y are known; otherwise the window is centred
    int x = 0, y = 0;
    bool maximized = false;
    bool operator==(const WindowGeometry&) const = default;
};

// Windows smaller or larger than these are not what anybody left.
inline constexpr int smallestWindowSide = 200;
inline constexpr int largestWindowSide = 16384;

// Nothing unless `text` is a JSON object with whole-number "width" and
// "height" in range, whole-number "x" and "y" together or not at all, and
// "maximized" true or false if present.
std::optional<WindowGeometry> parseWindowGeometry(std::string_view text);
std::string windowGeometryJson(const WindowGeometry& geometry);

// Where the remembered window may open on these displays: the place is kept
// while a display shows the top of the window (where its title bar is),
// otherwise the window is centred; the size shrinks to the display it opens
// on. Without any known display the size is kept and the window centred.
WindowGeometry placeOnDisplays(WindowGeometry geometry, const std::vector<PixelRect>& displays);

class WindowMemory {
public:
    // `fileName`: in the documents folder, the app's own name for it.
    WindowMemory(Storage& storage, Log& log, std::string fileName)
        : storage_(storage), log_(log), fileName_(std::move(fileName)) {}

    // The geometry of the last run, placed on these displays; nothing when
    // there is none or the file cannot be used (said in the log). Clears
    // away the temporary files of a save that a kill interrupted first.
    std::optional<WindowGeometry> recall(const std::vector<PixelRect>& displays) const;
    bool remember(const WindowGeometry& geometry);

private:
    Storage& storage_;
    Log& log_;
    std::string fileName_;
};

}  // namespace engine
