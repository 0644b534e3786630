#pragma once
// How the app is run: what the command line (or a test) asks for.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <vector>

#include "engine/device/device.hpp"
#include "engine/store/storeChoice.hpp"

namespace engine {

class Http;
class Log;

enum class Backend {
    window,    // a real window, the monotonic clock
    headless,  // SDL's offscreen video, software renderer, dummy audio; virtual clock
    null,      // no SDL video or audio at all (scene tests); virtual clock
};

struct RuntimeOptions {
    Backend backend = Backend::window;
    bool fast = false;  // virtual clock: run frames back to back
    // Nobody watches a --fast run: frames are drawn only when a screenshot
    // needs one, which makes a scripted run many times faster.
    bool drawOnlyForShots = false;
    double screenWidth = 1080, screenHeight = 1920;  // content units
    Insets insets;
    std::string platform;  // empty: ask the platform
    std::string locale;    // empty: ask the platform
    std::string now;       // "YYYY-MM-DD HH:MM"; empty: the real clock
    std::string docsDir;   // empty: the platform's preference folder
    std::string assetsRoot = ".";
    std::string liturgyUrl;
    bool liturgyCache = true;  // keep the liturgy's replies for days without network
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
    // Tests hand in their own HTTP client (canned replies, a short time
    // limit); empty: libcurl with the standard limits.
    std::function<std::unique_ptr<Http>(Log& log)> httpBackend;
};

}  // namespace engine
