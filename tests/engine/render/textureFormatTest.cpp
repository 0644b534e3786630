// Pictures and texts are made in the colour order of what SDL's software
// renderer draws into, the order its fast alpha blitter needs, without
// changing a pixel of them.
#include "engine/render/textureFormat.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.hpp"
#include "engine/display/assets.hpp"
#include "engine/render/pictureCache.hpp"
#include "engine/render/plainSource.hpp"
#include "engine/render/textureSerials.hpp"
#include "renderFixtures.hpp"

namespace engine {
namespace {

// Gives each channel its own slope, so swapped channels show: pixel 2,1 is 80,175,14 with alpha
// 73. Pixel 0,0 has alpha 0 but keeps the colour 20,200,0, which blending would lose. Past x = 7
// red wraps around, 260 becoming 4, which is harmless as the source and the expected pixels both
// come from here.
SDL_Color softPixel(int x, int y) {
    return SDL_Color{Uint8(20 + x * 30), Uint8(200 - y * 25), Uint8(x * y * 7), Uint8(x * 36 + y)};
}

// The texture's own pixels, alpha and all, read back as R, G, B, A bytes.
std::vector<Uint8> pixelsOf(SDL_Renderer* renderer, SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    std::vector<Uint8> rgba(static_cast<std::size_t>(w) * h * 4);
    // An empty result can't equal the expected pixels, so the caller's comparison fails.
    if (!target) return {};
    SDL_SetRenderTarget(renderer, target);
    {
        // The target is never cleared, so the copy must replace its pixels, alpha included, and
        // not blend with them. PlainSource is in force for this one copy.
        PlainSource plain(texture);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    }
    // Reads from the current render target, so it has to come before the switch back to the
    // window.
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_DestroyTexture(target);
    return rgba;
}

// Rows follow each other without padding, as in pixelsOf, so the two vectors compare directly: 7
// by 5 pixels make 140 bytes.
std::vector<Uint8> expectedPixels(int w, int h) {
    std::vector<Uint8> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const SDL_Color c = softPixel(x, y);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    return rgba;
}

TEST(TextureFormatTest, BlendingFormatHasAlphaAndTheOutputsColourOrder) {
    struct Case {
        Uint32 output, wanted;
    };
    // An output without alpha maps to the format with alpha in the same colour order, and one that
    // has alpha maps to itself. The 16-bit and unknown outputs have no match and give UNKNOWN.
    const Case cases[] = {
        {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888},   {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888},
        {SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_ABGR8888},   {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ABGR8888},
        {SDL_PIXELFORMAT_RGBX8888, SDL_PIXELFORMAT_RGBA8888}, {SDL_PIXELFORMAT_BGRX8888, SDL_PIXELFORMAT_BGRA8888},
        {SDL_PIXELFORMAT_RGB565, SDL_PIXELFORMAT_UNKNOWN},    {SDL_PIXELFORMAT_UNKNOWN, SDL_PIXELFORMAT_UNKNOWN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(blendingFormatFor(c.output), c.wanted)
            << SDL_GetPixelFormatName(c.output) << " got " << SDL_GetPixelFormatName(blendingFormatFor(c.output));
}

TEST(TextureFormatTest, APictureWithAlphaComesInTheWindowsOrderWithItsOwnPixels) {
    testing::OffscreenWindow window(16, 16);
    SDL_Renderer* renderer = window.renderer();
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    const Uint32 wanted = blendingFormatFor(outputFormat(renderer));
    // With UNKNOWN here there would be no order to hold the textures to.
    ASSERT_NE(wanted, SDL_PIXELFORMAT_UNKNOWN) << SDL_GetPixelFormatName(outputFormat(renderer));
    // Both byte orders a decoder may give, the one that matches and the
    // opposite one.
    for (Uint32 decoded : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_BGRA32, SDL_PIXELFORMAT_ARGB8888}) {
        const int w = 7, h = 5;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, decoded);
        ASSERT_NE(surface, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const SDL_Color c = softPixel(x, y);
                // Rows are stepped by pitch, in bytes, since a surface may pad them beyond w * 4.
                auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
                // Packs the colour in the surface's own order, so every decoded format holds the
                // same picture.
                reinterpret_cast<Uint32*>(row)[x] = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
            }
        SDL_Texture* texture = textureFromSurface(renderer, surface);
        // Freed before the checks: a failed assertion then leaks no surface, and the texture has
        // to hold pixels of its own.
        SDL_FreeSurface(surface);
        ASSERT_NE(texture, nullptr) << SDL_GetError();
        Uint32 format = 0;
        SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
        EXPECT_EQ(format, wanted) << "from " << SDL_GetPixelFormatName(decoded) << ": " << SDL_GetPixelFormatName(format);
        // The format alone would also match if channels had been relabelled without being moved;
        // the pixels rule that out.
        EXPECT_EQ(pixelsOf(renderer, texture), expectedPixels(w, h)) << "from " << SDL_GetPixelFormatName(decoded);
        SDL_DestroyTexture(texture);
    }
}

TEST(TextureFormatTest, PicturesLoadedFromFilesAreMadeInTheWindowsOrder) {
    testing::ScratchFolder folder;
    folder.writePng("assets/soft.png", 9, 6, softPixel);  // decodes as R, G, B, A bytes
    testing::OffscreenWindow window(16, 16);
    ASSERT_NE(window.renderer(), nullptr) << SDL_GetError();
    Log log;
    log.setEcho(false);
    Assets assets(folder.root(), 1, log);
    TextureSerials serials;
    // Declared after the window, the assets and the serials, so the cache is destroyed before
    // them.
    PictureCache pictures(window.renderer(), assets, serials, &log, nullptr);
    const PictureCache::Picture& picture = pictures.find("assets/soft.png", 1);
    ASSERT_TRUE(picture.texture);
    Uint32 format = 0;
    SDL_QueryTexture(picture.texture.texture, &format, nullptr, nullptr, nullptr);
    EXPECT_EQ(format, blendingFormatFor(outputFormat(window.renderer()))) << SDL_GetPixelFormatName(format);
    EXPECT_EQ(pixelsOf(window.renderer(), picture.texture.texture), expectedPixels(9, 6));
}

}  // namespace
}  // namespace engine
