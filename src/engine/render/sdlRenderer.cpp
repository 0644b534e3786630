#include "engine/render/sdlRenderer.hpp"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/display/assets.hpp"
#include "engine/display/group.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/sprite.hpp"
#include "engine/display/text.hpp"
#include "engine/display/ttfTextLayout.hpp"
#include "engine/render/frameChanges.hpp"
#include "engine/render/softwareQuads.hpp"

namespace engine {

namespace {

// Pictures not drawn for this long give their texture back (30 s at 60 fps);
// texts sooner, as they are cheap to render again and change often.
constexpr std::uint64_t keepUnusedPictureFrames = 1800;
constexpr std::uint64_t keepUnusedTextFrames = 600;
constexpr std::uint64_t sweepEveryFrames = 120;
constexpr int largestTextPixelSize = 512;
// While a text's on-screen size animates, its glyphs are rendered again only
// when the size is this far off or has settled, not on every frame.
constexpr double textSizeTolerance = 0.1;

using Vertex = SdlRenderer::Vertex;

Uint8 channel(double fraction) {
    if (!(fraction > 0)) return 0;
    return static_cast<Uint8>(std::lround(std::min(fraction, 1.0) * 255));
}

SDL_Color colorOf(const Color& color, double alpha) {
    return SDL_Color{channel(color.r), channel(color.g), channel(color.b), channel(color.a * alpha)};
}

// Pixels per own unit along the more stretched axis.
double largestScale(const Affine& m) {
    return std::sqrt(std::max(m.a * m.a + m.b * m.b, m.c * m.c + m.d * m.d));
}

Vertex vertexAt(const Affine& toPixels, Point p, double u, double v, SDL_Color color) {
    const Point q = toPixels.apply(p);
    return Vertex{q.x, q.y, u, v, double(color.r), double(color.g), double(color.b), double(color.a)};
}

Vertex between(const Vertex& a, const Vertex& b, double t) {
    auto mix = [t](double from, double to) { return from + (to - from) * t; };
    return Vertex{mix(a.x, b.x), mix(a.y, b.y), mix(a.u, b.u), mix(a.v, b.v),
                  mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

// How far inside one edge of the window a pixel lies (negative: outside).
double insideEdge(const Affine& pixelsToGroup, const Rect& window, int edge, const Vertex& vertex) {
    const Point q = pixelsToGroup.apply({vertex.x, vertex.y});
    switch (edge) {
        case 0: return q.x - window.x;
        case 1: return window.x + window.w - q.x;
        case 2: return q.y - window.y;
        default: return window.y + window.h - q.y;
    }
}

SDL_Vertex toSdl(const Vertex& v) {
    auto byte = [](double value) { return static_cast<Uint8>(std::clamp(std::lround(value), 0L, 255L)); };
    return SDL_Vertex{{static_cast<float>(v.x), static_cast<float>(v.y)},
                      {byte(v.r), byte(v.g), byte(v.b), byte(v.a)},
                      {static_cast<float>(v.u), static_cast<float>(v.v)}};
}

// "assets/x@640.png" -> "assets/x.png": the picture whose pixels source
// rectangles are measured in.
std::string basePictureOf(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    const std::size_t at = path.find_last_of('@');
    if (at == std::string::npos || dot == std::string::npos || at > dot || at + 1 == dot) return path;
    for (std::size_t i = at + 1; i < dot; ++i)
        if (!std::isdigit(static_cast<unsigned char>(path[i]))) return path;
    return path.substr(0, at) + path.substr(dot);
}

// Arc segments for a radius of `pixels` window pixels: enough that the
// polygon stays within a fraction of a pixel of the true curve.
int segmentsFor(double pixels, int fewest, int most) {
    const int wanted = static_cast<int>(std::ceil(std::sqrt(std::max(pixels, 0.0)) * 6));
    return std::clamp(wanted, fewest, most);
}

// The outline of a box with rounded corners, grown outwards by `grow`; the
// number of points depends only on radius and segments, so outlines grown by
// different amounts pair point by point into a stroke ring.
void roundedOutline(Rect box, double radius, int segmentsPerCorner, double grow, std::vector<Point>& out) {
    out.clear();
    if (radius <= 0) {
        const double inset = std::max(grow, -std::min(box.w, box.h) / 2);
        out.push_back({box.x - inset, box.y - inset});
        out.push_back({box.x + box.w + inset, box.y - inset});
        out.push_back({box.x + box.w + inset, box.y + box.h + inset});
        out.push_back({box.x - inset, box.y + box.h + inset});
        return;
    }
    const double r = std::max(radius + grow, 0.0);
    const Point centres[4] = {{box.x + radius, box.y + radius},
                              {box.x + box.w - radius, box.y + radius},
                              {box.x + box.w - radius, box.y + box.h - radius},
                              {box.x + radius, box.y + box.h - radius}};
    // y points down: 180..270 degrees is the top-left quarter, and so on clockwise.
    for (int corner = 0; corner < 4; ++corner) {
        const double from = M_PI * (1 + corner * 0.5);
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            const double angle = from + (M_PI / 2) * i / segmentsPerCorner;
            out.push_back({centres[corner].x + r * std::cos(angle), centres[corner].y + r * std::sin(angle)});
        }
    }
}

void circleOutline(Point centre, double radius, int segments, std::vector<Point>& out) {
    out.clear();
    for (int i = 0; i < segments; ++i) {
        const double angle = 2 * M_PI * i / segments;
        out.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
}

Rect textureCoordinates(int textureW, int textureH, double scaleX, double scaleY, Rect source) {
    if (source.w <= 0 || source.h <= 0 || textureW <= 0 || textureH <= 0) return Rect{0, 0, 1, 1};
    return Rect{source.x * scaleX / textureW, source.y * scaleY / textureH, source.w * scaleX / textureW,
                source.h * scaleY / textureH};
}

bool sameObject(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

bool sameColour(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Turned copies may take this many window-sized frames of memory, and at
// least 64 MB: enough for every angle a swinging rosary's pictures take.
constexpr std::size_t turnedCopyFrames = 16;
constexpr std::size_t leastTurnedCopyBytes = 64u << 20;

std::size_t turnedCopyBytes(const Viewport& viewport) {
    const std::size_t frame = static_cast<std::size_t>(viewport.pixelWidth()) * viewport.pixelHeight() * 4;
    return std::max(leastTurnedCopyBytes, turnedCopyFrames * frame);
}

// The snapshot is rebuilt when the bottom items it holds changed and the
// new run has held still over this many drawn frames, and grown when a
// longer run has held still over the longer span (5 s: growing it costs a
// whole frame, and the prayer text that would join it moves every few
// seconds).
constexpr std::size_t steadyFrames = 2;
constexpr std::size_t longSteadyFrames = 300;

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Viewport viewport, Assets& assets, TtfTextLayout& text, Log* log)
    : renderer_(renderer), viewport_(viewport), assets_(assets), text_(text), log_(log),
      scaledCopies_(renderer, serials_), turnedCopies_(renderer, serials_, turnedCopyBytes(viewport)) {
    SDL_RendererInfo info;
    software_ = renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    setViewport(viewport);
}

void SdlRenderer::setViewport(const Viewport& viewport) {
    viewport_ = viewport;
    const double ppu = viewport_.pixelsPerUnit;
    contentToPixels_ = Affine{ppu, 0, 0, ppu, viewport_.toPixelX(0), viewport_.toPixelY(0)};
    // Another window size or letterbox: the pixels on screen and in the
    // snapshot belong to the old one, bars included.
    redrawAll_ = true;
    snapshotItems_ = 0;
}

SDL_Rect SdlRenderer::screenPixels() const {
    const int x = static_cast<int>(std::lround(viewport_.barX()));
    const int y = static_cast<int>(std::lround(viewport_.barY()));
    return SDL_Rect{x, y, viewport_.pixelWidth() - 2 * x, viewport_.pixelHeight() - 2 * y};
}

SdlRenderer::~SdlRenderer() {
    for (auto& [path, entry] : textures_) destroyTexture(entry.texture);
    for (auto& [object, entry] : texts_)
        for (LineTexture& line : entry.lines) destroyTexture(line.texture);
    if (snapshot_) SDL_DestroyTexture(snapshot_);
}

void SdlRenderer::destroyTexture(SerialTexture texture) {
    if (!texture) return;
    scaledCopies_.forget(texture.texture);
    turnedCopies_.forget(texture.texture);
    SDL_DestroyTexture(texture.texture);
}

bool SdlRenderer::draw(const Group& root, Color background) {
    if (!renderer_) return false;
    ++frame_;
    collect(root);
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
    dirty_.reset(outputW, outputH);
    FrameChanges changes;
    if (redrawAll_ || !partial_ || !sameColour(background, drawnBackground_)) {
        dirty_.addWhole();
        changes.any = true;
    } else {
        changes = findChanges(list_, drawn_, dirty_);
    }
    report_ = DrawReport{list_.size(), 0, 0, 0, turnedInFrame_};
    if (changes.any) {
        std::vector<SDL_Rect> rects;
        bool fromSnapshot = false;
        if (software_ && partial_) {
            fromSnapshot = updateSnapshot(changes.unchangedPrefix, background, outputW, outputH);
            rects = dirty_.rectangles(list_);
            if (rects.size() == 1 && rects[0].w == outputW && rects[0].h == outputH) rects.clear();
        }
        if (rects.empty()) rects.push_back(SDL_Rect{0, 0, outputW, outputH});
        paint(rects, background, fromSnapshot);
    }
    redrawAll_ = false;
    drawnBackground_ = background;
    list_.swap(drawn_);
    if (frame_ % sweepEveryFrames == 0) dropUnused();
    return changes.any;
}

void SdlRenderer::collect(const Group& root) {
    list_.clear();
    clips_.clear();
    wantsAnotherFrame_ = false;
    turnedInFrame_ = 0;
    drawObject(root, contentToPixels_, 1);
}

// `rects` is never empty: the whole window is one rectangle.
void SdlRenderer::paint(const std::vector<SDL_Rect>& rects, Color background, bool fromSnapshot) {
    const std::size_t from = fromSnapshot ? snapshotItems_ : 0;
    const SDL_Rect screen = screenPixels();
    for (const SDL_Rect& rect : rects) {
        SDL_RenderSetClipRect(renderer_, &rect);
        if (fromSnapshot)
            SDL_RenderCopy(renderer_, snapshot_, &rect, &rect);
        else
            paintBackground(rect, background);
        report_.pixels += static_cast<long long>(rect.w) * rect.h;
        // Nothing of the scene is drawn on the bars.
        SDL_Rect onScreen;
        if (!SDL_IntersectRect(&rect, &screen, &onScreen)) continue;
        SDL_RenderSetClipRect(renderer_, &onScreen);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        paintItems(from, list_.size(), &onScreen);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    report_.rectangles = rects.size();
    report_.snapshotItems = from;
}

void SdlRenderer::paintItems(std::size_t from, std::size_t to, const SDL_Rect* clip) {
    batchTexture_ = nullptr;
    const std::vector<DrawItem>& items = list_.items();
    for (std::size_t i = from; i < to && i < items.size(); ++i)
        if (!clip || overlaps(items[i].bounds, *clip)) emit(items[i]);
    flush();
}

void SdlRenderer::emit(const DrawItem& item) {
    if (item.op == DrawItem::Op::copy) {
        flush();
        SDL_SetTextureColorMod(item.texture, item.mod.r, item.mod.g, item.mod.b);
        SDL_SetTextureAlphaMod(item.texture, item.mod.a);
        const SDL_Rect* source = item.source.w > 0 ? &item.source : nullptr;
        if (source || item.flip != SDL_FLIP_NONE)
            SDL_RenderCopyExF(renderer_, item.texture, source, &item.dest, 0, nullptr, item.flip);
        else
            SDL_RenderCopyF(renderer_, item.texture, nullptr, &item.dest);
        // The picture may be drawn as triangles too, which its modulation
        // would tint.
        SDL_SetTextureColorMod(item.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(item.texture, 255);
        return;
    }
    useTexture(item.texture);
    const int first = static_cast<int>(batchVertices_.size());
    const SDL_Vertex* vertices = list_.vertices(item);
    batchVertices_.insert(batchVertices_.end(), vertices, vertices + item.vertexCount);
    for (int i = 1; i + 1 < static_cast<int>(item.vertexCount); ++i) {
        batchIndices_.push_back(first);
        batchIndices_.push_back(first + i);
        batchIndices_.push_back(first + i + 1);
    }
}

// The bottom of the frame that stopped changing is drawn once into the
// snapshot; from then on a changed rectangle starts as a plain copy of it.
// True when the snapshot holds the bottom of this frame.
bool SdlRenderer::updateSnapshot(std::size_t unchangedPrefix, Color background, int outputW, int outputH) {
    recentPrefixes_.push_back(unchangedPrefix);
    if (recentPrefixes_.size() > longSteadyFrames) recentPrefixes_.pop_front();
    auto steadyOver = [this](std::size_t frames) -> std::size_t {
        if (recentPrefixes_.size() < frames) return 0;
        return *std::min_element(recentPrefixes_.end() - static_cast<std::ptrdiff_t>(frames), recentPrefixes_.end());
    };
    std::size_t wanted = 0;
    if (!snapshotHolds(background))
        wanted = steadyOver(steadyFrames);
    else if (steadyOver(longSteadyFrames) > snapshotItems_)
        wanted = steadyOver(longSteadyFrames);
    else
        return true;
    snapshotItems_ = 0;
    if (wanted == 0) return false;

    int snapshotW = 0, snapshotH = 0;
    if (snapshot_ && (SDL_QueryTexture(snapshot_, nullptr, nullptr, &snapshotW, &snapshotH) != 0 ||
                      snapshotW != outputW || snapshotH != outputH)) {
        SDL_DestroyTexture(snapshot_);
        snapshot_ = nullptr;
    }
    if (!snapshot_) {
        snapshot_ = SDL_CreateTexture(renderer_, outputFormat(), SDL_TEXTUREACCESS_TARGET, outputW, outputH);
        if (!snapshot_) return false;
        SDL_SetTextureBlendMode(snapshot_, SDL_BLENDMODE_NONE);
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, snapshot_) != 0) return false;
    const SDL_Rect whole{0, 0, outputW, outputH}, screen = screenPixels();
    SDL_RenderSetClipRect(renderer_, nullptr);
    paintBackground(whole, background);
    SDL_RenderSetClipRect(renderer_, &screen);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    paintItems(0, wanted, &screen);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, target);
    snapshotList_.assignPrefix(list_, wanted);
    snapshotItems_ = wanted;
    snapshotBackground_ = background;
    return true;
}

void SdlRenderer::paintBackground(const SDL_Rect& area, Color background) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Rect screen = screenPixels();
    SDL_Rect onScreen;
    if (viewport_.hasBars()) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &area);
    }
    if (!SDL_IntersectRect(&area, &screen, &onScreen)) return;
    SDL_SetRenderDrawColor(renderer_, channel(background.r), channel(background.g), channel(background.b), 255);
    SDL_RenderFillRect(renderer_, &onScreen);
}

bool SdlRenderer::snapshotHolds(Color background) const {
    if (!snapshot_ || snapshotItems_ == 0 || snapshotItems_ > list_.size()) return false;
    if (!sameColour(background, snapshotBackground_)) return false;
    for (std::size_t i = 0; i < snapshotItems_; ++i)
        if (!list_.same(i, snapshotList_, i)) return false;
    return true;
}

// The format of what the renderer draws into, so that a snapshot blends and
// copies exactly as the frame itself does.
Uint32 SdlRenderer::outputFormat() const {
    if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
        if (SDL_Surface* surface = SDL_GetWindowSurface(window)) return surface->format->format;
    return SDL_PIXELFORMAT_RGB888;  // the headless canvas
}

bool SdlRenderer::screenshot(const std::string& path) {
    if (!renderer_) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    if (!software_) {
        if (frame_ == 0) return false;
        list_.swap(drawn_);
        paint({SDL_Rect{0, 0, w, h}}, drawnBackground_, false);
        list_.swap(drawn_);
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) return false;
    const bool saved = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0 &&
                       IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    if (!saved && log_) log_->line("screenshot: cannot write " + path + ": " + SDL_GetError());
    return saved;
}

void SdlRenderer::drawObject(const DisplayObject& object, const Affine& parentToPixels, double parentAlpha) {
    if (!object.isVisible || object.isRemoved()) return;
    const double alpha = parentAlpha * std::clamp(object.alpha, 0.0, 1.0);
    if (!(alpha > 0)) return;
    const Affine toPixels = parentToPixels * object.localTransform();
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
        clips_.push_back(ClipWindow{toPixels.inverse(), *window});
    }
    for (const auto& child : group.children()) drawObject(*child, toPixels, alpha);
    if (window) clips_.pop_back();
}

void SdlRenderer::drawImage(const ImageObject& image, const Affine& toPixels, double alpha) {
    if (image.path.empty()) return;
    const Texture& picture = texture(image.path);
    if (!picture.texture) return;
    const Rect uv = textureCoordinates(picture.width, picture.height, picture.sourceScaleX, picture.sourceScaleY,
                                       image.source);
    texturedQuad(picture.texture, toPixels, image.localBounds(), uv, colorOf(image.fill, alpha));
}

void SdlRenderer::drawSprite(const SpriteObject& sprite, const Affine& toPixels, double alpha) {
    const ImageSheet& sheet = sprite.sheet();
    if (sheet.path.empty() || sheet.frameWidth <= 0 || sheet.frameHeight <= 0) return;
    const Texture& picture = texture(sheet.path);
    if (!picture.texture) return;
    const Rect uv = textureCoordinates(picture.width, picture.height, picture.sourceScaleX, picture.sourceScaleY,
                                       sheet.frameRect(sprite.sheetFrame()));
    texturedQuad(picture.texture, toPixels, sprite.localBounds(), uv, colorOf(sprite.fill, alpha));
}

void SdlRenderer::drawRect(const RectShape& rect, const Affine& toPixels, double alpha) {
    const Rect box = rect.localBounds();
    const double radius = std::clamp(rect.cornerRadius, 0.0, std::min(std::abs(box.w), std::abs(box.h)) / 2);
    const int segments = segmentsFor(radius * largestScale(toPixels), 8, 96) / 4;
    const SDL_Color fill = colorOf(rect.fill, alpha);
    if (fill.a > 0) {
        roundedOutline(box, radius, segments, 0, outlineA_);
        outlineFill(outlineA_, toPixels, fill);
    }
    const SDL_Color stroke = colorOf(rect.stroke, alpha);
    if (rect.strokeWidth > 0 && stroke.a > 0) {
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
    const int segments = segmentsFor(outer * largestScale(toPixels), 12, 160);
    const SDL_Color fill = colorOf(circle.fill, alpha);
    if (fill.a > 0) {
        circleOutline(centre, radius, segments, outlineA_);
        outlineFill(outlineA_, toPixels, fill);
    }
    const SDL_Color stroke = colorOf(circle.stroke, alpha);
    if (circle.strokeWidth > 0 && stroke.a > 0) {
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
    const RenderedText* rendered = renderedText(text, pixelSize);
    if (!rendered || rendered->pixelSize <= 0) return;
    if (rendered->pixelSize != pixelSize) wantsAnotherFrame_ = true;  // rendered again once the size settles
    const Rect box = text.localBounds();
    const double unitsPerPixel = text.size() / rendered->pixelSize;
    const std::size_t count = std::min(rendered->lines.size(), layout.lines.size());
    for (std::size_t i = 0; i < count; ++i) {
        const LineTexture& line = rendered->lines[i];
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
                     Rect{0, 0, 1, 1}, color);
    }
}

void SdlRenderer::texturedQuad(SerialTexture texture, const Affine& toPixels, Rect box, Rect uv, SDL_Color color) {
    const double u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.w, v1 = uv.y + uv.h;
    const Vertex corners[4] = {
        vertexAt(toPixels, {box.x, box.y}, u0, v0, color),
        vertexAt(toPixels, {box.x + box.w, box.y}, u1, v0, color),
        vertexAt(toPixels, {box.x + box.w, box.y + box.h}, u1, v1, color),
        vertexAt(toPixels, {box.x, box.y + box.h}, u0, v1, color),
    };
    const bool upright = toPixels.b == 0 && toPixels.c == 0 && box.w > 0 && box.h > 0 && uv.w > 0 && uv.h > 0;
    if (upright && stretchedCopy(texture, corners)) return;
    const bool turned = !upright && box.w > 0 && box.h > 0 && uv.w > 0 && uv.h > 0;
    // Turned by a half turn (to within a thousandth of a pixel), a picture is
    // a flipped rectangle, copied as such.
    if (turned && software_ && clips_.empty() && copyUpright(texture, corners)) return;
    if (turned && turnedCopy(texture, corners)) return;
    convexPolygon(texture, corners, 4);
}

void SdlRenderer::outlineFill(const std::vector<Point>& outline, const Affine& toPixels, SDL_Color color) {
    polygon_.clear();
    for (Point p : outline) polygon_.push_back(vertexAt(toPixels, p, 0, 0, color));
    convexPolygon({}, polygon_.data(), polygon_.size());
}

void SdlRenderer::outlineRing(const std::vector<Point>& inner, const std::vector<Point>& outer,
                              const Affine& toPixels, SDL_Color color) {
    const std::size_t n = std::min(inner.size(), outer.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t next = (i + 1) % n;
        const Vertex band[4] = {vertexAt(toPixels, inner[i], 0, 0, color), vertexAt(toPixels, outer[i], 0, 0, color),
                                vertexAt(toPixels, outer[next], 0, 0, color),
                                vertexAt(toPixels, inner[next], 0, 0, color)};
        convexPolygon({}, band, 4);
    }
}

void SdlRenderer::convexPolygon(SerialTexture texture, const Vertex* points, std::size_t count) {
    if (count < 3) return;
    double minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (std::size_t i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].x);
        maxX = std::max(maxX, points[i].x);
        minY = std::min(minY, points[i].y);
        maxY = std::max(maxY, points[i].y);
    }
    if (maxX < 0 || maxY < 0 || minX > viewport_.pixelWidth() || minY > viewport_.pixelHeight()) return;
    if (software_ && texture && count == 4 && clips_.empty() && copyUpright(texture, points)) return;
    if (!clips_.empty()) {
        if (!clipToWindows(points, count)) return;
        points = clipIn_.data();
        count = clipIn_.size();
    }
    fan_.clear();
    for (std::size_t i = 0; i < count; ++i) fan_.push_back(toSdl(points[i]));
    if (software_ && texture && tooLargeForRasteriser(texture.texture, points, count) &&
        !startAsUprightCopy(fan_.data(), count)) {
        addInPieces(texture, std::vector<Vertex>(points, points + count), 0);
        return;
    }
    addFan(texture, count, false);
}

