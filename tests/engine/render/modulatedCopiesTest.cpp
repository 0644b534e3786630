// A picture drawn with a steady colour or alpha is drawn, from the second
// frame in a row, from a copy with the modulation applied: what SDL's
// modulating blitter gives, within its rounding.
#include "engine/render/modulatedCopies.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/render/drawList.hpp"
#include "engine/render/textureSerials.hpp"
#include "renderFixtures.hpp"

namespace engine {
namespace {

// Feeds ModulatedCopies one-item draw lists as successive frames and checks when it makes a copy,
// what the copy looks like and when it goes. The fixture holds a software-rendered window and a 20
// x 10 picture, and each test makes its own ModulatedCopies with a byte budget. A test calls
// prepare once per frame, then asks find for the item's copy, null when there is none. To compare
// looks, the item is drawn over grey once with SDL's modulation and once from the copy.
constexpr int windowW = 64, windowH = 64;

class ModulatedCopiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<testing::OffscreenWindow>(windowW, windowH);
        ASSERT_NE(window->renderer(), nullptr) << SDL_GetError();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 20, 10, 32, SDL_PIXELFORMAT_ARGB8888);
        // Alpha runs from 60 to 60 + 19 * 9 = 231, so no pixel is fully clear or fully opaque and
        // the background shows through everywhere. Red and green vary by column and row, so a
        // shifted copy would show up as a difference.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x)
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch)[x] =
                    SDL_MapRGBA(surface->format, Uint8(40 + x * 10), Uint8(250 - y * 20), 120, Uint8(60 + x * 9));
        picture = serials.name(SDL_CreateTextureFromSurface(window->renderer(), surface));
        SDL_FreeSurface(surface);
        ASSERT_TRUE(picture);
        SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even when an assertion in SetUp failed, so the picture may be
        // empty here. The window is a fixture member and outlives this call, so its renderer still
        // exists when the texture is destroyed.
        if (picture) SDL_DestroyTexture(picture.texture);
    }

    // The default size equals the picture's 20 x 10, which makes the item a 1:1 copy. An empty
    // source stands for the whole picture; a test passing a part must pass a matching w and h to
    // stay 1:1.
    DrawList frameWith(SDL_Color mod, float w = 20, float h = 10, SDL_Rect source = {}) const {
        DrawList list;
        list.addCopy(picture, SDL_FRect{7, 9, w, h}, mod, windowW, windowH, false, source);
        return list;
    }

    // What the window shows after drawing `item` over grey, from `texture`
    // with the item's modulation or, from a copy, without.
    std::vector<Uint8> drawn(const DrawItem& item, SDL_Texture* copy) {
        SDL_Renderer* renderer = window->renderer();
        SDL_SetRenderDrawColor(renderer, 90, 90, 90, 255);
        SDL_RenderClear(renderer);
        if (copy) {
            // The whole copy is drawn, even for an item that shows only part of its picture: the
            // copy holds just that part, with the modulation already in it.
            SDL_RenderCopyF(renderer, copy, nullptr, &item.dest);
        } else {
            SDL_SetTextureColorMod(item.texture, item.mod.r, item.mod.g, item.mod.b);
            SDL_SetTextureAlphaMod(item.texture, item.mod.a);
            SDL_RenderCopyF(renderer, item.texture, item.source.w > 0 ? &item.source : nullptr, &item.dest);
            // Modulation is state of the texture, which all draws of a test share. Left set, it
            // would leak into whatever draws the picture next.
            SDL_SetTextureColorMod(item.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(item.texture, 255);
        }
        return window->grab().rgba;
    }

    std::unique_ptr<testing::OffscreenWindow> window;
    TextureSerials serials;
    SerialTexture picture;
    // Filled by prepare with the indices of items whose drawing changed. One vector serves
    // successive calls, so a call with nothing new has to leave it empty even if the last one put
    // an index in it.
    std::vector<std::size_t> fresh;
};

int largestDifference(const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
    // Frames of different sizes count as 255 apart, so a failed grab cannot pass as equal. Every
    // fourth byte, the alpha, is left out: (10, 20, 30, 255) against (12, 20, 27, 0) gives 3.
    int most = a.size() == b.size() ? 0 : 255;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (i % 4 != 3) most = std::max(most, std::abs(a[i] - b[i]));
    return most;
}

TEST_F(ModulatedCopiesTest, ASteadyModulationIsDrawnFromACopyFromTheSecondFrameOn) {
    ModulatedCopies copies(window->renderer(), 1 << 20);
    const DrawList frame = frameWith(SDL_Color{255, 180, 60, 140});
    copies.prepare(frame, fresh);
    EXPECT_TRUE(fresh.empty());
    EXPECT_EQ(copies.find(frame.items()[0]), nullptr) << "a look seen once may be passing";
    copies.prepare(frame, fresh);
    EXPECT_EQ(fresh, std::vector<std::size_t>{0}) << "the item now drawn otherwise";
    ASSERT_NE(copies.find(frame.items()[0]), nullptr);
    // One copy of 20 x 10 pixels at 4 bytes each, 800 bytes, far below the budget of 1 << 20.
    EXPECT_EQ(copies.bytes(), 20u * 10 * 4);
    copies.prepare(frame, fresh);
    EXPECT_TRUE(fresh.empty()) << "made once";
}

