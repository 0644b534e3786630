// Sanitizer builds only. Mesa's GL driver, which SDL's offscreen video loads,
// keeps allocations for the life of the process, and SDL_Quit unloads it
// before LeakSanitizer looks: its frames would then read "<unknown module>"
// and no suppression could tell them from a leak of ours. Loading Mesa's
// libraries once more with RTLD_NODELETE keeps them mapped to the end, so
// library-leaks.supp can name them, and only them. A library that is not
// installed is skipped.
#include <dlfcn.h>

namespace {

const char* const mesaLibraries[] = {
    "libEGL_mesa.so.0",
    "libGLX_mesa.so.0",
    "libglapi.so.0",
    "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
    "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so",
};

[[gnu::constructor]] void keepMesaLoaded() {
    for (const char* library : mesaLibraries) ::dlopen(library, RTLD_LAZY | RTLD_NODELETE);
}

}  // namespace
