// A frame is drawn only when something on screen changed, and then only
// where it changed. Whatever changes, by whatever means, must show: each
// case below changes one thing, and the renderer must both say it drew and
// end up with the very pixels of a renderer that draws every frame whole.
// Changes nobody can see must draw nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/display/assets.hpp"
#include "engine/display/group.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/sprite.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/text.hpp"
#include "engine/display/ttfTextLayout.hpp"
#include "engine/render/dirtyRegion.hpp"
#include "engine/render/letterbox.hpp"
#include "engine/render/sdlRenderer.hpp"
#include "renderFixtures.hpp"

namespace engine {
namespace {

const Color backdrop = Color::rgb255(77, 127, 159);

// What the headless run draws into: a surface of its own, no window.
class Canvas {
public:
    Canvas(int w, int h)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
        if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    ~Canvas() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    SDL_Renderer* renderer() const { return renderer_; }
    Uint32 rgbAt(int x, int y) const {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch)[x] &
               0xFFFFFF;
    }
    // A copy of the pixels, to compare with later.
    std::vector<Uint32> pixels() const {
        std::vector<Uint32> copy;
        for (int y = 0; y < surface_->h; ++y)
            for (int x = 0; x < surface_->w; ++x) copy.push_back(rgbAt(x, y));
        return copy;
    }
    // Pixels that differ from `before` outside the rectangles.
    int changedOutside(const std::vector<Uint32>& before, const std::vector<PixelRect>& rects) const {
        int count = 0;
        for (int y = 0; y < surface_->h; ++y)
            for (int x = 0; x < surface_->w; ++x) {
                const bool inside = std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) {
                    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
                });
                count += !inside && rgbAt(x, y) != before[static_cast<std::size_t>(y) * surface_->w + x];
            }
        return count;
    }
    // Pixels that differ from the other canvas's.
    int differingPixels(const Canvas& other) const {
        int count = 0;
        for (int y = 0; y < surface_->h; ++y) {
            const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
            const auto* b =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(other.surface_->pixels) + y * other.surface_->pitch);
            for (int x = 0; x < surface_->w; ++x) count += (a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF);
        }
        return count;
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

