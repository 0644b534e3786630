/* Preloaded into a program under measurement: notes the monotonic time of
   its first and last SDL_RenderPresent and writes them, in seconds, to the
   file $PRESENT_TIMES when the program ends. */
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

void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*) = 0;
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    last = now();
    if (first < 0) first = last;
}

__attribute__((destructor)) static void report(void) {
    const char* path = getenv("PRESENT_TIMES");
    FILE* out = path ? fopen(path, "w") : 0;
    if (!out) return;
    fprintf(out, "%.6f %.6f\n", first, last);
    fclose(out);
}