TEST_F(ModulatedCopiesTest, TheCopyGivesWhatModulatedBlendingGives) {
    const struct {
        const char* name;
        SDL_Color mod;
        SDL_Rect source;
    } looks[] = {
        {"alpha", {255, 255, 255, 128}, {}},
        {"colour", {0, 0, 0, 255}, {}},
        {"both", {255, 247, 224, 200}, {}},
        {"partOfIt", {120, 255, 255, 90}, {4, 2, 12, 6}},
    };
    for (const auto& look : looks) {
        // A new set for each look, so the two prepare calls below are the first and second frame
        // of that look alone.
        ModulatedCopies copies(window->renderer(), 1 << 20);
        const DrawList frame =
            look.source.w > 0 ? frameWith(look.mod, 12, 6, look.source) : frameWith(look.mod);
        copies.prepare(frame, fresh);
        copies.prepare(frame, fresh);
        SDL_Texture* copy = copies.find(frame.items()[0]);
        ASSERT_NE(copy, nullptr) << look.name;
        const std::vector<Uint8> modulated = drawn(frame.items()[0], nullptr);
        const std::vector<Uint8> fromCopy = drawn(frame.items()[0], copy);
        EXPECT_LE(largestDifference(modulated, fromCopy), 3) << look.name;
        DrawItem unmodulated = frame.items()[0];
        unmodulated.mod = SDL_Color{255, 255, 255, 255};
        // Guards the comparison above: were the modulation too weak to see, an untouched copy
        // would pass it too. For "both", the rightmost column has red 230 and alpha 231, which
        // gives about 217 over the grey unmodulated and about 189 modulated.
        EXPECT_GT(largestDifference(drawn(unmodulated, nullptr), fromCopy), 20) << look.name << ": not modulated";
    }
}

TEST_F(ModulatedCopiesTest, NoCopyForPlainStretchedPassingOrTooLargeLooks) {
    ModulatedCopies copies(window->renderer(), 1 << 20);
    const DrawList plain = frameWith(SDL_Color{255, 255, 255, 255});
    // The 20 x 10 source is named in full but drawn at 40 x 20, so the size alone rules a copy
    // out.
    const DrawList stretched = frameWith(SDL_Color{255, 255, 255, 128}, 40, 20, SDL_Rect{0, 0, 20, 10});
    for (int i = 0; i < 3; ++i) {
        copies.prepare(plain, fresh);
        copies.prepare(stretched, fresh);
        // Prepared twice running, so the stretched look does repeat in consecutive frames and
        // repetition alone must not earn it a copy.
        copies.prepare(stretched, fresh);
    }
    EXPECT_EQ(copies.find(plain.items()[0]), nullptr) << "unmodulated: SDL's fast blitter already";
    EXPECT_EQ(copies.find(stretched.items()[0]), nullptr) << "SDL stretches it: no 1:1 copy";
    // Alpha changing every frame, as a pulse: never the same look twice.
    for (int a = 100; a < 110; ++a) copies.prepare(frameWith(SDL_Color{255, 255, 255, Uint8(a)}), fresh);
    EXPECT_EQ(copies.bytes(), 0u);

    // A budget of 799 bytes, one short of the 800 the copy needs, tests the limit at its edge.
    ModulatedCopies small(window->renderer(), 20 * 10 * 4 - 1);
    const DrawList faded = frameWith(SDL_Color{255, 255, 255, 128});
    small.prepare(faded, fresh);
    small.prepare(faded, fresh);
    EXPECT_EQ(small.find(faded.items()[0]), nullptr) << "over the budget";
}

TEST_F(ModulatedCopiesTest, ALookNoLongerShownIsLetGo) {
    ModulatedCopies copies(window->renderer(), 1 << 20);
    const DrawList faded = frameWith(SDL_Color{255, 255, 255, 128});
    copies.prepare(faded, fresh);
    copies.prepare(faded, fresh);
    ASSERT_GT(copies.bytes(), 0u);
    // The same picture stays on show, only unmodulated, so it is the look that has gone and not
    // the texture.
    const DrawList other = frameWith(SDL_Color{255, 255, 255, 255});
    // Stops as soon as the copy is gone. The test allows up to 120 frames without fixing the exact
    // one.
    for (int i = 0; i < 120 && copies.bytes() > 0; ++i) copies.prepare(other, fresh);
    EXPECT_EQ(copies.bytes(), 0u);
    EXPECT_EQ(copies.find(faded.items()[0]), nullptr);
}

}  // namespace
}  // namespace engine
