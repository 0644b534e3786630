#pragma once
// The pictures the tree draws, loaded as textures on first use and kept
// while drawn. A picture not drawn for 30 s gives its texture back.
//
// A large picture (a megabyte or more as a texture) is loaded at the size it
// is drawn at where that is smaller than the file: a background drawn at half
// its size on a small window holds a quarter of the memory, and SDL copies it
// 1:1 instead of stretching it. When its size changes (a resize, a zoom) it
// is loaded again at the new size once that size has held for two frames in
// a row; while it grows fast, at the file's own size meanwhile, so it never
// shows coarse. It goes as soon as every object that drew it is gone (the
// screen that showed it is), not 30 s later; any other picture whose objects
// are all gone goes at the next sweep, with the copies made of it.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/render/textureSerials.hpp"

namespace engine {

class Assets;
class Log;

class PictureCache {
public:
    struct Picture {
        SerialTexture texture;  // none: the file is missing or unreadable
        int width = 0, height = 0;
        // Texture pixels per base-picture pixel: source rects are in the base
        // picture's pixels, the file may be a larger or smaller variant and
        // the texture a smaller copy of the file.
        double sourceScaleX = 1, sourceScaleY = 1;
        // The part that shows, in texture pixels (visibleArea.hpp); empty
        // when nothing does.
        SDL_Rect visible{0, 0, 0, 0};
        std::uint64_t lastUsed = 0;
    };
    // Where a picture goes: the window pixels one tile of it covers, a tile
    // being tileWidth x tileHeight base-picture pixels (0: the whole
    // picture; a sheet's frames are its tiles). width 0: at its own size.
    struct Drawn {
        int width = 0, height = 0;
        int tileWidth = 0, tileHeight = 0;
    };
    // beforeDestroy: told of every texture just before it goes.
    // log: where unreadable picture files are reported (once each); optional.
    PictureCache(SDL_Renderer* renderer, Assets& assets, TextureSerials& serials, Log* log,
                 std::function<void(SDL_Texture*)> beforeDestroy);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The one entry point: the picture at the asset path, drawn on `frame`
    // by the object whose life token is `drawer`.
    const Picture& find(const std::string& path, std::uint64_t frame, Drawn drawn,
                        const std::weak_ptr<void>& drawer);
    // At its own size, kept until unused for 30 s whatever draws it.
    const Picture& find(const std::string& path, std::uint64_t frame) { return find(path, frame, Drawn{}, {}); }
    // Once a frame is drawn: lets go of the large pictures whose drawers are
    // all gone. True while a picture waits to be loaded again at the size
    // it is now drawn at (one more frame is wanted).
    bool afterFrame(std::uint64_t frame);
    // Now and then: lets go of every picture whose drawers are all gone, and
    // of those not drawn for 30 s; what went is given back to the system.
    void dropUnused(std::uint64_t frame);

    // What the textures hold, for tests and benchmarks.
    std::size_t textureBytes() const;
    bool holds(const std::string& path) const;

private:
    struct Size {
        int w = 0, h = 0;
        bool operator==(const Size& other) const { return w == other.w && h == other.h; }
        bool operator!=(const Size& other) const { return !(*this == other); }
    };
    struct Entry {
        Picture picture;
        Size file;                // the file's own size; 0 x 0: not known
        Size base;                // the base picture's, which source rects are in
        Size loadedAt;  // what the texture was loaded for
        // The most asked for on this frame so far, and on the two frames
        // before it (0 x 0: not drawn then).
        Size asked, lastFrame, frameBefore;
        std::uint64_t askedFrame = 0;
        // The objects that drew it, told apart by their life tokens.
        std::set<std::weak_ptr<void>, std::owner_less<std::weak_ptr<void>>> drawers;
    };

    Size sizeFor(const Entry& entry, Drawn drawn) const;
    bool isLarge(const Entry& entry) const;
    // True on the frame's first ask.
    static bool noteAsked(Entry& entry, Size wanted, std::uint64_t frame);
    void loadAgainIfDue(Entry& entry, const std::string& path);
    void load(Entry& entry, const std::string& path, Size size);
    static bool orphaned(const Entry& entry, std::uint64_t frame);
    void destroy(SerialTexture texture);

    SDL_Renderer* renderer_;
    Assets& assets_;
    TextureSerials& serials_;
    Log* log_;
    std::function<void(SDL_Texture*)> beforeDestroy_;
    std::map<std::string, Entry> pictures_;
};

}  // namespace engine
