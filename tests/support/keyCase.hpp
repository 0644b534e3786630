#pragma once
// One row of a scene's key table: on this platform, with the input gate open
// or closed, this key has this effect (named by the test: "next", "start",
// "none", ...).
#include <ostream>
#include <string>

namespace terco::testing {

struct KeyCase {
    const char* platform;
    const char* key;
    bool gateOpen;
    const char* effect;
};

inline void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.platform << " \"" << c.key << "\" gate " << (c.gateOpen ? "open" : "closed") << " -> " << c.effect;
}

}  // namespace terco::testing
