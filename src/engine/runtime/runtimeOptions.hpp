#pragma once
// How the app is run: what the command line (or a test) asks for.
#include <string>
#include <vector>

#include "engine/device/device.hpp"
#include "engine/runtime/backends.hpp"
#include "engine/store/storeChoice.hpp"

namespace engine {

// Which set of backends.hpp a run is made of.
enum class Backend {
    window,    // desktop: a real window, the monotonic clock
    headless,  // SDL's offscreen video, software renderer, dummy audio; virtual clock
    null,      // no SDL video or audio at all (scene tests); virtual clock
    browser,   // the browser build's page: its canvas, WebAudio, fetch, IndexedDB; the real clock
};

// Who the app is, as the engine shows and files it. The app fills it in.
struct AppIdentity {
    std::string title;             // the window's title
    std::string icon;              // the window's icon, under the asset root; empty: none
    std::string preferenceFolder;  // the platform's preference folder is named after it
    std::string windowFile;        // in the documents folder: the window's size and place; empty: not kept
};

struct RuntimeOptions {
    Backend backend = Backend::window;
    bool fast = false;  // virtual clock: run frames back to back
    // Nobody watches a --fast run: frames are drawn only when a screenshot
    // needs one, which makes a scripted run many times faster.
    bool drawOnlyForShots = false;
    // The virtual clock waits while an HTTP request is on its way (--fast):
    // a reply takes real milliseconds, which frames run back to back would
    // turn into a varying stretch of app time, so a scripted run gives the
    // same result however long the reply takes.
    bool holdClockForReplies = false;
    double screenWidth = 1080, screenHeight = 1920;  // content units
    Insets insets;
    std::string platform;  // empty: ask the platform
    std::string locale;    // empty: ask the platform
    std::string now;       // "YYYY-MM-DD HH:MM"; empty: the real clock
    std::string docsDir;   // empty: the platform's preference folder
    std::string assetsRoot = ".";
    AppIdentity identity;
    std::string scriptFile;
    std::string logFile;
    double quitAfterMs = -1;
    double pixelsPerUnit = 0;  // 0: fit the window to the desktop
    // --screen or --scale was given: the window stands for that device and
    // opens as asked, not as the last run left it.
    bool windowSizeGiven = false;
    std::string renderer;  // an SDL render driver for the window; empty: fit the machine
    bool logToStdout = true;
    // The runtime ends with the process (the app's own main, not a test):
    // a window's audio device is then left to the process's end instead of
    // closed, since closing waits for its thread, which may sleep a whole
    // buffer (tens of milliseconds) before it notices; and nothing is kept
    // for tests to read (log lines, headless audio events).
    bool endsProcess = false;
    StoreChoice store = StoreChoice::automatic;
    std::vector<ProductRecord> storeProducts;  // the products set up in the store
    // Backends in place of the chosen set's own: a test's HTTP client with
    // canned replies, its own store or audio log.
    BackendFactories backends;
};

}  // namespace engine