// fan_ holds the polygon's `count` vertices.
void SdlRenderer::addFan(SerialTexture texture, std::size_t count, bool piece) {
    keepTurnedQuadsAsTriangles(fan_.data(), count, static_cast<bool>(texture), piece);
    list_.addFan(texture, fan_.data(), count, viewport_.pixelWidth(), viewport_.pixelHeight());
}

// A large picture drawn as triangles overflows SDL's software rasteriser
// (see softwareQuads.hpp): the settings scroll's paper, clipped by its mask
// while it scrolls, does at 540 x 960 already. Such a polygon is drawn as the
// rectangle copy it may be, which never reaches the rasteriser, or else cut
// into pieces that fit, with room to spare.
bool SdlRenderer::tooLargeForRasteriser(SDL_Texture* texture, const Vertex* points, std::size_t count) const {
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return false;
    double texel = 0;
    for (std::size_t i = 0; i < count; ++i)
        texel = std::max({texel, std::abs(points[i].u) * w, std::abs(points[i].v) * h});
    for (std::size_t i = 1; i + 1 < count; ++i) {
        const double cross = (points[i].x - points[0].x) * (points[i + 1].y - points[0].y) -
                             (points[i].y - points[0].y) * (points[i + 1].x - points[0].x);
        if (engine::overflowsRasteriser(cross, texel)) return true;
    }
    return false;
}