// The cases below reach into the fixture's objects, hence all public.
class DrawOnlyWhatChanged : public ::testing::Test {
public:
    DrawOnlyWhatChanged() {
        log.setEcho(false);
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        folder.writePng("assets/quarters.png", 40, 20, [](int x, int y) {
            return y < 10 ? (x < 20 ? SDL_Color{255, 0, 0, 255} : SDL_Color{0, 0, 255, 255})
                          : (x < 20 ? SDL_Color{0, 255, 0, 255} : SDL_Color{255, 255, 0, 255});
        });
        folder.writePng("assets/soft.png", 30, 30, [](int x, int y) {
            return SDL_Color{Uint8(x * 8), Uint8(y * 8), 200, Uint8(x * 8 + 15)};
        });
        // Clear but for a small square near one corner.
        folder.writePng("assets/corner.png", 80, 80, [](int x, int y) {
            const bool shows = x >= 8 && x < 20 && y >= 8 && y < 20;
            return shows ? SDL_Color{250, 200, Uint8(x * 10), 255} : SDL_Color{250, 200, 0, 0};
        });
        folder.writePng("assets/filled.png", 80, 80, [](int x, int y) {
            return SDL_Color{Uint8(x * 3), Uint8(y * 3), 90, 255};
        });
        folder.writePng("assets/sheet.png", 40, 10, [](int x, int) {
            return SDL_Color{Uint8(x < 10 ? 250 : 20), Uint8(x >= 10 && x < 20 ? 250 : 20),
                             Uint8(x >= 20 ? 250 : 20), 255};
        });
        viewport = Viewport{1080, 1920, 0.25};
        assets = std::make_unique<Assets>(folder.root(), viewport.pixelsPerUnit, log);
        text = std::make_unique<TtfTextLayout>(*assets, log);
        changing = std::make_unique<Canvas>(viewport.pixelWidth(), viewport.pixelHeight());
        whole = std::make_unique<Canvas>(viewport.pixelWidth(), viewport.pixelHeight());
        partial = std::make_unique<SdlRenderer>(changing->renderer(), viewport, *assets, *text, &log);
        reference = std::make_unique<SdlRenderer>(whole->renderer(), viewport, *assets, *text, &log);
        reference->setPartialRedraw(false);
        build();
    }
    ~DrawOnlyWhatChanged() override {
        partial.reset();
        reference.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A small screen of every kind of object, some nested and masked.
    void build() {
        Group& root = stage.root();
        layer = root.add<Group>();
        layer->x = 100;
        layer->y = 100;
        picture = layer->add<ImageObject>("assets/quarters.png", 160, 80);
        picture->x = 300;
        picture->y = 300;
        turned = layer->add<ImageObject>("assets/soft.png", 120, 120);
        turned->x = 650;
        turned->y = 320;
        turned->rotation = 33;
        box = root.add<RectShape>(300, 120);
        box->x = 540;
        box->y = 900;
        box->fill = Color{0.9, 0.8, 0.2, 1};
        ring = root.add<CircleShape>(70);
        ring->x = 250;
        ring->y = 1200;
        ring->fill = Color{0.2, 0.9, 0.4, 0.8};
        std::vector<SpriteSequence> sequences{{"all", 1, 4, {}, 400, 0}};
        sprite = root.add<SpriteObject>(ImageSheet{"assets/sheet.png", 10, 10, 4, 4}, sequences);
        sprite->x = 800;
        sprite->y = 1200;
        sprite->setWidth(100);
        sprite->setHeight(100);
        // Two lines of different widths: the alignment moves the shorter.
        label = root.add<TextObject>(*text, "Ave Maria\ngratia plena", "system", 80, 0, TextAlign::center);
        label->x = 540;
        label->y = 1500;
        masked = root.add<Group>();
        masked->setMask(Mask{300, 200, 0, 0});
        masked->x = 540;
        masked->y = 1750;
        inside = masked->add<ImageObject>("assets/quarters.png", 400, 200);
    }

    // Draws with both renderers; true when the changing one drew.
    bool frame(Color background = backdrop) {
        const bool drew = partial->draw(stage.root(), background);
        reference->draw(stage.root(), background);
        return drew;
    }

    testing::ScratchFolder folder;
    Log log;
    Viewport viewport;
    std::unique_ptr<Assets> assets;
    std::unique_ptr<TtfTextLayout> text;
    std::unique_ptr<Canvas> changing, whole;
    std::unique_ptr<SdlRenderer> partial, reference;
    Stage stage;
    Group* layer = nullptr;
    ImageObject* picture = nullptr;
    ImageObject* turned = nullptr;
    RectShape* box = nullptr;
    CircleShape* ring = nullptr;
    SpriteObject* sprite = nullptr;
    TextObject* label = nullptr;
    Group* masked = nullptr;
    ImageObject* inside = nullptr;

    void settle() {
        for (int i = 0; i < 4; ++i) frame();  // copies made, texts at their size
    }
};

struct Change {
    const char* name;
    std::function<void(DrawOnlyWhatChanged&)> apply;
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class Shows : public DrawOnlyWhatChanged, public ::testing::WithParamInterface<Change> {};

// A window shows again only the pixels the renderer says it changed: every
// pixel that changed must lie in them.
TEST_P(Shows, TheChangeIsDrawnAndGivesTheWholeFramesPixels) {
    settle();
    ASSERT_FALSE(frame()) << "nothing changed: nothing is drawn";
    const std::vector<Uint32> before = changing->pixels();
    GetParam().apply(*this);
    EXPECT_TRUE(frame()) << GetParam().name;
    EXPECT_EQ(changing->differingPixels(*whole), 0) << GetParam().name;
    EXPECT_FALSE(partial->changedPixels().empty());
    EXPECT_EQ(changing->changedOutside(before, partial->changedPixels()), 0) << GetParam().name;
    // And the frames after it, as copies come and texts settle.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(changing->differingPixels(*whole), 0) << GetParam().name << ", settled";
    EXPECT_FALSE(frame()) << GetParam().name << ": still again";
}

INSTANTIATE_TEST_SUITE_P(
    Properties, Shows,
    ::testing::Values(
        Change{"x", [](auto& t) { t.picture->x += 37; }}, Change{"y", [](auto& t) { t.picture->y -= 21; }},
        Change{"rotation", [](auto& t) { t.picture->rotation = 12; }},
        Change{"turnedFurther", [](auto& t) { t.turned->rotation += 5; }},
        Change{"xScale", [](auto& t) { t.picture->xScale = 1.3; }},
        Change{"mirrored", [](auto& t) { t.picture->xScale = -1; }},
        Change{"yScale", [](auto& t) { t.picture->yScale = 0.5; }},
        Change{"alpha", [](auto& t) { t.picture->alpha = 0.4; }},
        Change{"hidden", [](auto& t) { t.picture->isVisible = false; }},
        Change{"anchor", [](auto& t) { t.picture->anchorX = 0; }},
        Change{"size", [](auto& t) { t.picture->setWidth(200); }},
        Change{"picture", [](auto& t) { t.picture->path = "assets/soft.png"; }},
        Change{"source", [](auto& t) { t.picture->source = Rect{0, 0, 20, 10}; }},
        Change{"tint", [](auto& t) { t.picture->fill = Color{1, 0.5, 0.5, 1}; }},
        Change{"parentMoves", [](auto& t) { t.layer->x += 50; }},
        Change{"parentTurns", [](auto& t) { t.layer->rotation = 5; }},
        Change{"parentFades", [](auto& t) { t.layer->alpha = 0.5; }},
        Change{"toFront", [](auto& t) { t.picture->toFront(); t.turned->x = 400; }},
        Change{"toBack", [](auto& t) { t.turned->x = 350; t.turned->toBack(); }},
        Change{"removed", [](auto& t) { t.turned->removeSelf(); t.stage.collectGarbage(); }},
        Change{"added", [](auto& t) { t.layer->template add<RectShape>(50, 50)->x = 500; }},
        Change{"rectFill", [](auto& t) { t.box->fill = Color{0.1, 0.1, 0.9, 1}; }},
        Change{"rectCorners", [](auto& t) { t.box->cornerRadius = 30; }},
        Change{"rectStroke", [](auto& t) {
            t.box->strokeWidth = 8;
            t.box->stroke = Color{1, 1, 1, 1};
        }},
        Change{"rectHeight", [](auto& t) { t.box->setHeight(200); }},
        Change{"circleRadius", [](auto& t) { t.ring->radius = 90; }},
        Change{"spriteFrame", [](auto& t) { t.sprite->setFrame(3); }},
        Change{"spritePlays", [](auto& t) {
            t.sprite->play();
            t.sprite->advance(150);
        }},
        Change{"text", [](auto& t) { t.label->setText("Santa Maria"); }},
        Change{"textSize", [](auto& t) { t.label->setSize(60); }},
        Change{"textAlign", [](auto& t) { t.label->align = TextAlign::left; }},
        Change{"textColour", [](auto& t) { t.label->fill = Color{0, 0, 0, 1}; }},
        Change{"maskMoves", [](auto& t) { t.masked->maskX = 60; }},
        Change{"maskScales", [](auto& t) { t.masked->maskScaleY = 0.5; }},
        Change{"insideMask", [](auto& t) { t.inside->x = 90; }},
        Change{"maskRemoved", [](auto& t) { t.masked->clearMask(); }}),
    [](const auto& info) { return std::string(info.param.name); });

class Invisible : public DrawOnlyWhatChanged, public ::testing::WithParamInterface<Change> {};

TEST_P(Invisible, AChangeNobodyCanSeeDrawsNothing) {
    settle();
    GetParam().apply(*this);
    EXPECT_FALSE(frame()) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Unseen, Invisible,
    ::testing::Values(Change{"sameValue", [](auto& t) { t.picture->x = t.picture->x; }},
                      Change{"hiddenMoves", [](auto& t) {
                          t.picture->isVisible = false;
                          t.frame();
                          t.picture->x += 100;
                      }},
                      Change{"transparentMoves", [](auto& t) {
                          t.box->alpha = 0;
                          t.frame();
                          t.box->x += 100;
                      }},
                      // SDL puts a copy down on whole pixels: a quarter of a
                      // pixel further (a unit at this scale) is the same copy.
                      Change{"pictureMovesLessThanAPixel", [](auto& t) { t.picture->x += 1; }},
                      Change{"stretchedMovesLessThanAPixel", [](auto& t) { t.sprite->y += 1; }},
                      Change{"turnedMovesLessThanAPixel", [](auto& t) { t.turned->y += 1; }},
                      Change{"offScreenMoves", [](auto& t) {
                          t.ring->x = -5000;
                          t.frame();
                          t.ring->y += 100;
                      }},
                      Change{"sameText", [](auto& t) { t.label->setText("Ave Maria\ngratia plena"); }},
                      Change{"clippedTurnedMovesLessThanAPixel", [](auto& t) {
                          t.inside->rotation = 20;  // cut by the mask: drawn as triangles
                          t.settle();
                          t.inside->y += 0.2;
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

// A small picture turned to a degree it has no copy for yet is shown from the
// neighbouring degree's copy, and asks for one more frame, which shows it
// from its own.
TEST_F(DrawOnlyWhatChanged, ATurnByADegreeShowsOnTheNextFrameAtTheLatest) {
    settle();
    turned->rotation += 1;
    frame();
    EXPECT_TRUE(partial->wantsAnotherFrame());
    frame();
    EXPECT_EQ(changing->differingPixels(*whole), 0);
    EXPECT_FALSE(partial->wantsAnotherFrame());
    EXPECT_FALSE(frame());
}

TEST_F(DrawOnlyWhatChanged, ANewBackgroundOrARedrawAllDrawsEverything) {
    settle();
    EXPECT_TRUE(frame(Color::rgb255(10, 20, 30)));
    EXPECT_EQ(changing->differingPixels(*whole), 0);
    EXPECT_EQ(partial->lastDraw().rectangles, 1u);
    partial->redrawAll();
    EXPECT_TRUE(frame(Color::rgb255(10, 20, 30)));
    EXPECT_EQ(partial->lastDraw().pixels, static_cast<long long>(viewport.pixelWidth()) * viewport.pixelHeight());
    EXPECT_FALSE(frame(Color::rgb255(10, 20, 30)));
}

// A small change redraws a small part of the window, starting from the
// snapshot of what lies still beneath it.
TEST_F(DrawOnlyWhatChanged, ASmallChangeRedrawsLittle) {
    settle();
    for (int i = 0; i < 3; ++i) {
        label->fill = Color{0, 0, 0.1 * i, 1};
        frame();
    }
    const SdlRenderer::DrawReport& drawn = partial->lastDraw();
    EXPECT_GT(drawn.rectangles, 0u);
    EXPECT_LT(drawn.pixels, viewport.pixelWidth() * viewport.pixelHeight() / 5);
    EXPECT_GT(drawn.snapshotItems, 0u) << "the objects below the text are not drawn again";
    EXPECT_EQ(changing->differingPixels(*whole), 0);
}

// A picture is drawn as the part of it that shows: moving, it redraws
// around that part only, upright at its own size, stretched and turned
// alike, and gives the whole frame's pixels.
TEST_F(DrawOnlyWhatChanged, APictureMovingRedrawsWhereItShows) {
    const struct {
        const char* name;
        double size, rotation;
    } looks[] = {{"ownSize", 320, 0}, {"stretched", 480, 0}, {"turned", 320, 30}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.name);
        // Pixels drawn again for the move: the mostly clear picture, the full one.
        long long redrawn[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            ImageObject* moving = stage.root().add<ImageObject>(i == 0 ? "assets/corner.png" : "assets/filled.png",
                                                                look.size, look.size);
            moving->x = 300;
            moving->y = 600;
            moving->rotation = look.rotation;
            settle();
            moving->x += 200;
            ASSERT_TRUE(frame());
            redrawn[i] = partial->lastDraw().pixels;
            EXPECT_EQ(changing->differingPixels(*whole), 0);
            for (int settling = 0; settling < 3; ++settling) frame();  // the copies of the new place
            EXPECT_EQ(changing->differingPixels(*whole), 0);
            moving->removeSelf();
            stage.collectGarbage();
            settle();
        }
        EXPECT_LT(redrawn[0] * 2, redrawn[1]) << "the clear part is not drawn again";
    }
}

// A long thin picture turned across the window is drawn from its turned
// copy, whose box is mostly clear: moving, it redraws the tiles along its
// length, far fewer than its box holds, and gives the whole frame's pixels.
TEST_F(DrawOnlyWhatChanged, AThinTurnedPictureRedrawsAlongItsLengthNotItsBox) {
    ImageObject* bar = stage.root().add<ImageObject>("assets/filled.png", 760, 24);
    bar->x = 540;
    bar->y = 700;
    bar->rotation = 45;
    settle();
    bar->x += 8;  // two pixels
    ASSERT_TRUE(frame());
    EXPECT_EQ(changing->differingPixels(*whole), 0);
    EXPECT_GT(partial->lastDraw().turnedCopies, 0u) << "drawn from its copy";
    const double side = (760 + 24) * std::sqrt(0.5) * viewport.pixelsPerUnit;  // of its box, in pixels
    EXPECT_LT(static_cast<double>(partial->lastDraw().pixels), side * side * 0.75);
    for (int settling = 0; settling < 3; ++settling) frame();
    EXPECT_EQ(changing->differingPixels(*whole), 0);
    EXPECT_FALSE(frame());
}

// Turning on by a little each frame, a picture passes degrees it has no copy
// for and is turned for the frame at its exact angle: that too redraws
// along its length, not its box.
TEST_F(DrawOnlyWhatChanged, AThinPictureTurningOnRedrawsAlongItsLengthNotItsBox) {
    ImageObject* bar = stage.root().add<ImageObject>("assets/filled.png", 760, 24);
    bar->x = 540;
    bar->y = 700;
    bar->rotation = 45;
    settle();
    const double side = (760 + 24) * std::sqrt(0.5) * viewport.pixelsPerUnit;  // of its box, in pixels
    int exact = 0;
    for (int i = 0; i < 6; ++i) {
        bar->rotation += 1.7;
        ASSERT_TRUE(frame());
        EXPECT_EQ(changing->differingPixels(*whole), 0) << i;
        if (partial->lastDraw().exactTurns == 0) continue;
        ++exact;
        EXPECT_LT(static_cast<double>(partial->lastDraw().pixels), side * side * 0.75) << i;
    }
    EXPECT_GT(exact, 0) << "some turns were made for the frame";
}

// A stretched picture half hidden by its mask is drawn as the part of its
// stretched copy inside the mask: a change over a corner of it draws that
// corner again, not the whole picture.
TEST_F(DrawOnlyWhatChanged, AChangeOverAMaskedPictureRedrawsOnlyAroundIt) {
    RectShape* dot = stage.root().add<RectShape>(8, 8);
    dot->x = 408;  // 2 x 2 pixels within one tile, over the masked picture
    dot->y = 1684;
    dot->fill = Color{1, 1, 1, 1};
    settle();
    dot->fill = Color{0, 0, 0, 1};
    ASSERT_TRUE(frame());
    EXPECT_EQ(changing->differingPixels(*whole), 0);
    EXPECT_LE(partial->lastDraw().pixels, DirtyRegion::tileSize * DirtyRegion::tileSize);
    EXPECT_FALSE(frame());
}

// The window took another shape (resized, maximised, full screen): the scene
// is letterboxed into it with black bars. The new letterbox is drawn whole,
// and a later change that reaches over a bar puts nothing of the scene there.
TEST_F(DrawOnlyWhatChanged, ANewLetterboxDrawsTheBarsAndTheSceneAnew) {
    settle();
    const Viewport boxed = letterbox(ScreenSize{1440, 1920}, viewport.pixelWidth(), viewport.pixelHeight());
    ASSERT_GE(boxed.barY(), 50) << "bars above and below";
    partial->setViewport(boxed);
    reference->setViewport(boxed);
    EXPECT_TRUE(frame());
    EXPECT_EQ(partial->lastDraw().pixels, static_cast<long long>(viewport.pixelWidth()) * viewport.pixelHeight());
    EXPECT_EQ(changing->differingPixels(*whole), 0);
    for (int i = 0; i < 4; ++i) {
        box->y = 40 - 30 * i;  // up over the top bar, redrawn from the snapshot
        frame();
        EXPECT_EQ(changing->differingPixels(*whole), 0) << i;
    }
    EXPECT_GT(partial->lastDraw().snapshotItems, 0u);
    EXPECT_LT(partial->lastDraw().pixels, viewport.pixelWidth() * viewport.pixelHeight() / 4);
    const int x = static_cast<int>(boxed.toPixelX(box->x)), barRow = static_cast<int>(boxed.barY()) - 2;
    EXPECT_EQ(changing->rgbAt(x, barRow), 0u) << "the bar stays black under the box";
    EXPECT_NE(changing->rgbAt(x, barRow + 4), 0u) << "the box shows on the screen";
    EXPECT_FALSE(frame());
}

}  // namespace
}  // namespace engine
