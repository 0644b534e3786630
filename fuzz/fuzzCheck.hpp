#pragma once
// What a fuzz target asserts. A broken promise aborts, which libFuzzer
// reports as a crash with the input that caused it, and which fails the
// corpus replay in ctest.
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                   \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (false)
