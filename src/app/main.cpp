#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "app/assetsRoot.hpp"
#include "app/commandLine.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    terco::CommandLine line = terco::parseCommandLine(args);
    if (line.help) {
        std::fputs(terco::commandLineHelp(), stdout);
        return 0;
    }
    if (!line.error.empty()) {
        std::fprintf(stderr, "terco: %s\n%s", line.error.c_str(), terco::commandLineHelp());
        return 2;
    }
    if (line.runtime.assetsRoot == ".") {
        if (char* base = SDL_GetBasePath()) {
            line.runtime.assetsRoot = terco::assetsRootFor(base);
            SDL_free(base);
        }
    }
    terco::App app(line.runtime);
    if (const std::string& error = app.runtime().startError(); !error.empty()) {
        std::fprintf(stderr, "terco: %s\n", error.c_str());
        return 2;
    }
    app.start(line.firstScene);
    return app.run();
}
