#pragma once
// The running app: the clock, the frame loop and every engine facility. One
// thread; each frame runs, in order: input, timers, files fetched, audio
// completions, HTTP replies, transitions, frame listeners, sprites, end-of-frame cleanup, draw.
#include <memory>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/device/device.hpp"
#include "engine/display/assets.hpp"
#include "engine/display/display.hpp"
#include "engine/display/stage.hpp"
#include "engine/motion/frameListeners.hpp"
#include "engine/motion/timers.hpp"
#include "engine/motion/transitions.hpp"
#include "engine/net/http.hpp"
#include "engine/render/letterbox.hpp"
#include "engine/render/renderer.hpp"
#include "engine/runtime/backends.hpp"
#include "engine/runtime/runtimeOptions.hpp"
#include "engine/scene/sceneManager.hpp"
#include "engine/storage/storage.hpp"
#include "engine/store/store.hpp"

struct SDL_TouchFingerEvent;

namespace engine {

class Script;
class Window;
class WindowMemory;

class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    const RuntimeOptions& options() const { return options_; }
    // The set of backends this run was made of ("desktop", "headless", "null", "browser").
    const std::string& backendName() const { return backends_.name; }
    // Why the app cannot run as asked (a window without a display); empty
    // when it can. run() then returns 2 at once.
    const std::string& startError() const { return startError_; }
    Log& log() { return log_; }
    Timers& timers() { return timers_; }
    Transitions& transitions() { return transitions_; }
    FrameListeners& frames() { return frames_; }
    Stage& stage() { return stage_; }
    SceneManager& scenes() { return *scenes_; }
    Assets& assets() { return *assets_; }
    Display& display() { return *display_; }
    Audio& audio() { return *audio_; }
    Device& device() { return *device_; }
    Storage& storage() { return *storage_; }
    Http& http() { return *http_; }
    // Where the asset files come from: all here, or fetched by a page.
    AssetFiles& files() { return *files_; }
    // Null when this build carries no store for the platform.
    Store* store() { return store_.get(); }
    Renderer& renderer() { return *renderer_; }

    // The screen, in content units, that the scene being built is laid out
    // for; every scene keeps the one it was built with.
    const ScreenSize& screen() const { return screen_; }
    // The window's drawing area changed size: the shown scene is scaled into
    // it with bars, and the next scene built measures it anew.
    void windowResized(int pixelWidth, int pixelHeight);

    double now() const { return nowMs_; }
    std::uint64_t frameCount() const { return frame_; }
    // Frames whose pixels changed and were drawn (and presented): a frame in
    // which nothing on screen changed draws nothing.
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    void setBackground(Color color) { background_ = color; }
    Color background() const { return background_; }

    // One frame at the next clock reading (virtual: +1/60 s).
    void frame();
    // Runs frames until the app clock has moved on by `ms` (virtual clock).
    void advance(double ms);

    // Input as if from the screen, in content units.
    void touch(TouchPhase phase, double x, double y, int id = 0);
    void tap(double x, double y);
    // A key pressed and released, by its name as the keyboard gives it
    // (SDL's key names, with Escape and the phone's back key as "back").
    void key(const std::string& name);
    bool screenshot(const std::string& path);
    // The window's title, as the window manager and the task bar show it;
    // nothing without a window.
    void setWindowTitle(const std::string& title);

    // Cancels everything that belongs to `owner`: timers, transitions, frame,
    // key and stage-touch listeners, audio completions, store listeners,
    // HTTP requests, files awaited. Owners hold an OwnerScope (engine/core/ownerScope.hpp)
    // that calls this when they go.
    void cancelOwnedBy(const void* owner);

    bool quitRequested() const;
    // The frame loop as one step, which the desktop loop (run) and the
    // browser's per-frame callback both drive: beginRun() once (false: the
    // run cannot start, or its script cannot be read), then frameStep()
    // until it says the run is over (quit, the script's quit, --quit-after).
    // frameStep runs the script's commands that are due, then a frame if
    // one is due (frameDue); it never waits. A step without a frame leaves
    // frameCount() where it was, and an idle screen draws nothing.
    bool beginRun();
    bool frameStep();
    // Whether the next step runs a frame: on the virtual clock always (its
    // time moves only by frames); on the real clock when something moves
    // (wantsFrames), a wake time has come (nextDueMs), an event waits, or
    // the desktop loop has just slept for one.
    bool frameDue() const;
    // The desktop loop: frame steps until the run is over, a window waiting
    // for its next event while nothing moves. 2 when the run cannot start.
    int run();

    // Something will change on screen at the next frame whatever happens:
    // a frame listener, transition or sprite is under way, the last frame
    // changed the picture, the renderer or a service has work queued. When
    // not, a window sleeps until nextWakeMs() or the next event.
    bool wantsFrames() const;
    // App time of the next timer, transition start or play that ends by the
    // clock (infinity: none).
    double nextWakeMs() const;
    // App time at which a still run has a frame to run: the next wake, the
    // script's next command, --quit-after (infinity: none).
    double nextDueMs() const;

private:
    void pumpWindowEvents();
    void followFinger(const SDL_TouchFingerEvent& finger);
    void measureScreen();
    void step(double nowMs);
    void draw();
    bool realClock() const;
    void awaitReplies();
    double appClockMs() const;
    void waitForNextFrame(double frameStartMs);
    WindowMemory windowMemory();

    RuntimeOptions options_;
    Backends backends_;
    std::string startError_;
    Log log_;
    Timers timers_;
    Transitions transitions_;
    FrameListeners frames_;
    Stage stage_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<TextLayout> textLayout_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<AssetFiles> files_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Storage> storage_;
    std::unique_ptr<Http> http_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Script> script_;
    Color background_{0, 0, 0, 1};
    double nowMs_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t framesDrawn_ = 0;
    std::uint64_t startTicks_ = 0;
    TouchEvent activeTouch_;
    bool touching_ = false;
    std::int64_t fingerId_ = 0;  // of the finger that holds the touch
    bool undrawn_ = false;  // the tree changed since the last draw
    ScreenSize screen_;
    bool desktopWindow_ = false;   // resizable, F11 goes full screen
    bool rememberWindow_ = false;  // its size and place are kept for the next run
    bool windowReshaped_ = false;  // since the last scene was built
    bool drewLastFrame_ = false;
    bool spritesPlaying_ = false;
    bool afterIdleWait_ = false;  // the next frame follows a sleep: its dt is one frame
    bool wokeFromWait_ = false;   // the desktop loop slept for the next frame
};

}  // namespace engine