// Halves across the longer side until each piece fits.
void SdlRenderer::addInPieces(SerialTexture texture, const std::vector<Vertex>& polygon, int depth) {
    if (polygon.size() < 3) return;
    if (depth >= 16 || !tooLargeForRasteriser(texture.texture, polygon.data(), polygon.size())) {
        fan_.clear();
        for (const Vertex& p : polygon) fan_.push_back(toSdl(p));
        addFan(texture, polygon.size(), true);
        return;
    }
    double minX = polygon[0].x, maxX = minX, minY = polygon[0].y, maxY = minY;
    for (const Vertex& p : polygon) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const bool acrossX = maxX - minX >= maxY - minY;
    const double middle = acrossX ? (minX + maxX) / 2 : (minY + maxY) / 2;
    auto side = [&](const Vertex& p) { return (acrossX ? p.x : p.y) - middle; };
    std::vector<Vertex> low, high;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& a = polygon[i];
        const Vertex& b = polygon[(i + 1) % polygon.size()];
        const double da = side(a), db = side(b);
        if (da <= 0) low.push_back(a);
        if (da >= 0) high.push_back(a);
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
            const Vertex cut = between(a, b, da / (da - db));
            low.push_back(cut);
            high.push_back(cut);
        }
    }
    addInPieces(texture, low, depth + 1);
    addInPieces(texture, high, depth + 1);
}

