// The app in a browser page. The page (web/terco-page.js) has mounted the
// documents folder and filled it from IndexedDB before main runs, and passes
// its query (?liturgy-url=...) as command-line flags. The browser drives the
// frames: one frame step per animation frame, which runs a frame only when
// something is due and draws only what changed.
#include <SDL.h>
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "app/browserLookup.hpp"
#include "app/commandLine.hpp"

namespace {

// What the page's measuring script reads (tests/web): how many turns ran a
// frame, how many drew, and the time spent in those that ran.
struct TurnStats {
    terco::App* app = nullptr;
    double framesRun = 0;
    double msInFrames = 0;
    bool drewFirst = false;
    bool firstScreenUp = false;
};
TurnStats stats;

EM_JS(void, tellPage, (const char* what), {
    const told = Module[UTF8ToString(what)];
    if (told) told();
});

// The page learns when the app first drew (it uncovers the canvas) and
// when its first screen is up past the loading picture (the files for
// later may come now without slowing it).
void tellFirsts(engine::Runtime& runtime) {
    if (!stats.drewFirst && runtime.framesDrawn() > 0) {
        stats.drewFirst = true;
        tellPage("tercoFirstFrame");
    }
    const std::string shown = runtime.scenes().currentName();
    if (!stats.firstScreenUp && !shown.empty() && shown != "loadingscreen" && !runtime.scenes().isChanging()) {
        stats.firstScreenUp = true;
        tellPage("tercoFirstScreen");
    }
}

void turn(void* app) {
    engine::Runtime& runtime = static_cast<terco::App*>(app)->runtime();
    const double start = emscripten_get_now();
    const std::uint64_t framesBefore = runtime.frameCount();
    const bool goesOn = runtime.frameStep();
    if (runtime.frameCount() != framesBefore) {
        stats.framesRun += 1;
        stats.msInFrames += emscripten_get_now() - start;
        tellFirsts(runtime);
    }
    // A script's quit or --quit-after (the page's query): the page stays as
    // it was last drawn.
    if (!goesOn) emscripten_cancel_main_loop();
}

EM_JS(void, pageReady, (), {
    // The canvas takes the viewport's size now that the window exists.
    window.dispatchEvent(new Event("resize"));
    if (Module["tercoStarted"]) Module["tercoStarted"]();
});

}  // namespace

// The browser's back button (web/terco-page.js), as Android's back key.
extern "C" EMSCRIPTEN_KEEPALIVE void terco_back() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = SDLK_AC_BACK;
        event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        SDL_PushEvent(&event);
    }
}

// 0: frames run, 1: frames drawn, 2: milliseconds spent in frames run.
extern "C" EMSCRIPTEN_KEEPALIVE double terco_frame_stat(int which) {
    if (which == 0) return stats.framesRun;
    if (which == 1) return stats.app ? static_cast<double>(stats.app->runtime().framesDrawn()) : 0;
    return stats.msInFrames;
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    terco::CommandLine line = terco::parseCommandLine(args);
    if (!line.error.empty()) std::fprintf(stderr, "terco: %s\n", line.error.c_str());
    if (line.runtime.platform.empty()) line.runtime.platform = "web";
    line.runtime.backend = engine::Backend::browser;
    // Lives as long as the page: the browser calls turn() on it until the
    // tab closes, long after main has returned.
    auto* app = new terco::App(line.runtime, line.app);
    stats.app = app;
    if (const std::string& error = app->runtime().startError(); !error.empty()) {
        std::fprintf(stderr, "terco: %s\n", error.c_str());
        return 2;
    }
    terco::answerPageLookups(app->runtime());
    app->start(line.firstScene);
    if (!app->runtime().beginRun()) return 2;  // its script could not be read: the log says why
    pageReady();
    emscripten_set_main_loop_arg(turn, app, 0, false);
    return 0;
}
