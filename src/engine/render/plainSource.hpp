#pragma once
// A texture drawn as it is, unblended and unmodulated, for as long as this
// lives: what a copy of it into a target texture needs, so the copy holds
// the texture's own pixels, alpha and all.
#include <SDL.h>

namespace engine {

class PlainSource {
public:
    explicit PlainSource(SDL_Texture* texture) : texture_(texture) {
        SDL_GetTextureBlendMode(texture_, &blend_);
        SDL_GetTextureColorMod(texture_, &r_, &g_, &b_);
        SDL_GetTextureAlphaMod(texture_, &a_);
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture_, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture_, 255);
    }
    ~PlainSource() {
        SDL_SetTextureBlendMode(texture_, blend_);
        SDL_SetTextureColorMod(texture_, r_, g_, b_);
        SDL_SetTextureAlphaMod(texture_, a_);
    }
    PlainSource(const PlainSource&) = delete;
    PlainSource& operator=(const PlainSource&) = delete;

private:
    SDL_Texture* texture_;
    SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
    Uint8 r_ = 255, g_ = 255, b_ = 255, a_ = 255;
};

}  // namespace engine