// SDL's software renderer draws an upright textured rectangle as a copy of
// the texture area under it, both rectangles cut down to whole pixels; the
// stretched copy is drawn 1:1 to the very same pixels. Mirrored rectangles
// it would rasterise as triangles; their copy is mirrored as well.
bool SdlRenderer::stretchedCopy(SerialTexture texture, const Vertex (&corners)[4]) {
    if (!software_ || !texture) return false;
    const SDL_Vertex first = toSdl(corners[0]), last = toSdl(corners[2]);
    const float left = std::min(first.position.x, last.position.x), top = std::min(first.position.y, last.position.y);
    const SDL_FRect place{left, top, std::max(first.position.x, last.position.x) - left,
                          std::max(first.position.y, last.position.y) - top};
    if (outsideWindow(place)) return true;  // wholly outside the window: nothing to draw
    if (!clips_.empty() && !insideWindows(corners, 4)) return false;
    int textureW = 0, textureH = 0;
    if (SDL_QueryTexture(texture.texture, nullptr, nullptr, &textureW, &textureH) != 0) return false;
    ScaledCopies::Look look{};
    look.area = SDL_Rect{static_cast<int>(first.tex_coord.x * textureW), static_cast<int>(first.tex_coord.y * textureH),
                         0, 0};
    look.area.w = static_cast<int>(last.tex_coord.x * textureW) - look.area.x;
    look.area.h = static_cast<int>(last.tex_coord.y * textureH) - look.area.y;
    look.width = static_cast<int>(place.w);
    look.height = static_cast<int>(place.h);
    const bool mirroredX = first.position.x > last.position.x, mirroredY = first.position.y > last.position.y;
    look.flip = static_cast<SDL_RendererFlip>((mirroredX ? SDL_FLIP_HORIZONTAL : 0) | (mirroredY ? SDL_FLIP_VERTICAL : 0));
    if (look.flip == SDL_FLIP_NONE && look.width == look.area.w && look.height == look.area.h)
        return false;  // SDL copies it 1:1 already
    const SerialTexture copy = scaledCopies_.find(texture.texture, look, frame_);
    if (!copy) return false;
    const SDL_FRect whole{place.x, place.y, static_cast<float>(look.width), static_cast<float>(look.height)};
    list_.addCopy(copy, whole, first.color, viewport_.pixelWidth(), viewport_.pixelHeight());
    return true;
}

