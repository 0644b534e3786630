/*
 * Finds and measures asset files under one root folder and remembers the answers. Picture sizes
 * and mask windows are cached per path on first request, failures included, while the sheet and
 * font descriptions are each read once, at the first lookup that needs them. Lookups work on the
 * relative path as the caller wrote it; variantFor separately picks the file to draw. Problems go
 * to the log under a key per file or name, and the caller gets an empty value or a fallback.
 */
#include "engine/display/assets.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/display/assetDescriptions.hpp"

namespace engine {

namespace {

// Pixels per content unit from which a variant is preferred, highest first.
struct Variant {
    double fromScale;
    const char* suffix;
};
// The order matters: variantFor takes the first entry whose threshold is reached and whose file
// exists. A scale of 0.7 tries "@750", then "@640", then "@320".
constexpr std::array<Variant, 4> variantsHighestFirst{{
    {1.422, "@1536"},
    {0.694, "@750"},
    {0.592, "@640"},
    {0.166, "@320"},
}};

std::string withSuffix(const std::string& path, const char* suffix) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder name, so "a.b/c" becomes "a.b/c@640" instead
    // of being split inside "a.b".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + suffix;
    return path.substr(0, dot) + suffix + path.substr(dot);
}

std::optional<ImageSize> readPngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(pngHeaderBytes, '\0');
    // A file shorter than the header fails this read and counts as unreadable.
    if (!in.read(head.data(), static_cast<std::streamsize>(head.size()))) return std::nullopt;
    return pngSizeOf(head);
}

bool isLit(const SDL_Surface& rgba, int x, int y) {
    // pitch is the row length in bytes and may include padding, so the row is found in bytes first
    // and only then indexed in pixels. The Uint32 index needs a surface with 4 bytes per pixel,
    // which mask() provides by converting.
    const auto* row = static_cast<const Uint8*>(rgba.pixels) + static_cast<std::ptrdiff_t>(y) * rgba.pitch;
    Uint8 r, g, b, a;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], rgba.format, &r, &g, &b, &a);
    constexpr Uint8 blackLimit = 16;
    return a > 0 && (r > blackLimit || g > blackLimit || b > blackLimit);
}

// The bounding box of the lit pixels, centred on the picture. A mask with no
// lit pixel gives an empty window: it hides everything, as a black mask does.
Mask litWindow(const SDL_Surface& rgba) {
    // The box starts inside out, so the first lit pixel sets all four edges; a maxX still at -1
    // means no pixel was lit.
    int minX = rgba.w, minY = rgba.h, maxX = -1, maxY = -1;
    for (int y = 0; y < rgba.h; ++y)
        for (int x = 0; x < rgba.w; ++x) {
            if (!isLit(rgba, x, y)) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    if (maxX < 0) return Mask{};
    Mask window;
    window.width = maxX - minX + 1;
    window.height = maxY - minY + 1;
    // The + 1 takes the far edge of the last pixel. In a picture 100 wide, lit columns 20 to 59
    // give a width of 40 and a centre at 40, so offsetX is -10.
    window.offsetX = (minX + maxX + 1) / 2.0 - rgba.w / 2.0;
    window.offsetY = (minY + maxY + 1) / 2.0 - rgba.h / 2.0;
    return window;
}

// Both failures return an empty object, so the loaders simply find no entries; the log key tells a
// missing file from a broken one.
nlohmann::json readDescription(const std::string& file, Log& log, const std::string& what) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log.once("assets:missing:" + file, "assets: no " + what + " file " + file);
        return nlohmann::json::object();
    }
    const std::string text(std::istreambuf_iterator<char>(in), {});
    std::optional<nlohmann::json> parsed = descriptionFrom(text);
    if (!parsed) {
        log.once("assets:broken:" + file, "assets: unreadable " + what + " file " + file);
        return nlohmann::json::object();
    }
    return std::move(*parsed);
}

const char* const lastResortFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
};

