#include <SDL.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "app/assetsRoot.hpp"
#include "app/commandLine.hpp"
#include "engine/storage/folderLock.hpp"
#include "engine/storage/prefPath.hpp"

int main(int argc, char** argv) {
    // Xlib writes the window's legacy WM_NAME in the C library's character
    // set, which stays 7-bit ASCII until a program asks for the user's: in
    // the C locale "Terço" reaches window lists as "TerÃ§o". Only the
    // character type is taken, so numbers still read and print with a dot.
    if (!std::setlocale(LC_CTYPE, "") || MB_CUR_MAX == 1) std::setlocale(LC_CTYPE, "C.UTF-8");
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
    // One instance per documents folder, for the whole run: a second one
    // would overwrite the first one's saves with its own.
    const std::string docs = line.runtime.docsDir.empty()
                                 ? engine::defaultDocumentsFolder(terco::tercoIdentity().preferenceFolder)
                                 : line.runtime.docsDir;
    engine::FolderLock folderLock;
    std::string lockWhy;
    switch (folderLock.acquire(docs, lockWhy)) {
        case engine::FolderLock::Result::held:
            break;
        case engine::FolderLock::Result::busy:
            std::fprintf(stderr, "terco: %s; close it first, or give this one another --docs folder\n", lockWhy.c_str());
            return 3;
        case engine::FolderLock::Result::unavailable:
            std::fprintf(stderr, "terco: %s; running without a single-instance lock\n", lockWhy.c_str());
            break;
    }
    line.runtime.endsProcess = true;
    terco::App app(line.runtime, line.app);
    if (const std::string& error = app.runtime().startError(); !error.empty()) {
        std::fprintf(stderr, "terco: %s\n", error.c_str());
        return 2;
    }
    app.start(line.firstScene);
    return app.run();
}
