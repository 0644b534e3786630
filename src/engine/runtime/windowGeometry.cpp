/*
 * Converts the window's size and place to and from JSON, and fits a remembered window to the
 * displays present now. On recall the text passes two checks: parsing refuses values that are
 * malformed or out of range, then placeOnDisplays() decides whether the place still holds and how
 * far the size must shrink. The second step relies on the first, whose limits keep its sums and
 * areas small.
 */
#include "engine/runtime/windowGeometry.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/storage/storage.hpp"

namespace engine {

namespace {

// How much of the window's top a display must show for the window to stay
// where it was: enough of the title bar to take hold of it.
constexpr int titleStripHeight = 32;
constexpr int smallestVisibleTitle = 64;

// Accepts 800 and 800.0, but not 800.5, "800" or anything beyond a million either way. The range
// is checked before the cast, as converting a double that does not fit an int is undefined.
std::optional<int> wholeNumber(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number()) return std::nullopt;
    const double value = found->get<double>();
    if (!std::isfinite(value) || value != std::floor(value) || std::abs(value) > 1e6) return std::nullopt;
    return static_cast<int>(value);
}

// Length shared by two stretches given as start and length: 100 long from 0 and 100 long from 80
// share 20. Stretches that lie apart would give a negative length, which becomes 0.
int overlap(int a, int aLength, int b, int bLength) {
    return std::max(0, std::min(a + aLength, b + bLength) - std::max(a, b));
}

// The visible part of the window's title strip on this display, in pixels.
long visibleTitle(const WindowGeometry& g, const PixelRect& display) {
    return static_cast<long>(overlap(g.x, g.width, display.x, display.w)) *
           overlap(g.y, std::min(g.height, titleStripHeight), display.y, display.h);
}

}  // namespace

std::optional<WindowGeometry> parseWindowGeometry(std::string_view text) {
    // With exceptions turned off, broken JSON comes back as a discarded value, which is not an
    // object and so fails the next check.
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    WindowGeometry geometry;
    const auto width = wholeNumber(object, "width"), height = wholeNumber(object, "height");
    if (!width || !height) return std::nullopt;
    geometry.width = *width;
    geometry.height = *height;
    for (int side : {geometry.width, geometry.height})
        if (side < smallestWindowSide || side > largestWindowSide) return std::nullopt;
    // Tests for presence, not for validity: an "x" that is there but is no whole number refuses
    // the whole text instead of passing for a window without a place.
    const bool hasX = object.contains("x"), hasY = object.contains("y");
    if (hasX != hasY) return std::nullopt;
    if (hasX) {
        const auto x = wholeNumber(object, "x"), y = wholeNumber(object, "y");
        if (!x || !y) return std::nullopt;
        geometry.placed = true;
        geometry.x = *x;
        geometry.y = *y;
    }
    if (const auto maximized = object.find("maximized"); maximized != object.end()) {
        if (!maximized->is_boolean()) return std::nullopt;
        geometry.maximized = maximized->get<bool>();
    }
    return geometry;
}

std::string windowGeometryJson(const WindowGeometry& geometry) {
    nlohmann::json object = {{"width", geometry.width}, {"height", geometry.height},
                             {"maximized", geometry.maximized}};
    // The place is left out when unknown, so that reading the text back gives placed false again
    // and not a window at 0, 0.
    if (geometry.placed) {
        object["x"] = geometry.x;
        object["y"] = geometry.y;
    }
    return object.dump(2) + "\n";
}

WindowGeometry placeOnDisplays(WindowGeometry geometry, const std::vector<PixelRect>& displays) {
    if (displays.empty()) {
        geometry.placed = false;
        return geometry;
    }
    // The first display stands in when the window has no place or none shows its title strip, so
    // there is always one to size against.
    const PixelRect* home = &displays.front();
    long best = 0;
    if (geometry.placed) {
        for (const PixelRect& display : displays) {
            const long shown = visibleTitle(geometry, display);
            // Only a strictly larger area wins, so displays showing equal parts leave the earlier
            // one chosen.
            if (shown > best) best = shown, home = &display;
        }
    }
    // An area, compared with the visible area of the strip: for a window 1080 by 1920 it is 64 *
    // 32 = 2048 pixels, met by 64 columns at full strip height or by 128 columns of 16 rows. The
    // min() calls keep the demand within what a small window has.
    const long needed = static_cast<long>(std::min(geometry.width, smallestVisibleTitle)) *
                        std::min(geometry.height, titleStripHeight);
    if (best < needed) geometry.placed = false;
    // The size never grows here, and a display under the smallest side does not push the window
    // below it.
    const int width = std::min(geometry.width, std::max(home->w, smallestWindowSide));
    const int height = std::min(geometry.height, std::max(home->h, smallestWindowSide));
    if (geometry.placed && (width != geometry.width || height != geometry.height)) {
        // Shrunk to the display (a smaller one than last time): kept on it.
        geometry.x = std::clamp(geometry.x, home->x, std::max(home->x, home->x + home->w - width));
        // The inner max() keeps the upper bound from falling below the lower, which std::clamp
        // requires. On a 1920 by 1080 display at 0, 0, a window 1080 by 1920 at x 1200 becomes
        // 1080 by 1080 and moves to x 840.
        geometry.y = std::clamp(geometry.y, home->y, std::max(home->y, home->y + home->h - height));
    }
    geometry.width = width;
    geometry.height = height;
    return geometry;
}

std::optional<WindowGeometry> WindowMemory::recall(const std::vector<PixelRect>& displays) const {
    if (const int removed = storage_.removeLeftovers(fileName_); removed > 0)
        log_.line("window: removed " + std::to_string(removed) + " temporary file(s) of an interrupted save");
    const std::optional<std::string> text = storage_.read(fileName_);
    // No text to read is not reported, unlike a file that is there but cannot be parsed.
    if (!text) return std::nullopt;
    const std::optional<WindowGeometry> geometry = parseWindowGeometry(*text);
    if (!geometry) {
        log_.line("window: " + fileName_ + " cannot be used; the window opens as on a first run");
        return std::nullopt;
    }
    return placeOnDisplays(*geometry, displays);
}

bool WindowMemory::remember(const WindowGeometry& geometry) {
    return storage_.writeAtomic(fileName_, windowGeometryJson(geometry));
}

}  // namespace engine
