#pragma once
// The backends a run is made of, as one table: each set (desktop, headless,
// null, browser) is one entry of factories, and chooseBackends() is the one
// place a run's set is picked. A test hands in its own factory for any entry
// (RuntimeOptions::backends) and keeps the pointer it made, so no test casts
// a service back to its backend type.
//
// The desktop build carries the desktop, headless and null sets
// (desktopBackends.cpp), the browser build the browser's
// (browserBackends.cpp): each set's services compile only on their platform.
//
// The window is SDL's in every set that has video; a set says which SDL
// video it starts, which clock drives the frames, and what draws into the
// window (SDL's renderer, or a test's own).
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/device/device.hpp"
#include "engine/device/deviceSettings.hpp"
#include "engine/net/assetFiles.hpp"
#include "engine/net/http.hpp"
#include "engine/render/renderer.hpp"
#include "engine/storage/storage.hpp"
#include "engine/store/store.hpp"

struct SDL_Renderer;

namespace engine {

class Assets;
class Log;
class Timers;
class TtfTextLayout;
struct RuntimeOptions;

enum class Video {
    window,     // a real window on the machine's display
    offscreen,  // SDL's offscreen driver: real drawing, no window shown
    none,       // no SDL video at all: nothing is drawn
};

enum class Clock {
    real,     // the monotonic clock (a --fast run still steps it frame by frame)
    virtual_, // one frame is 1/60 s of app time, however long it took
};

// What a factory may use. References stay valid for the runtime's life.
struct BackendContext {
    const RuntimeOptions& options;
    Log& log;
    Timers& timers;                      // the queue store events travel through
    std::function<double()> appClockMs;  // the runtime's app time
    DeviceSettings deviceSettings;       // what the command line tells the device
    std::string platformName;            // filled in once the device exists (for the store)
    AssetFiles* files;                   // made first: where the asset files come from
};

template <class Service>
using BackendFactory = std::function<std::unique_ptr<Service>(BackendContext&)>;

// What the window's renderer draws with, once the window is open.
struct RendererContext {
    SDL_Renderer* target;  // the window's
    Viewport viewport;
    Assets& assets;
    TtfTextLayout& text;
    Log& log;
};
using RendererFactory = std::function<std::unique_ptr<Renderer>(RendererContext&)>;

// Made in this order; an empty entry is taken from the chosen set.
struct BackendFactories {
    BackendFactory<Storage> storage;
    BackendFactory<Audio> audio;
    BackendFactory<Device> device;
    BackendFactory<Http> http;
    BackendFactory<Store> store;  // may give null: no store on this platform
    BackendFactory<AssetFiles> files;  // made before all the others
    RendererFactory renderer;     // made only when a window opens; otherwise nothing is drawn
};

struct Backends {
    std::string name;  // "desktop", "headless", "null", "browser"
    Video video = Video::none;
    Clock clock = Clock::virtual_;
    BackendFactories make;
    // Why this program cannot make the set asked for (empty: it can); the
    // run then does not start.
    std::string missing;
};

// SDL window, SDL_mixer (silent with timed recordings when no device opens),
// SDL haptics and clock, the documents folder, libcurl, the store the
// platform calls for, the asset files as the platform has them.
Backends desktopBackends();
// SDL's offscreen video and software renderer, silent audio timed by each
// recording's real length, the virtual clock; files and HTTP as on desktop,
// every asset file beside the program.
Backends headlessBackends();
// As headless, with no SDL video at all (scene tests).
Backends nullBackends();
// The browser build's: the page's canvas, SDL_mixer on WebAudio, the
// navigator's device services, emscripten_fetch, the documents folder kept
// in IndexedDB, the real clock.
Backends browserBackends();

// The one place a run's set is picked: the set options.backend names, with
// every factory given in options.backends in place of the set's own. A set
// this program was not built with comes as the null set, `missing` saying
// why.
Backends chooseBackends(const RuntimeOptions& options);

}  // namespace engine
