#pragma once
// What the display layer needs to know about asset files: where they are,
// which image variant to use, picture sizes, sheet layouts and mask windows.
// Missing or broken files are logged once and give empty results, never an
// exception: the app keeps running without the picture.
#include <map>
#include <optional>
#include <string>

#include "engine/display/group.hpp"
#include "engine/display/pngSize.hpp"
#include "engine/display/sprite.hpp"

namespace engine {

class Log;

class Assets {
public:
    // root: the folder holding "assets/" (paths like "assets/x.png" are
    // relative to it). scaleFactor: window pixels per content unit, which
    // picks the "@320"/"@640"/"@750"/"@1536" variant when the file exists.
    Assets(std::string root, double scaleFactor, Log& log);

    const std::string& root() const { return root_; }
    std::string fullPath(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    // The variant of `relative` to load for the scale factor (itself when no
    // variant file exists).
    std::string variantFor(const std::string& relative) const;
    // The base picture's size in pixels (= content units); nothing when missing.
    std::optional<ImageSize> imageSize(const std::string& relative);
    // Sheet layout from "assets/sheets.json"; nothing when the sheet is unknown.
    std::optional<ImageSheet> sheet(const std::string& relative);
    // The non-black window of a mask picture, centred on the picture.
    std::optional<Mask> mask(const std::string& relative);
    // Font file for "system", "systemBold" or a face name, from
    // "assets/fonts/fonts.json"; falls back to "system".
    std::string fontFile(const std::string& name);

private:
    void loadSheets();
    void loadFonts();

    std::string root_;
    double scaleFactor_;
    Log& log_;
    std::map<std::string, std::optional<ImageSize>> sizes_;
    std::map<std::string, std::optional<Mask>> masks_;
    std::map<std::string, ImageSheet> sheets_;
    std::map<std::string, std::string> fonts_;
    bool sheetsLoaded_ = false, fontsLoaded_ = false;
};

}  // namespace engine
