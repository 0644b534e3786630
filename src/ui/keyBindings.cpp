#include "ui/keyBindings.hpp"

#include <algorithm>
#include <cctype>

namespace terco {

bool sameKeyName(std::string_view a, std::string_view b) {
    // Names of different lengths never match. Unsigned char keeps std::tolower defined for
    // non-ASCII bytes.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

}  // namespace terco
