#include "engine/runtime/window.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.hpp"
#include "engine/render/rendererChoice.hpp"

namespace engine {

namespace {
// Below this a phone screen's layout cannot be read any more.
constexpr int smallestWindowWidth = 240, smallestWindowHeight = 320;
}  // namespace

Window::Window(const WindowSpec& spec, const std::string& title, Log& log) {
    Uint32 flags = spec.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (spec.desktop) flags |= SDL_WINDOW_RESIZABLE;
    if (spec.desktop && spec.maximized) flags |= SDL_WINDOW_MAXIMIZED;
#ifdef __EMSCRIPTEN__
    // In a page the window is the canvas, sized by the page (the whole
    // viewport) at the screen's pixel density; SDL follows the page's
    // resizes and turns only for a resizable window.
    flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    const int x = spec.placed ? spec.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = spec.placed ? spec.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    window_ = SDL_CreateWindow(title.c_str(), x, y, spec.width, spec.height, flags);
    if (!window_) {
        log.line(std::string("window: ") + SDL_GetError());
        return;
    }
    normal_ = WindowGeometry{spec.width, spec.height, spec.placed, spec.x, spec.y, spec.maximized};
    if (spec.desktop) SDL_SetWindowMinimumSize(window_, smallestWindowWidth, smallestWindowHeight);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (spec.headless) {
        // No alpha channel, like a window's own surface, so blending gives
        // the same pixels a window would show.
        canvas_ = SDL_CreateRGBSurfaceWithFormat(0, spec.width, spec.height, 32, SDL_PIXELFORMAT_RGB888);
        if (canvas_) renderer_ = SDL_CreateSoftwareRenderer(canvas_);
    } else {
        renderer_ = createWindowRenderer(window_, spec.renderer, log);
    }
    if (!renderer_) log.line(std::string("renderer: ") + SDL_GetError());
    SDL_RendererInfo info;
    drawsIntoSurface_ = renderer_ && !canvas_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                        (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Window::~Window() {
    // The renderer goes first because it draws into the canvas or the window.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (canvas_) SDL_FreeSurface(canvas_);
    if (window_) SDL_DestroyWindow(window_);
}

void Window::setIcon(const std::string& pngPath) {
    if (!window_) return;
    if (SDL_Surface* icon = IMG_Load(pngPath.c_str())) {
        SDL_SetWindowIcon(window_, icon);
        // SDL keeps its own copy of the icon, so the surface can go. An image that fails to load
        // leaves the icon as it was.
        SDL_FreeSurface(icon);
    }
}

void Window::setTitle(const std::string& title) {
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

void Window::present(const std::vector<PixelRect>& changed) {
    // The canvas is the frame: there is nothing to show it on.
    if (!renderer_ || canvas_) return;
    // SDL's software renderer draws into the window's own surface, whose
    // pixels stay: only what changed goes to the display. Showing it all
    // had the X server copy 8 MB a frame at 1080 x 1920 for an angel.
    if (drawsIntoSurface_ && !changed.empty()) {
        rects_.clear();
        for (const PixelRect& rect : changed) rects_.push_back(SDL_Rect{rect.x, rect.y, rect.w, rect.h});
        SDL_RenderFlush(renderer_);
        if (SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size())) == 0) return;
    }
    SDL_RenderPresent(renderer_);
}

void Window::pixelSize(int& width, int& height) const {
    width = height = 0;
    if (canvas_) {
        width = canvas_->w;
        height = canvas_->h;
    } else if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) {
        if (window_) SDL_GetWindowSize(window_, &width, &height);
    }
}

bool Window::follow(const SDL_WindowEvent& event) {
    if (!window_ || event.windowID != SDL_GetWindowID(window_)) return false;
    switch (event.event) {
        case SDL_WINDOWEVENT_MOVED:
            noteNormalGeometry();
            return false;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            noteNormalGeometry();
            return true;
        default:
            return false;
    }
}

void Window::noteNormalGeometry() {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (fullscreen_ || (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED))) return;
    SDL_GetWindowSize(window_, &normal_.width, &normal_.height);
    SDL_GetWindowPosition(window_, &normal_.x, &normal_.y);
    // SDL tells where the drawing area is, but a window is placed by its
    // frame: remembered without the frame's title bar and border, a window
    // would open that much lower and further right at every start.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) {
        normal_.x -= left;
        normal_.y -= top;
    }
    normal_.placed = true;
}

void Window::toggleFullscreen() {
    if (!window_) return;
    // Asked for, not yet granted: the window manager's resizing on the way
    // there and back is not the size to remember.
    const Uint32 flags = SDL_GetWindowFlags(window_);
    fullscreen_ = !(flags & SDL_WINDOW_FULLSCREEN);
    // Full screen drops the maximised state; coming back, the window is
    // maximised again if it was, not left at its last normal size.
    if (fullscreen_) maximizedBeforeFullscreen_ = flags & SDL_WINDOW_MAXIMIZED;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullscreen_ && maximizedBeforeFullscreen_) SDL_MaximizeWindow(window_);
}

WindowGeometry Window::geometry() const {
    WindowGeometry geometry = normal_;
    if (window_) geometry.maximized = fullscreen_ ? maximizedBeforeFullscreen_
                                                  : (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
    return geometry;
}

void Window::desktopSize(int& width, int& height) {
    SDL_DisplayMode mode;
    // Display 0 is the one asked.
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        width = mode.w;
        height = mode.h;
    } else {
        width = height = 0;
    }
}

std::vector<PixelRect> Window::displayBounds() {
    std::vector<PixelRect> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect area;
        if (SDL_GetDisplayUsableBounds(i, &area) == 0 && area.w > 0 && area.h > 0)
            displays.push_back(PixelRect{area.x, area.y, area.w, area.h});
    }
    return displays;
}

}  // namespace engine
