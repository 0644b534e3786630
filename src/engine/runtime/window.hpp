#pragma once
// The SDL window and renderer of a real or headless (offscreen) run.
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Log;

class Window {
public:
    // headless: SDL's offscreen video and a software renderer that draws
    // straight into a surface of our own. A software renderer on the window
    // itself would present through the offscreen driver's GL window texture
    // (Mesa's llvmpipe): a third of the frame spent showing what nobody sees.
    Window(int pixelWidth, int pixelHeight, bool headless, const std::string& title, Log& log);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    void setIcon(const std::string& pngPath);
    void present();

    // Desktop size in pixels, for fitting a window; 0 when unknown.
    static void desktopSize(int& width, int& height);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* canvas_ = nullptr;  // headless only: what the renderer draws into
};

}  // namespace engine
