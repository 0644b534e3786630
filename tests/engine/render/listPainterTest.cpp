// A picture without an alpha channel is copied, not blended, where nothing
// fades it: the same pixels, by SDL's plain copy.
#include "engine/render/listPainter.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/drawList.hpp"
#include "engine/render/textureSerials.hpp"
#include "renderFixtures.hpp"

namespace engine {
namespace {

// Paints one picture without alpha through ListPainter twice, at alpha 255 and at 128, and
// compares the grabbed window with the surface the texture was made from. The opaque pass must
// match byte for byte, the faded one within a rounding tolerance. After each pass the texture's
// blend mode is read back, because the texture is shared by both passes.
constexpr int windowW = 40, windowH = 30;

TEST(ListPainterTest, AnOpaquePictureShowsItsOwnPixelsAndStillFades) {
    testing::OffscreenWindow window(windowW, windowH);
    SDL_Renderer* renderer = window.renderer();
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 12, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) {
            // Rows are stepped by pitch, since SDL may pad them. The largest values, 15 * 15 = 225
            // and 15 * 11 = 165, and the smallest green, 255 - 11 * 20 = 35, fit a byte, so no
            // channel wraps.
            Uint8* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 3;
            p[0] = Uint8(x * 15);
            p[1] = Uint8(255 - y * 20);
            p[2] = Uint8(x * y);
        }
    TextureSerials serials;
    const SerialTexture picture = serials.name(SDL_CreateTextureFromSurface(renderer, surface));
    ASSERT_TRUE(picture);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);

    ListPainter painter(renderer);
    const SDL_Rect screen{0, 0, windowW, windowH};
    for (Uint8 alpha : {Uint8(255), Uint8(128)}) {
        DrawList list;
        list.addCopy(picture, SDL_FRect{5, 4, 16, 12}, SDL_Color{255, 255, 255, alpha}, windowW, windowH);
        // Repainted for each alpha, so the faded pass mixes with this colour and not with the
        // opaque picture of the pass before.
        painter.paintBackground(screen, screen, false, Color::rgb255(200, 40, 90));
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        painter.paintItems(list, 0, list.size(), nullptr);
        const testing::Frame frame = window.grab();
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x) {
                const Uint8* own = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 3;
                const SDL_Color shown = frame.at(5 + x, 4 + y);
                if (alpha == 255) {
                    ASSERT_TRUE(shown.r == own[0] && shown.g == own[1] && shown.b == own[2])
                        << x << "," << y << ": " << testing::describe(shown);
                } else {
                    // Alpha 128 is 128/255, a little over half, so the plain average is slightly
                    // off. For own red 0 over 200 blending gives about 99.6 and this gives 100,
                    // well inside the tolerance of 3.
                    const SDL_Color halfway{Uint8((own[0] + 200) / 2), Uint8((own[1] + 40) / 2),
                                            Uint8((own[2] + 90) / 2), 255};
                    ASSERT_TRUE(testing::sameColour(shown, halfway, 3))
                        << x << "," << y << ": " << testing::describe(shown) << " faded";
                }
            }
        EXPECT_EQ(frame.at(4, 4).r, 200) << "beside it, the background";
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_GetTextureBlendMode(picture.texture, &blend);
        EXPECT_EQ(blend, SDL_BLENDMODE_BLEND) << "triangles of the picture still blend";
    }
    SDL_FreeSurface(surface);
    SDL_DestroyTexture(picture.texture);
}

}  // namespace
}  // namespace engine
