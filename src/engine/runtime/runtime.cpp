#include "engine/runtime/runtime.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/device/deviceSettings.hpp"
#include "engine/device/platformNames.hpp"
#include "engine/display/ttfTextLayout.hpp"
#include "engine/runtime/backendParts.hpp"
#include "engine/runtime/script.hpp"
#include "engine/runtime/window.hpp"

namespace engine {

namespace {
constexpr double frameMs = 1000.0 / 60.0;
// An idle window still runs a frame at least this often, so that nothing it
// cannot hear of (a device's own state) waits longer.
constexpr double longestIdleWaitMs = 1000;

// Window events after which the window's pixels are gone or stale. Every
// such event comes through here and makes the next frame draw all of it,
// so window code that resizes or re-creates the drawing surface needs
// nothing more.
bool losesPixels(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            return true;
        default:
            return false;
    }
}

double fitPixelsPerUnit(const RuntimeOptions& options, Video video) {
    if (options.pixelsPerUnit > 0) return options.pixelsPerUnit;
    if (video != Video::window) return 0.5;
    int desktopW = 0, desktopH = 0;
    Window::desktopSize(desktopW, desktopH);
    if (desktopW <= 0 || desktopH <= 0) return 0.45;
    return std::min(0.9 * desktopW / options.screenWidth, 0.9 * desktopH / options.screenHeight);
}

// A real window on a desktop: resizable, full screen, remembered.
bool isDesktopWindow(const RuntimeOptions& options, Video video) {
    if (video != Video::window) return false;
    return isDesktopPlatform(options.platform.empty() ? platformNameFromSdl(SDL_GetPlatform()) : options.platform);
}

// Without a display SDL settles on its offscreen driver, and the app would
// run on with a window nobody can see. Only someone who asked for that
// driver by name gets it.
std::string missingDisplay(const Window* window, const std::string& videoError) {
    std::string reason = videoError;
    if (reason.empty() && !(window && window->ok()))
        reason = *SDL_GetError() ? SDL_GetError() : "the window could not be made";
    if (reason.empty()) {
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        const bool invisible = driver == "offscreen" || driver == "dummy";
        if (!invisible || (asked && std::string(asked).find(driver) != std::string::npos)) return {};
        reason = "SDL found only its " + driver + " driver";
    }
    std::string message = "no display to open a window on (";
    message += reason;
    message += "); set DISPLAY, or run with --headless";
    return message;
}

double wallMs() { return SDL_GetPerformanceCounter() * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency()); }