bool isFile(const std::string& path) {
    std::error_code error;
    // With the error code passed in, a filesystem error reads as "not a file" instead of throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

Assets::Assets(std::string root, double scaleFactor, Log& log)
    : root_(std::move(root)), scaleFactor_(scaleFactor), log_(log) {}

std::string Assets::fullPath(const std::string& relative) const {
    if (root_.empty()) return relative;
    return root_ + "/" + relative;
}

bool Assets::exists(const std::string& relative) const { return isFile(fullPath(relative)); }

std::string Assets::variantFor(const std::string& relative) const {
    for (const Variant& variant : variantsHighestFirst) {
        // A scale below the lowest threshold skips every variant and ends with the base path.
        if (scaleFactor_ < variant.fromScale) continue;
        std::string candidate = withSuffix(relative, variant.suffix);
        if (exists(candidate)) return candidate;
    }
    return relative;
}

std::optional<ImageSize> Assets::imageSize(const std::string& relative) {
    auto cached = sizes_.find(relative);
    if (cached != sizes_.end()) return cached->second;
    std::optional<ImageSize> size = readPngSize(fullPath(relative));
    if (!size) log_.once("assets:image:" + relative, "assets: missing or unreadable picture " + relative);
    // A failure is stored too, so a picture added after the first request is not noticed by this
    // object.
    sizes_.emplace(relative, size);
    return size;
}

void Assets::loadSheets() {
    // Set before reading, so a missing or broken file is not opened again on each lookup.
    sheetsLoaded_ = true;
    SheetLayouts layouts = sheetLayoutsFrom(readDescription(fullPath("assets/sheets.json"), log_, "sheet layout"));
    for (const std::string& path : layouts.incomplete)
        log_.once("assets:sheet-entry:" + path, "assets: sheet layout of " + path + " is incomplete");
    sheets_ = std::move(layouts.sheets);
}

std::optional<ImageSheet> Assets::sheet(const std::string& relative) {
    if (!sheetsLoaded_) loadSheets();
    auto found = sheets_.find(relative);
    if (found != sheets_.end()) return found->second;
    log_.once("assets:sheet:" + relative, "assets: no sheet layout for " + relative);
    return std::nullopt;
}

std::optional<Mask> Assets::mask(const std::string& relative) {
    auto cached = masks_.find(relative);
    if (cached != masks_.end()) return cached->second;
    // Stays without a value when the picture cannot be read. An all-black picture differs: it
    // gives a Mask of zero size.
    std::optional<Mask> window;
    // Decoded only once its header shows a size a picture can have.
    SDL_Surface* loaded = readPngSize(fullPath(relative)) ? IMG_Load(fullPath(relative).c_str()) : nullptr;
    if (loaded) {
        // The conversion makes a second surface with the pixel layout isLit needs, so both
        // surfaces are freed, the loaded one even when converting fails.
        if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)) {
            // SDL allows direct access to the pixels of some surfaces only between lock and
            // unlock.
            SDL_LockSurface(rgba);
            window = litWindow(*rgba);
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
        }
        SDL_FreeSurface(loaded);
    }
    if (!window) log_.once("assets:mask:" + relative, "assets: missing or unreadable mask " + relative);
    masks_.emplace(relative, window);
    return window;
}

void Assets::loadFonts() {
    fontsLoaded_ = true;
    const auto files = fontFilesFrom(readDescription(fullPath("assets/fonts/fonts.json"), log_, "font list"));
    // Listed files are stored unchecked; fontFile tests that they exist at each lookup.
    for (const auto& [name, file] : files) fonts_.emplace(name, fullPath("assets/" + file));
}

// Tries the named face, then "system", then the installed fonts in list order. An empty result
// means none of them is a file.
std::string Assets::fontFile(const std::string& name) {
    if (!fontsLoaded_) loadFonts();
    // A listed face whose file is gone counts as unlisted, so the search moves on.
    auto listed = [this](const std::string& face) {
        auto found = fonts_.find(face);
        return (found != fonts_.end() && isFile(found->second)) ? found->second : std::string();
    };
    if (std::string file = listed(name); !file.empty()) return file;
    log_.once("assets:font:" + name, "assets: no font file for \"" + name + "\"");
    // Asking for "system" itself has just failed, so it is not looked up twice.
    if (name != "system")
        if (std::string file = listed("system"); !file.empty()) return file;
    for (const char* file : lastResortFonts)
        if (isFile(file)) {
            log_.once("assets:font-last-resort", std::string("assets: using the installed font ") + file);
            return file;
        }
    log_.once("assets:no-font", "assets: no font file at all; text is estimated, not drawn");
    return {};
}

}  // namespace engine