// Turned copies are placed by their centre, rounded to a whole pixel.
bool SdlRenderer::turnedCopy(SerialTexture texture, const Vertex (&corners)[4]) {
    if (!software_ || !texture) return false;
    if (!clips_.empty() && !insideWindows(corners, 4)) return false;
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = toSdl(corners[i]);
    float minX = quad[0].position.x, maxX = minX, minY = quad[0].position.y, maxY = minY;
    for (const SDL_Vertex& corner : quad) {
        minX = std::min(minX, corner.position.x);
        maxX = std::max(maxX, corner.position.x);
        minY = std::min(minY, corner.position.y);
        maxY = std::max(maxY, corner.position.y);
    }
    if (outsideWindow(SDL_FRect{minX, minY, maxX - minX, maxY - minY})) return true;  // nothing to draw
    const TurnedCopies::Placed placed = turnedCopies_.find(texture.texture, quad, frame_);
    if (!placed.texture) return false;
    if (placed.borrowed) wantsAnotherFrame_ = true;  // to show the picture's own copy
    list_.addCopy(placed.texture, placed.dest, quad[0].color, viewport_.pixelWidth(), viewport_.pixelHeight());
    ++turnedInFrame_;
    return true;
}

bool SdlRenderer::outsideWindow(const SDL_FRect& place) const {
    return place.x + place.w < 0 || place.y + place.h < 0 || place.x > viewport_.pixelWidth() ||
           place.y > viewport_.pixelHeight();
}

