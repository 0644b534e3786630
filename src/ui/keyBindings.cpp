#include "ui/keyBindings.hpp"

#include <algorithm>
#include <cctype>

namespace terco {

bool sameKeyName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

}  // namespace terco
