#pragma once
// Picture files in and out.
//
// Reading: a picture may be decoded straight to the size it is drawn at,
// stretched the way SDL's software renderer stretches a picture (bilinear),
// so that the full-sized pixels live only while it is decoded.
//
// Writing: a surface is written as a PNG file, and said so only when every
// byte reached the file: IMG_SavePNG reports success for a file whose last
// buffer could not be written (a full disk, /dev/full), since the close is
// where stdio finds out.
#include <string>

struct SDL_Surface;

namespace engine {

// The picture at `path`, at width x height where both are smaller than or
// equal to its own (each side at most its own), else at its own size; null
// when it cannot be read. The caller frees it.
SDL_Surface* loadPictureFile(const std::string& path, int width, int height);

// False, with `why` in words for the log, when the file could not be
// written whole.
bool savePngFile(SDL_Surface* surface, const std::string& path, std::string& why);

}  // namespace engine
