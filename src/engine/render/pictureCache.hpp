#pragma once
// The pictures the tree draws, loaded as textures on first use and kept
// while drawn. A picture not drawn for 30 s gives its texture back.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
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
        // File pixels per base-picture pixel: source rects are in the base
        // picture's pixels, the file may be a larger or smaller variant.
        double sourceScaleX = 1, sourceScaleY = 1;
        // The part that shows, in file pixels (visibleArea.hpp); empty when
        // nothing does.
        SDL_Rect visible{0, 0, 0, 0};
        std::uint64_t lastUsed = 0;
    };
    // beforeDestroy: told of every texture just before it goes.
    // log: where unreadable picture files are reported (once each); optional.
    PictureCache(SDL_Renderer* renderer, Assets& assets, TextureSerials& serials, Log* log,
                 std::function<void(SDL_Texture*)> beforeDestroy);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The one entry point: the picture at the asset path, drawn on `frame`.
    const Picture& find(const std::string& path, std::uint64_t frame);
    void dropUnused(std::uint64_t frame);

private:
    void destroy(SerialTexture texture);

    SDL_Renderer* renderer_;
    Assets& assets_;
    TextureSerials& serials_;
    Log* log_;
    std::function<void(SDL_Texture*)> beforeDestroy_;
    std::map<std::string, Picture> pictures_;
};

}  // namespace engine