// SDL's software renderer blits triangles in fixed point, which overflows
// for a big texture over a large part of the window: a picture of 1536 x 2340
// drawn mirrored across a third of the screen crashes it. An upright
// rectangle, mirrored or not, never needs triangles: it is copied, flipped
// as its texture coordinates say.
bool SdlRenderer::copyUpright(SerialTexture texture, const Vertex* corners) {
    constexpr double same = 1e-3;
    auto near = [](double a, double b) { return std::abs(a - b) < same; };
    for (int i = 0; i < 4; ++i) {
        const Vertex& a = corners[i];
        const Vertex& b = corners[(i + 1) % 4];
        const bool alongX = near(a.y, b.y) && near(a.v, b.v), alongY = near(a.x, b.x) && near(a.u, b.u);
        if (!(alongX || alongY) || a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) return false;
    }
    const Vertex* left = &corners[0];
    const Vertex* top = &corners[0];
    double right = corners[0].x, bottom = corners[0].y;
    for (int i = 1; i < 4; ++i) {
        if (corners[i].x < left->x) left = &corners[i];
        if (corners[i].y < top->y) top = &corners[i];
        right = std::max(right, corners[i].x);
        bottom = std::max(bottom, corners[i].y);
    }
    double uRight = left->u, vBottom = top->v;
    for (int i = 0; i < 4; ++i) {
        if (near(corners[i].x, right)) uRight = corners[i].u;
        if (near(corners[i].y, bottom)) vBottom = corners[i].v;
    }
    int textureW = 0, textureH = 0;
    if (SDL_QueryTexture(texture.texture, nullptr, nullptr, &textureW, &textureH) != 0) return false;
    const auto texel = [](double fraction, int size) { return static_cast<int>(std::lround(fraction * size)); };
    const int x0 = texel(std::min(left->u, uRight), textureW), x1 = texel(std::max(left->u, uRight), textureW);
    const int y0 = texel(std::min(top->v, vBottom), textureH), y1 = texel(std::max(top->v, vBottom), textureH);
    const SDL_Rect area{x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
    const SDL_FRect place{static_cast<float>(left->x), static_cast<float>(top->y),
                          static_cast<float>(right - left->x), static_cast<float>(bottom - top->y)};
    const int flip = (left->u > uRight ? SDL_FLIP_HORIZONTAL : 0) | (top->v > vBottom ? SDL_FLIP_VERTICAL : 0);
    list_.addCopy(texture, place, toSdl(corners[0]).color, viewport_.pixelWidth(), viewport_.pixelHeight(), area,
                  static_cast<SDL_RendererFlip>(flip));
    return true;
}

bool SdlRenderer::insideWindows(const Vertex* points, std::size_t count) const {
    for (const ClipWindow& clip : clips_)
        for (std::size_t i = 0; i < count; ++i)
            for (int edge = 0; edge < 4; ++edge)
                if (insideEdge(clip.pixelsToGroup, clip.window, edge, points[i]) < 0) return false;
    return true;
}

// Sutherland-Hodgman against each window's four edges in turn. The edges are
// straight lines in the window's own space, so clipping there keeps working
// when the masked group is rotated or scaled.
bool SdlRenderer::clipToWindows(const Vertex* points, std::size_t count) {
    clipIn_.assign(points, points + count);
    for (const ClipWindow& clip : clips_) {
        for (int edge = 0; edge < 4; ++edge) {
            clipOut_.clear();
            const std::size_t n = clipIn_.size();
            for (std::size_t i = 0; i < n; ++i) {
                const Vertex& a = clipIn_[i];
                const Vertex& b = clipIn_[(i + 1) % n];
                const double da = insideEdge(clip.pixelsToGroup, clip.window, edge, a);
                const double db = insideEdge(clip.pixelsToGroup, clip.window, edge, b);
                if (da >= 0) clipOut_.push_back(a);
                if ((da >= 0) != (db >= 0)) clipOut_.push_back(between(a, b, da / (da - db)));
            }
            std::swap(clipIn_, clipOut_);
            if (clipIn_.size() < 3) return false;
        }
    }
    return true;
}

void SdlRenderer::useTexture(SDL_Texture* texture) {
    if (texture == batchTexture_) return;
    flush();
    batchTexture_ = texture;
}

void SdlRenderer::flush() {
    if (!batchIndices_.empty())
        SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                           batchIndices_.data(), static_cast<int>(batchIndices_.size()));
    batchVertices_.clear();
    batchIndices_.clear();
}

