/* Preloaded into the app under measurement: samples the heap in use
   (mallinfo2's uordblks) every 1024 calls of SDL_GetTicks64, which the
   frame loop makes every frame, and writes the last sample taken before
   SDL_Quit or the end, in bytes, to the file $HEAP_IN_USE. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <malloc.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

static size_t lastSample = 0;
static unsigned long calls = 0;
static int stopped = 0;

uint64_t SDL_GetTicks64(void) {
    static uint64_t (*real)(void) = 0;
    if (!real) real = (uint64_t (*)(void))dlsym(RTLD_NEXT, "SDL_GetTicks64");
    if (!stopped && ++calls % 1024 == 0) lastSample = mallinfo2().uordblks;
    return real();
}

static void report(void) {
    const char* path = getenv("HEAP_IN_USE");
    FILE* out = path ? fopen(path, "w") : 0;
    if (!out) return;
    fprintf(out, "%zu\n", lastSample);
    fclose(out);
}

/* The run's end: what teardown frees is not the run's growth. */
__attribute__((constructor)) static void start(void) { atexit(report); }
