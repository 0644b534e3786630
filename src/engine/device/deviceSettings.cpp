/*
 * Turns command-line text into device values: an inset list is cut at its commas into exactly four
 * numbers, and platform names are matched exactly, letter case included.
 */
#include "engine/device/deviceSettings.hpp"

#include <string>

#include "engine/core/decimal.hpp"

namespace engine {

std::optional<Insets> parseInsets(std::string_view text) {
    double values[4];
    for (int i = 0; i < 4; ++i) {
        // The fourth field takes all the text that is left, so "1,2,3,4,5" hands parseDecimal
        // "4,5" as its last value.
        const std::size_t comma = i < 3 ? text.find(',') : text.size();
        if (comma == std::string_view::npos) return std::nullopt;
        const std::optional<double> value = parseDecimal(text.substr(0, comma));
        if (!value) return std::nullopt;
        values[i] = *value;
        text.remove_prefix(i < 3 ? comma + 1 : comma);
    }
    return Insets{values[0], values[1], values[2], values[3]};
}

bool isPlatformName(std::string_view name) {
    return name == "android" || name == "ios" || name == "web" || isDesktopPlatform(name);
}

bool isDesktopPlatform(std::string_view name) { return name == "mac" || name == "win32" || name == "linux"; }

}  // namespace engine