DeviceSettings deviceSettingsFor(const RuntimeOptions& options, const Runtime& runtime, Log& log) {
    DeviceSettings settings;
    settings.insets = options.insets;
    settings.locale = options.locale;
    settings.platform = options.platform;
    if (!options.now.empty()) settings.startTime = parseLocalTime(options.now);
    // Reads the runtime's clock at each call, so the runtime must outlive whoever holds these
    // settings; the log is held by reference in the same way.
    settings.appClockMs = [&runtime] { return runtime.now(); };
    settings.logLine = [&log](std::string_view line) { log.line(line); };
    return settings;
}
}  // namespace

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)), backends_(chooseBackends(options_)) {
    log_.setEcho(options_.logToStdout);
    // The app's own run: no test reads the lines kept in memory.
    if (options_.endsProcess) log_.keepLines(0);
    if (!options_.logFile.empty() && !log_.setFile(options_.logFile))
        log_.line("log: cannot open " + options_.logFile + ": " + log_.fileError());
    if (!options_.now.empty() && !parseLocalTime(options_.now))
        log_.line("--now: cannot read \"" + options_.now + "\", using the real clock");

    const bool sdlVideo = backends_.video != Video::none;
    if (backends_.video == Video::offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    // Audio and haptics are opened by their own backends, which fall back
    // when they fail: SDL_Init gives up on every subsystem when one fails,
    // and a machine without a sound card must still get its window.
    Uint32 sdlFlags = SDL_INIT_EVENTS | SDL_INIT_TIMER;
    if (sdlVideo) sdlFlags |= SDL_INIT_VIDEO;
    std::string videoError;
    if (SDL_Init(sdlFlags) != 0) {
        videoError = SDL_GetError();
        log_.line("SDL: " + videoError);
    }
    if (backends_.video == Video::window && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        log_.line(std::string("SDL: no game controllers: ") + SDL_GetError());
    if (TTF_Init() != 0) log_.line(std::string("SDL_ttf: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    startTicks_ = SDL_GetTicks64();

    BackendContext context{options_, log_, timers_, [this] { return nowMs_; },
                           deviceSettingsFor(options_, *this, log_), {}, nullptr};
    files_ = backends_.make.files(context);
    context.files = files_.get();
    storage_ = backends_.make.storage(context);
    screen_ = ScreenSize{options_.screenWidth, options_.screenHeight};
    Viewport viewport{screen_.width, screen_.height, fitPixelsPerUnit(options_, backends_.video)};
    WindowSpec spec{viewport.pixelWidth(), viewport.pixelHeight()};
    spec.headless = backends_.video == Video::offscreen;
    spec.desktop = isDesktopWindow(options_, backends_.video);
    spec.renderer = options_.renderer;
    desktopWindow_ = spec.desktop;
    // A window sized on the command line stands for a device: it opens as
    // asked, and what is done to it is not remembered.
    rememberWindow_ = spec.desktop && !options_.windowSizeGiven && !options_.identity.windowFile.empty();
    if (rememberWindow_) {
        if (auto geometry = windowMemory().recall(Window::displayBounds())) {
            spec.width = geometry->width;
            spec.height = geometry->height;
            spec.placed = geometry->placed;
            spec.x = geometry->x;
            spec.y = geometry->y;
            spec.maximized = geometry->maximized;
        }
    }
    assets_ = std::make_unique<Assets>(options_.assetsRoot, viewport.pixelsPerUnit, log_);
    auto textLayout = std::make_unique<TtfTextLayout>(*assets_, log_);
    TtfTextLayout& ttf = *textLayout;
    textLayout_ = std::move(textLayout);
    display_ = std::make_unique<Display>(*assets_, *textLayout_);
    scenes_ = std::make_unique<SceneManager>(stage_, transitions_, log_);

    if (sdlVideo && videoError.empty()) {
        window_ = std::make_unique<Window>(spec, options_.identity.title, log_);
        if (!options_.identity.icon.empty()) window_->setIcon(assets_->fullPath(options_.identity.icon));
    }
    if (window_ && window_->ok()) {
        RendererContext drawing{window_->renderer(), viewport, *assets_, ttf, log_};
        renderer_ = backends_.make.renderer(drawing);
    } else {
        renderer_ = std::make_unique<NullRenderer>(viewport);
    }
    if (desktopWindow_ && window_) {
        // The screen is the window as it really opened: as the user left it
        // last time, or as the window manager allowed.
        int width = 0, height = 0;
        window_->pixelSize(width, height);
        if (rememberWindow_ || width != spec.width || height != spec.height) {
            windowResized(width, height);
            measureScreen();
        }
    }
    scenes_->addBuildHook([this] { measureScreen(); });
    if (backends_.video == Video::window) startError_ = missingDisplay(window_.get(), videoError);
    if (!backends_.missing.empty()) startError_ = backends_.missing;

    // A run that cannot start opens no sound or haptic device on its way out.
    const bool starts = startError_.empty();
    audio_ = starts ? backends_.make.audio(context) : timedSilence(context);
    device_ = starts ? backends_.make.device(context) : headlessDevice(context);
    context.platformName = device_->platformName();
    http_ = backends_.make.http(context);
    store_ = backends_.make.store(context);

    // Pending work dies with its target.
    stage_.addRemovalHook([this](DisplayObject* object) {
        transitions_.cancelTarget(object);
        timers_.cancelOwnedBy(object);
        frames_.cancelOwnedBy(object);
        stage_.removeListenersOwnedBy(object);
        if (audio_) audio_->cancelOwnedBy(object);
        if (http_) http_->cancelOwnedBy(object);
        files_->cancelOwnedBy(object);
    });
    scenes_->setDestroyHook([this](Scene* scene) { cancelOwnedBy(scene); });
}

Runtime::~Runtime() {
    if (window_ && rememberWindow_ && !windowMemory().remember(window_->geometry()))
        log_.line("save " + options_.identity.windowFile + " failed: " + storage_->lastFailure());
    scenes_.reset();
    stage_.root().removeSelf();
    stage_.collectGarbage();
    renderer_.reset();
    window_.reset();
    const bool audioLeftToExit = options_.endsProcess && options_.backend == Backend::window;
    if (audioLeftToExit) {
        audio_->stop(0);  // every channel: nothing sounds while the process ends
        // Held by a static, so a leak checker does not count it; volatile,
        // or the compiler drops a store nobody reads and the leak checker
        // sees the device as lost.
        [[maybe_unused]] static Audio* volatile leftToExit = nullptr;
        leftToExit = audio_.release();
    }
    audio_.reset();
    files_.reset();
    http_.reset();
    store_.reset();
    textLayout_.reset();
    TTF_Quit();
    IMG_Quit();
    // SDL_Quit would close the audio device too, and wait for it.
    if (!audioLeftToExit) SDL_Quit();
}

void Runtime::cancelOwnedBy(const void* owner) {
    timers_.cancelOwnedBy(owner);
    transitions_.cancelOwnedBy(owner);
    frames_.cancelOwnedBy(owner);
    stage_.removeListenersOwnedBy(owner);
    if (audio_) audio_->cancelOwnedBy(owner);
    if (store_) store_->cancelOwnedBy(owner);
    if (http_) http_->cancelOwnedBy(owner);
    files_->cancelOwnedBy(owner);
}

void Runtime::windowResized(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return;
    renderer_->setViewport(letterbox(screen_, pixelWidth, pixelHeight));
    windowReshaped_ = true;
}

void Runtime::measureScreen() {
    if (!windowReshaped_) return;
    windowReshaped_ = false;
    const Viewport& window = renderer_->viewport();
    screen_ = screenForWindow(window.pixelWidth(), window.pixelHeight());
    renderer_->setViewport(letterbox(screen_, window.pixelWidth(), window.pixelHeight()));
}

void Runtime::step(double nowMs) {
    // After a sleep nothing was moving, so nothing has missed any time: the
    // frame is one frame on from the last, whatever the clock jumped by.
    const double dt = frame_ == 0 || afterIdleWait_ ? frameMs : nowMs - nowMs_;
    afterIdleWait_ = false;
    nowMs_ = nowMs;
    ++frame_;
    timers_.update(nowMs_);
    files_->update();
    audio_->update(nowMs_);
    http_->update();
    transitions_.update(nowMs_);
    frames_.run(FrameEvent{nowMs_, dt, frame_});
    spritesPlaying_ = stage_.advanceSprites(dt);
    stage_.collectGarbage();
    if (options_.drawOnlyForShots) {
        undrawn_ = true;
        return;
    }
    draw();
}

void Runtime::draw() {
    drewLastFrame_ = renderer_->draw(stage_.root(), background_);
    if (!drewLastFrame_) return;
    ++framesDrawn_;
    if (window_) window_->present(renderer_->changedPixels());
}

bool Runtime::wantsFrames() const {
    // One more frame after a changed one: what a frame set going (a
    // completion queued by a stop, a removal) shows on the next.
    return drewLastFrame_ || spritesPlaying_ || frames_.wantFrames() ||
           transitions_.nextChangeMs() <= nowMs_ || renderer_->wantsAnotherFrame() || audio_->hasUndelivered() ||
           files_->hasUndelivered() || http_->isBusy();
}

double Runtime::nextWakeMs() const {
    return std::min({timers_.nextDueMs(), transitions_.nextChangeMs(), audio_->nextEndMs()});
}

WindowMemory Runtime::windowMemory() { return WindowMemory(*storage_, log_, options_.identity.windowFile); }

bool Runtime::realClock() const { return backends_.clock == Clock::real && !options_.fast; }

double Runtime::appClockMs() const {
    if (realClock())
        return static_cast<double>(SDL_GetTicks64() - startTicks_);
    return nowMs_;
}

void Runtime::frame() {
    if (window_) pumpWindowEvents();
    if (options_.holdClockForReplies && !realClock()) awaitReplies();
    const double next = realClock() ? appClockMs() : (frame_ + 1) * frameMs;
    step(std::max(next, nowMs_));
}

// Before the frame that follows a request, the virtual clock waits (in real
// time, without spinning) until every reply is in and delivered, as from a
// server that answers at once; replies that ask again are waited for too.
void Runtime::awaitReplies() {
    while (http_->isBusy()) {
        http_->update();
        if (http_->isBusy()) SDL_Delay(1);
    }
}

// Runs whole frames, so it can overshoot: from 0, advance(20) takes two fixed frames and ends at
// 33.33 ms. The small tolerance stops a rounding error from costing an extra frame.
void Runtime::advance(double ms) {
    const double until = nowMs_ + ms;
    while (nowMs_ + 1e-9 < until) frame();
}

// Follows one touch at a time. Later phases reuse the start point and id stored at the beginning,
// so the id argument matters only for began, and a second began replaces the first.
void Runtime::touch(TouchPhase phase, double x, double y, int id) {
    if (phase == TouchPhase::began) {
        activeTouch_ = TouchEvent{};
        activeTouch_.xStart = x;
        activeTouch_.yStart = y;
        activeTouch_.id = id;
        touching_ = true;
    } else if (!touching_) {
        return;  // a move or end without a beginning (e.g. begun during a scene change)
    }
    TouchEvent event = activeTouch_;
    event.phase = phase;
    event.x = x;
    event.y = y;
    event.time = nowMs_;
    if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) touching_ = false;
    // Scenes do not take touches while they are changing.
    if (scenes_->isChanging() && phase == TouchPhase::began) {
        // Forgetting the touch also drops its later moves and its end, even if the scene change
        // finishes in between.
        touching_ = false;
        return;
    }
    stage_.dispatchTouch(event);
}

// The frame between press and release lets timers and frame listeners see the pressed state; the
// whole tap takes two frames.
void Runtime::tap(double x, double y) {
    touch(TouchPhase::began, x, y);
    frame();
    touch(TouchPhase::ended, x, y);
    frame();
}

void Runtime::key(const std::string& name) {
    // As from the keyboard: Escape arrives as the back key.
    const std::string delivered = name == "Escape" || name == "escape" ? "back" : name;
    stage_.dispatchKey(KeyEvent{delivered, KeyPhase::down});
    stage_.dispatchKey(KeyEvent{delivered, KeyPhase::up});
}

void Runtime::setWindowTitle(const std::string& title) {
    if (window_) window_->setTitle(title);
}

bool Runtime::screenshot(const std::string& path) {
    if (undrawn_) {
        if (renderer_->draw(stage_.root(), background_)) ++framesDrawn_;
        undrawn_ = false;
    }
    return renderer_->screenshot(path);
}

bool Runtime::quitRequested() const { return device_->quitRequested(); }

void Runtime::pumpWindowEvents() {
    const Viewport& view = renderer_->viewport();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_WINDOWEVENT && losesPixels(event.window.event)) renderer_->redrawAll();
        switch (event.type) {
            case SDL_QUIT:
                device_->quit();
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                followFinger(event.tfinger);
                break;
            case SDL_MOUSEBUTTONDOWN:
                // A press on a bar touches nothing: what lies there is off the screen.
                if (event.button.which == SDL_TOUCH_MOUSEID) break;  // a finger's echo: taken as the finger
                if (event.button.button == SDL_BUTTON_LEFT && view.onScreen(event.button.x, event.button.y))
                    touch(TouchPhase::began, view.toContentX(event.button.x), view.toContentY(event.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                if (touching_ && (event.motion.state & SDL_BUTTON_LMASK))
                    touch(TouchPhase::moved, view.toContentX(event.motion.x), view.toContentY(event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.which == SDL_TOUCH_MOUSEID) break;
                if (event.button.button == SDL_BUTTON_LEFT)
                    touch(TouchPhase::ended, view.toContentX(event.button.x), view.toContentY(event.button.y));
                break;
            case SDL_WINDOWEVENT:
                if (window_->follow(event.window)) {
                    int width = 0, height = 0;
                    window_->pixelSize(width, height);
                    windowResized(width, height);
                }
                break;
            case SDL_KEYDOWN:
                if (event.key.repeat) break;
                if (event.key.keysym.sym == SDLK_F11 && desktopWindow_) {
                    window_->toggleFullscreen();
                    break;
                }
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                    stage_.dispatchKey(KeyEvent{"back", KeyPhase::down});
                else
                    stage_.dispatchKey(KeyEvent{SDL_GetKeyName(event.key.keysym.sym), KeyPhase::down});
                break;
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                    stage_.dispatchKey(KeyEvent{"back", KeyPhase::up});
                break;
            default:
                break;
        }
    }
}

// A touch screen's fingers (a phone's browser): the first finger down is the
// touch, the others are ignored until it lifts. SDL gives their places as
// fractions of the window.
void Runtime::followFinger(const SDL_TouchFingerEvent& finger) {
    const Viewport& view = renderer_->viewport();
    const double x = finger.x * view.pixelWidth(), y = finger.y * view.pixelHeight();
    if (finger.type == SDL_FINGERDOWN) {
        if (touching_ || !view.onScreen(x, y)) return;
        fingerId_ = finger.fingerId;
        touch(TouchPhase::began, view.toContentX(x), view.toContentY(y));
        return;
    }
    if (!touching_ || finger.fingerId != fingerId_) return;
    touch(finger.type == SDL_FINGERUP ? TouchPhase::ended : TouchPhase::moved, view.toContentX(x), view.toContentY(y));
}

bool Runtime::beginRun() {
    if (!startError_.empty()) return false;
    if (options_.scriptFile.empty()) return true;
    std::optional<Script> script = Script::load(options_.scriptFile, *this);
    if (!script) return false;
    script_ = std::make_unique<Script>(std::move(*script));
    return true;
}

bool Runtime::frameStep() {
    if (quitRequested()) return false;
    // Asked before the script acts, so that what it does is drawn at once.
    const bool due = frameDue();
    if (script_) {
        script_->tick(*this);
        if (script_->quitRequested()) return false;
    }
    if (due) {
        wokeFromWait_ = false;
        frame();
    } else {
        afterIdleWait_ = true;  // nothing moved meanwhile: the next frame is one frame on
    }
    return !(options_.quitAfterMs >= 0 && nowMs_ >= options_.quitAfterMs);
}

bool Runtime::frameDue() const {
    if (!realClock() || wokeFromWait_ || wantsFrames()) return true;
    return nextDueMs() <= appClockMs() || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

double Runtime::nextDueMs() const {
    double due = nextWakeMs();
    if (script_) due = std::min(due, script_->nextDueMs(appClockMs()));
    if (options_.quitAfterMs >= 0) due = std::min(due, options_.quitAfterMs);
    return due;
}

int Runtime::run() {
    if (!beginRun()) return 2;
    for (;;) {
        const std::uint64_t frameStart = SDL_GetTicks64();
        const double frameStartMs = wallMs();
        if (!frameStep()) break;
        if (backends_.video == Video::window) {
            waitForNextFrame(frameStartMs);
        } else if (!options_.fast) {
            const std::uint64_t spent = SDL_GetTicks64() - frameStart;
            if (spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));
        }
    }
    return 0;
}

// While anything moves, frames follow each other at 60 a second (a GPU's
// vsync may pace them too). Once nothing does, the window sleeps until the
// next event, timer, transition start, script command or --quit-after, or
// a wake-up from a device thread (see loopWake.hpp), and runs no frame
// until then: an idle screen costs nothing.
void Runtime::waitForNextFrame(double frameStartMs) {
    const auto paceAndReturn = [frameStartMs] {
        const double rest = frameStartMs + frameMs - wallMs();
        if (rest >= 1) SDL_Delay(static_cast<Uint32>(rest));
    };
    // The cheap question first: while anything moves, no wake time is needed.
    if (wantsFrames()) return paceAndReturn();
    const double now = appClockMs();
    const double wakeAt = nextDueMs();
    if (wakeAt <= now) return paceAndReturn();
    const double waitMs = std::min(wakeAt - now, longestIdleWaitMs);
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(waitMs)));
    afterIdleWait_ = true;
    wokeFromWait_ = true;
}

}  // namespace engine