SdlRenderer::Texture& SdlRenderer::texture(const std::string& path) {
    auto found = textures_.find(path);
    if (found == textures_.end()) {
        Texture entry;
        // The header is checked first: a picture claiming an impossible size
        // is never decoded.
        if (assets_.imageSize(path))
            entry.texture = serials_.name(IMG_LoadTexture(renderer_, assets_.fullPath(path).c_str()));
        if (SDL_Texture* loaded = entry.texture.texture) {
            SDL_QueryTexture(loaded, nullptr, nullptr, &entry.width, &entry.height);
            SDL_SetTextureBlendMode(loaded, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(loaded, SDL_ScaleModeLinear);
            const std::string base = basePictureOf(path);
            if (base != path)
                if (auto size = assets_.imageSize(base)) {
                    entry.sourceScaleX = double(entry.width) / size->width;
                    entry.sourceScaleY = double(entry.height) / size->height;
                }
        } else if (log_) {
            log_->once("render:picture:" + path, "render: cannot load picture " + path + ": " + IMG_GetError());
        }
        found = textures_.emplace(path, entry).first;
    }
    found->second.lastUsed = frame_;
    return found->second;
}

SdlRenderer::RenderedText* SdlRenderer::renderedText(const TextObject& text, int pixelSize) {
    auto [found, fresh] = texts_.try_emplace(&text);
    RenderedText& entry = found->second;
    const bool current = !fresh && sameObject(entry.life, text.lifeToken()) && entry.revision == text.revision();
    if (!current) {
        entry.life = text.lifeToken();
        entry.revision = text.revision();
        renderLines(entry, text, pixelSize);
    } else if (pixelSize != entry.pixelSize) {
        const bool farOff = std::abs(pixelSize - entry.pixelSize) > textSizeTolerance * pixelSize;
        const bool settled = pixelSize == entry.lastWantedPixelSize;
        if (farOff || settled) renderLines(entry, text, pixelSize);
    }
    entry.lastWantedPixelSize = pixelSize;
    entry.lastUsed = frame_;
    return &entry;
}

void SdlRenderer::renderLines(RenderedText& entry, const TextObject& text, int pixelSize) {
    for (LineTexture& line : entry.lines) destroyTexture(line.texture);
    entry.lines.clear();
    entry.pixelSize = pixelSize;
    TTF_Font* font = text_.font(text.font(), pixelSize);
    if (!font) return;  // no font file at all: the layout was estimated, nothing to draw
    // White glyphs, tinted by the vertex colour, so a colour change costs nothing.
    const SDL_Color white{255, 255, 255, 255};
    for (const TextLine& line : text.lines().lines) {
        LineTexture drawn;
        if (!line.text.empty())
            if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.text.c_str(), white)) {
                drawn.texture = serials_.name(SDL_CreateTextureFromSurface(renderer_, glyphs));
                drawn.width = glyphs->w;
                drawn.height = glyphs->h;
                SDL_FreeSurface(glyphs);
                if (SDL_Texture* made = drawn.texture.texture) {
                    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
                }
            }
        entry.lines.push_back(drawn);
    }
}

void SdlRenderer::dropUnused() {
    // A copy is worth keeping while its size is drawn; a few seconds unused
    // and it is probably an animation's passing size.
    scaledCopies_.dropUnusedSince(frame_ > sweepEveryFrames ? frame_ - sweepEveryFrames : 0);
    // Turned copies come back with the angles: kept as long as pictures.
    turnedCopies_.dropUnusedSince(frame_ > keepUnusedPictureFrames ? frame_ - keepUnusedPictureFrames : 0);
    for (auto it = textures_.begin(); it != textures_.end();) {
        Texture& entry = it->second;
        if (entry.texture && entry.lastUsed + keepUnusedPictureFrames < frame_) {
            destroyTexture(entry.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        RenderedText& entry = it->second;
        if (entry.life.expired() || entry.lastUsed + keepUnusedTextFrames < frame_) {
            for (LineTexture& line : entry.lines) destroyTexture(line.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
