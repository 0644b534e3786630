#pragma once
// Writes a surface as a PNG file, and says so only when every byte reached
// the file: IMG_SavePNG reports success for a file whose last buffer could
// not be written (a full disk, /dev/full), since the close is where stdio
// finds out.
#include <string>

struct SDL_Surface;

namespace engine {

// False, with `why` in words for the log, when the file could not be
// written whole.
bool savePngFile(SDL_Surface* surface, const std::string& path, std::string& why);

}  // namespace engine
