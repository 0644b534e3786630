/* Preloaded into a program under measurement: notes the monotonic time of
   its first and last presented frame and writes them, in seconds, to the
   file $PRESENT_TIMES when the program ends. A frame is presented by
   SDL_RenderPresent, or, where the software renderer draws into the
   window's own surface, by sending the surface (or its changed parts) to
   the display. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double first = -1, last = -1;

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

static void presented(void) {
    last = now();
    if (first < 0) first = last;
}

void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*) = 0;
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    presented();
}

int SDL_UpdateWindowSurface(void* window) {
    static int (*real)(void*) = 0;
    if (!real) real = (int (*)(void*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
    const int result = real(window);
    if (result == 0) presented();
    return result;
}

int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
    static int (*real)(void*, const void*, int) = 0;
    if (!real) real = (int (*)(void*, const void*, int))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
    const int result = real(window, rects, count);
    if (result == 0) presented();
    return result;
}

__attribute__((destructor)) static void report(void) {
    const char* path = getenv("PRESENT_TIMES");
    FILE* out = path ? fopen(path, "w") : 0;
    if (!out) return;
    fprintf(out, "%.6f %.6f\n", first, last);
    fclose(out);
}
