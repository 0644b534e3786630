#pragma once

#include <string>
#include <vector>

namespace terco::assets_test {

// Every picture the app opens by name, including the names it builds from
// parts ("assets/iconSetting" + n + ".png" and the like).
std::vector<std::string> namedPictures();

// Narration recordings whose paths are fixed independently of the content
// tool's list (the fixed prayers, the Liberation prayers, the mysteries and
// the ejaculations).
std::vector<std::string> namedNarration();

std::vector<std::string> backgroundTracks();

struct FixedSize {
    std::string path;
    int width;
    int height;
};

// Pictures cut into frames by the widgets themselves, whose size is fixed.
std::vector<FixedSize> fixedSizePictures();

// A picture drawn over a physics body must cover the body's shape, centred
// on the picture, or touches and collisions happen where nothing shows.
struct ShapeRoom {
    std::string path;
    std::string shape;
    double halfWidth;
    double halfHeight;
};

std::vector<ShapeRoom> picturesAroundShapes();

struct RequiredSheet {
    std::string path;
    int frameWidth;
    int frameHeight;
    int frames;
};

std::vector<RequiredSheet> requiredSheets();

}  // namespace terco::assets_test
