#include "engine/render/sdlRenderer.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/display/group.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/sprite.hpp"
#include "engine/display/text.hpp"
#include "engine/render/pngFile.hpp"

namespace engine {

namespace {

constexpr std::uint64_t sweepEveryFrames = 120;
constexpr int largestTextPixelSize = 512;

Uint8 channel(double fraction) {
    // Written as a negation so that NaN ends here too and never reaches lround(). A fraction of
    // 0.5 gives 127.5, rounded to 128.
    if (!(fraction > 0)) return 0;
    return static_cast<Uint8>(std::lround(std::min(fraction, 1.0) * 255));
}

SDL_Color colorOf(const Color& color, double alpha) {
    return SDL_Color{channel(color.r), channel(color.g), channel(color.b), channel(color.a * alpha)};
}

// Pixels per own unit along the more stretched axis.
double largestScale(const Affine& m) {
    // A scale of 2 by 3 gives sqrt(max(4, 9)) = 3, so detail chosen from the result is fine enough
    // for both axes.
    return std::sqrt(std::max(m.a * m.a + m.b * m.b, m.c * m.c + m.d * m.d));
}

WindowVertex vertexAt(const Affine& toPixels, Point p, double u, double v, SDL_Color color) {
    const Point q = toPixels.apply(p);
    return WindowVertex{q.x, q.y, u, v, double(color.r), double(color.g), double(color.b), double(color.a)};
}

// Arc segments for a radius of `pixels` window pixels: enough that the
// polygon stays within a fraction of a pixel of the true curve.
int segmentsFor(double pixels, int fewest, int most) {
    // The gap between a chord and its arc is about radius * angle² / 8. A radius of 100 pixels
    // gives 60 segments and a gap of about 0.14 pixel, and the square root keeps that gap the same
    // for other radii until a limit applies.
    const int wanted = static_cast<int>(std::ceil(std::sqrt(std::max(pixels, 0.0)) * 6));
    return std::clamp(wanted, fewest, most);
}

// The outline of a box with rounded corners, grown outwards by `grow`; the
// number of points depends only on radius and segments, so outlines grown by
// different amounts pair point by point into a stroke ring.
void roundedOutline(Rect box, double radius, int segmentsPerCorner, double grow, std::vector<Point>& out) {
    out.clear();
    if (radius <= 0) {
        // Positive values move the corners outwards. A negative one stops at half the shorter
        // side, so the edges meet in the middle instead of crossing: a 10 by 4 box grown by -5
        // uses -2.
        const double inset = std::max(grow, -std::min(box.w, box.h) / 2);
        out.push_back({box.x - inset, box.y - inset});
        out.push_back({box.x + box.w + inset, box.y - inset});
        out.push_back({box.x + box.w + inset, box.y + box.h + inset});
        out.push_back({box.x - inset, box.y + box.h + inset});
        return;
    }
    // The corner centres stay where they are and just the radius changes. At radius 4 and grow -6
    // the radius becomes 0 and a corner's points coincide, but all of them are still emitted, so
    // the two outlines of a ring keep equal counts.
    const double r = std::max(radius + grow, 0.0);
    const Point centres[4] = {{box.x + radius, box.y + radius},
                              {box.x + box.w - radius, box.y + radius},
                              {box.x + box.w - radius, box.y + box.h - radius},
                              {box.x + radius, box.y + box.h - radius}};
    // y points down: 180..270 degrees is the top-left quarter, and so on clockwise.
    for (int corner = 0; corner < 4; ++corner) {
        const double from = M_PI * (1 + corner * 0.5);
        // Both ends of the quarter are included; the straight sides arise between one corner's
        // last point and the next corner's first.
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            const double angle = from + (M_PI / 2) * i / segmentsPerCorner;
            out.push_back({centres[corner].x + r * std::cos(angle), centres[corner].y + r * std::sin(angle)});
        }
    }
}

// The first point is not repeated at the end. The fan in convexPolygon() and the wrap-around in
// outlineRing() close the shape.
void circleOutline(Point centre, double radius, int segments, std::vector<Point>& out) {
    out.clear();
    for (int i = 0; i < segments; ++i) {
        const double angle = 2 * M_PI * i / segments;
        out.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
}

// The same place and size, upright (mirrored top to bottom when it was
// mirrored at all: a picture kept upright is alike either way).
Affine withoutTurn(const Affine& t) {
    const double xScale = std::hypot(t.a, t.b), yScale = std::hypot(t.c, t.d);
    return Affine{xScale, 0, 0, t.determinant() < 0 ? -yScale : yScale, t.tx, t.ty};
}

// The window pixels a box of w x h own units covers, along its own axes,
// where both are whole: a picture loaded at that size is then copied 1:1,
// each of its pixels one of the window's. At any other size it keeps its own
// and is stretched once, from it, as it always was: loaded at a size a
// fraction of a pixel off, it would be stretched twice and show softer.
PictureCache::Drawn drawnOver(const Affine& toPixels, double w, double h) {
    constexpr double wholeWithin = 1e-3;
    const double across = std::hypot(toPixels.a, toPixels.b) * std::abs(w);
    const double down = std::hypot(toPixels.c, toPixels.d) * std::abs(h);
    if (!(across < 1e6 && down < 1e6)) return {};
    const double wholeAcross = std::round(across), wholeDown = std::round(down);
    if (std::abs(across - wholeAcross) > wholeWithin || std::abs(down - wholeDown) > wholeWithin) return {};
    return PictureCache::Drawn{static_cast<int>(wholeAcross), static_cast<int>(wholeDown)};
}

Rect textureCoordinates(int textureW, int textureH, double scaleX, double scaleY, Rect source) {
    // A source without area stands for the whole texture. Otherwise the scale converts base
    // picture pixels to loaded ones: x 100 in a picture loaded at half size and 512 pixels wide
    // gives 100 * 0.5 / 512, about 0.098.
    if (source.w <= 0 || source.h <= 0 || textureW <= 0 || textureH <= 0) return Rect{0, 0, 1, 1};
    return Rect{source.x * scaleX / textureW, source.y * scaleY / textureH, source.w * scaleX / textureW,
                source.h * scaleY / textureH};
}

// Narrows a picture's box and texture coordinates to the part of it that
// shows; false when none of it does.
bool visiblePart(const PictureCache::Picture& picture, Rect& box, Rect& uv) {
    if (picture.width <= 0 || picture.height <= 0 || picture.visible.w <= 0 || picture.visible.h <= 0) return false;
    if (!(uv.w > 0 && uv.h > 0)) return true;
    const double u0 = std::max(uv.x, double(picture.visible.x) / picture.width);
    const double v0 = std::max(uv.y, double(picture.visible.y) / picture.height);
    const double u1 = std::min(uv.x + uv.w, double(picture.visible.x + picture.visible.w) / picture.width);
    const double v1 = std::min(uv.y + uv.h, double(picture.visible.y + picture.visible.h) / picture.height);
    if (!(u1 > u0 && v1 > v0)) return false;
    const double unitsPerU = box.w / uv.w, unitsPerV = box.h / uv.h;
    box = Rect{box.x + (u0 - uv.x) * unitsPerU, box.y + (v0 - uv.y) * unitsPerV, (u1 - u0) * unitsPerU,
               (v1 - v0) * unitsPerV};
    uv = Rect{u0, v0, u1 - u0, v1 - v0};
    return true;
}

// Turned copies may take two window-sized frames of memory, and at least
// 4 MB. Since copies are turned by our own code (BM_TurnPixels: 1 to
// 1.5 ns a pixel, against 4 for SDL's triangles, 9 faded) a copy let go
// costs little to make again: on the rosary praying (the TurnedCopyBudget benchmark) 4 MB draws
// 99 % of the turned pictures at 540 x 960 and 16 MB 99 % at 1080 x 1920
// from their own degree's copy, and eight times the memory buys under
// 0.05 ms a frame at either size. The 540 x 960 window needs the memory:
// the pictures turned by our own code are held as pixels beside their
// textures.
constexpr std::size_t turnedCopyFrames = 2;
constexpr std::size_t leastTurnedCopyBytes = 4u << 20;

std::size_t turnedCopyBytes(const Viewport& viewport) {
    const std::size_t frame = static_cast<std::size_t>(viewport.pixelWidth()) * viewport.pixelHeight() * 4;
    return std::max(leastTurnedCopyBytes, turnedCopyFrames * frame);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Viewport viewport, Assets& assets, TtfTextLayout& text, Log* log)
    : renderer_(renderer), viewport_(viewport), log_(log),
      quads_(quadPathFor(renderer, serials_, turnedCopyBytes(viewport))),
      pictures_(renderer, assets, serials_, log, [this](SDL_Texture* texture) { quads_->forget(texture); }),
      texts_(renderer, text, serials_, [this](SDL_Texture* texture) { quads_->forget(texture); }),
      partial_(renderer, isSoftwareRenderer(renderer)) {
    setViewport(viewport);
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::setViewport(const Viewport& viewport) {
    viewport_ = viewport;
    const double ppu = viewport_.pixelsPerUnit;
    contentToPixels_ = Affine{ppu, 0, 0, ppu, viewport_.toPixelX(0), viewport_.toPixelY(0)};
    partial_.setViewport(viewport_);
}

bool SdlRenderer::draw(const Group& root, Color background) {
    if (!renderer_) return false;
    ++frame_;
    list_.clear();
    clips_.clear();
    QuadFrame frame{list_, clips_, viewport_.pixelWidth(), viewport_.pixelHeight(), frame_};
    collecting_ = &frame;
    wantsAnotherFrame_ = false;
    drawObject(root, contentToPixels_, 1);
    collecting_ = nullptr;
    wantsAnotherFrame_ = wantsAnotherFrame_ || frame.wantsAnotherFrame;
    const std::size_t items = list_.size();
    const bool drawn = partial_.draw(list_, background);
    const PartialRedraw::Report& painted = partial_.report();
    report_ = DrawReport{items, painted.rectangles, painted.pixels, painted.snapshotItems, frame.turnedCopies,
                         frame.exactTurns};
    if (pictures_.afterFrame(frame_)) wantsAnotherFrame_ = true;  // a picture to load again at its new size
    if (frame_ % sweepEveryFrames == 0) {
        quads_->dropUnused(frame_);
        pictures_.dropUnused(frame_);
        texts_.dropUnused(frame_);
    }
    return drawn;
}

bool SdlRenderer::screenshot(const std::string& path) {
    if (!renderer_) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    if (!partial_.keepsPixels() && !partial_.repaintLast()) return false;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) return false;
    std::string why = "cannot read the frame back";
    const bool saved = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0 &&
                       savePngFile(shot, path, why);
    SDL_FreeSurface(shot);
    if (!saved && log_) log_->line("screenshot: cannot write " + path + ": " + why);
    return saved;
}

void SdlRenderer::drawObject(const DisplayObject& object, const Affine& parentToPixels, double parentAlpha) {
    if (!object.isVisible || object.isRemoved()) return;
    const double alpha = parentAlpha * std::clamp(object.alpha, 0.0, 1.0);
    if (!(alpha > 0)) return;
    Affine toPixels = parentToPixels * object.localTransform();
    if (object.keepsUpright) toPixels = withoutTurn(toPixels);
    // A collapsed (scale 0) or broken (NaN) transform shows nothing.
    const double det = toPixels.determinant();
    if (det == 0 || !std::isfinite(det) || !std::isfinite(toPixels.tx) || !std::isfinite(toPixels.ty)) return;
    switch (object.kind()) {
        case Kind::group: drawChildren(static_cast<const Group&>(object), toPixels, alpha); break;
        case Kind::image: drawImage(static_cast<const ImageObject&>(object), toPixels, alpha); break;
        case Kind::sprite: drawSprite(static_cast<const SpriteObject&>(object), toPixels, alpha); break;
        case Kind::rect: drawRect(static_cast<const RectShape&>(object), toPixels, alpha); break;
        case Kind::circle: drawCircle(static_cast<const CircleShape&>(object), toPixels, alpha); break;
        case Kind::text: drawText(static_cast<const TextObject&>(object), toPixels, alpha); break;
        case Kind::polygon: break;  // no polygon objects are drawn yet
    }
}

void SdlRenderer::drawChildren(const Group& group, const Affine& toPixels, double alpha) {
    const std::optional<Rect> window = group.maskRect();
    if (window) {
        if (!(window->w > 0 && window->h > 0)) return;
        clips_.push(toPixels.inverse(), *window);
    }
    for (const auto& child : group.children()) drawObject(*child, toPixels, alpha);
    if (window) clips_.pop();
}

void SdlRenderer::drawImage(const ImageObject& image, const Affine& toPixels, double alpha) {
    if (image.path.empty()) return;
    Rect box = image.localBounds();
    // A part of a picture is drawn from the whole file, on whole texels.
    const bool whole = !(image.source.w > 0 && image.source.h > 0);
    const PictureCache::Picture& picture = pictures_.find(
        image.path, frame_, whole ? drawnOver(toPixels, box.w, box.h) : PictureCache::Drawn{}, image.lifeToken());
    if (!picture.texture) return;
    Rect uv = textureCoordinates(picture.width, picture.height, picture.sourceScaleX, picture.sourceScaleY,
                                 image.source);
    if (!visiblePart(picture, box, uv)) return;
    texturedQuad(picture.texture, toPixels, box, uv, colorOf(image.fill, alpha));
}

void SdlRenderer::drawSprite(const SpriteObject& sprite, const Affine& toPixels, double alpha) {
    const ImageSheet& sheet = sprite.sheet();
    if (sheet.path.empty() || sheet.frameWidth <= 0 || sheet.frameHeight <= 0) return;
    Rect box = sprite.localBounds();
    PictureCache::Drawn drawn = drawnOver(toPixels, box.w, box.h);
    drawn.tileWidth = sheet.frameWidth;
    drawn.tileHeight = sheet.frameHeight;
    const PictureCache::Picture& picture = pictures_.find(sheet.path, frame_, drawn, sprite.lifeToken());
    if (!picture.texture) return;
    Rect uv = textureCoordinates(picture.width, picture.height, picture.sourceScaleX, picture.sourceScaleY,
                                 sheet.frameRect(sprite.sheetFrame()));
    if (!visiblePart(picture, box, uv)) return;
    texturedQuad(picture.texture, toPixels, box, uv, colorOf(sprite.fill, alpha));
}

void SdlRenderer::drawRect(const RectShape& rect, const Affine& toPixels, double alpha) {
    const Rect box = rect.localBounds();
    // Half the shorter side is the most two corners can share: a 100 by 40 box with radius 30 gets
    // 20.
    const double radius = std::clamp(rect.cornerRadius, 0.0, std::min(std::abs(box.w), std::abs(box.h)) / 2);
    // segmentsFor() counts for a full circle, of which each corner takes a quarter: 2 at least, 24
    // at most.
    const int segments = segmentsFor(radius * largestScale(toPixels), 8, 96) / 4;
    const SDL_Color fill = colorOf(rect.fill, alpha);
    if (fill.a > 0) {
        roundedOutline(box, radius, segments, 0, outlineA_);
        outlineFill(outlineA_, toPixels, fill);
    }
    const SDL_Color stroke = colorOf(rect.stroke, alpha);
    if (rect.strokeWidth > 0 && stroke.a > 0) {
        // The stroke straddles the edge: a width of 6 runs from 3 inside to 3 outside. It is drawn
        // after the fill, so its inner half covers the fill's rim.
        roundedOutline(box, radius, segments, -rect.strokeWidth / 2, outlineA_);
        roundedOutline(box, radius, segments, rect.strokeWidth / 2, outlineB_);
        outlineRing(outlineA_, outlineB_, toPixels, stroke);
    }
}

void SdlRenderer::drawCircle(const CircleShape& circle, const Affine& toPixels, double alpha) {
    const Rect box = circle.localBounds();
    const double radius = std::abs(circle.radius);
    const Point centre{box.x + box.w / 2, box.y + box.h / 2};
    const double outer = radius + std::max(circle.strokeWidth, 0.0) / 2;
    // Counted once from the outermost radius and used for all outlines, so that the inner and
    // outer points of the ring pair up.
    const int segments = segmentsFor(outer * largestScale(toPixels), 12, 160);
    const SDL_Color fill = colorOf(circle.fill, alpha);
    if (fill.a > 0) {
        circleOutline(centre, radius, segments, outlineA_);
        outlineFill(outlineA_, toPixels, fill);
    }
    const SDL_Color stroke = colorOf(circle.stroke, alpha);
    if (circle.strokeWidth > 0 && stroke.a > 0) {
        // With a radius of 5 and a stroke of 12 the inner radius would be -1; held at 0, the ring
        // closes into a disc.
        circleOutline(centre, std::max(radius - circle.strokeWidth / 2, 0.0), segments, outlineA_);
        circleOutline(centre, outer, segments, outlineB_);
        outlineRing(outlineA_, outlineB_, toPixels, stroke);
    }
}

void SdlRenderer::drawText(const TextObject& text, const Affine& toPixels, double alpha) {
    const SDL_Color color = colorOf(text.fill, alpha);
    const TextLayoutResult& layout = text.lines();
    if (color.a == 0 || layout.lines.empty() || !(text.size() > 0)) return;
    // Glyphs are rendered at their size on screen, for crisp text at any scale.
    const double wanted = std::round(text.size() * largestScale(toPixels));
    const int pixelSize = static_cast<int>(std::clamp(wanted, 1.0, double(largestTextPixelSize)));
    const TextCache::Rendered* rendered = &texts_.find(text, pixelSize, color, frame_);
    if (rendered->pixelSize <= 0) return;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Color tint = color;
    if (rendered->colour.r != white.r || rendered->colour.g != white.g || rendered->colour.b != white.b)
        tint = SDL_Color{255, 255, 255, color.a};  // the glyphs have their colour already
    if (rendered->pixelSize != pixelSize) wantsAnotherFrame_ = true;  // rendered again once the size settles
    const Rect box = text.localBounds();
    const double unitsPerPixel = text.size() / rendered->pixelSize;
    const std::size_t count = std::min(rendered->lines.size(), layout.lines.size());
    for (std::size_t i = 0; i < count; ++i) {
        const TextCache::Line& line = rendered->lines[i];
        if (!line.texture) continue;
        double w = line.width * unitsPerPixel;
        const double h = line.height * unitsPerPixel;
        // Hinting at small pixel sizes can widen a line a little; it never
        // leaves the box the layout gave it.
        if (layout.width > 0) w = std::min(w, layout.width);
        double x = box.x;
        if (text.align == TextAlign::center) x += (box.w - w) / 2;
        if (text.align == TextAlign::right) x += box.w - w;
        texturedQuad(line.texture, toPixels, Rect{x, box.y + static_cast<double>(i) * layout.lineHeight, w, h},
                     Rect{0, 0, 1, 1}, tint);
    }
}

void SdlRenderer::texturedQuad(SerialTexture texture, const Affine& toPixels, Rect box, Rect uv, SDL_Color color) {
    const double u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.w, v1 = uv.y + uv.h;
    const WindowVertex corners[4] = {
        vertexAt(toPixels, {box.x, box.y}, u0, v0, color),
        vertexAt(toPixels, {box.x + box.w, box.y}, u1, v0, color),
        vertexAt(toPixels, {box.x + box.w, box.y + box.h}, u1, v1, color),
        vertexAt(toPixels, {box.x, box.y + box.h}, u0, v1, color),
    };
    const bool picture = box.w > 0 && box.h > 0 && uv.w > 0 && uv.h > 0;
    const bool upright = toPixels.b == 0 && toPixels.c == 0;
    addPolygon(texture, corners, 4,
               !picture ? Polygon::Form::shape : upright ? Polygon::Form::upright : Polygon::Form::turned);
}

void SdlRenderer::outlineFill(const std::vector<Point>& outline, const Affine& toPixels, SDL_Color color) {
    polygon_.clear();
    for (Point p : outline) polygon_.push_back(vertexAt(toPixels, p, 0, 0, color));
    addPolygon({}, polygon_.data(), polygon_.size());
}

void SdlRenderer::outlineRing(const std::vector<Point>& inner, const std::vector<Point>& outer,
                              const Affine& toPixels, SDL_Color color) {
    const std::size_t n = std::min(inner.size(), outer.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t next = (i + 1) % n;
        const WindowVertex band[4] = {vertexAt(toPixels, inner[i], 0, 0, color), vertexAt(toPixels, outer[i], 0, 0, color),
                                vertexAt(toPixels, outer[next], 0, 0, color),
                                vertexAt(toPixels, inner[next], 0, 0, color)};
        addPolygon({}, band, 4);
    }
}

void SdlRenderer::addPolygon(SerialTexture texture, const WindowVertex* points, std::size_t count, Polygon::Form form) {
    quads_->add(Polygon{texture, points, count, form}, *collecting_);
}

}  // namespace engine
