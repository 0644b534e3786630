#include "engine/device/deviceSettings.hpp"

#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {

std::optional<Insets> parseInsets(std::string_view text) {
    double values[4];
    std::string rest(text);
    const char* cursor = rest.c_str();
    for (int i = 0; i < 4; ++i) {
        char* end = nullptr;
        values[i] = std::strtod(cursor, &end);
        if (end == cursor || !std::isfinite(values[i]) || values[i] < 0) return std::nullopt;
        cursor = end;
        char expected = i < 3 ? ',' : '\0';
        if (*cursor != expected) return std::nullopt;
        if (i < 3) ++cursor;
    }
    return Insets{values[0], values[1], values[2], values[3]};
}

bool isPlatformName(std::string_view name) {
    return name == "android" || name == "ios" || isDesktopPlatform(name);
}

bool isDesktopPlatform(std::string_view name) { return name == "mac" || name == "win32" || name == "linux"; }

}  // namespace engine
