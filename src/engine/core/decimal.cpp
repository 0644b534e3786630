#include "engine/core/decimal.hpp"

#include <locale>
#include <sstream>
#include <string>

namespace engine {

namespace {
// Longer than any number a flag takes; keeps the conversion from ever seeing
// a value it cannot hold.
constexpr std::size_t maxLength = 32;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t digitsFrom(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end])) ++end;
    return end - at;
}
}  // namespace

std::optional<double> parseDecimal(std::string_view text) {
    if (text.empty() || text.size() > maxLength) return std::nullopt;
    const std::size_t whole = digitsFrom(text, 0);
    if (whole == 0) return std::nullopt;
    if (whole < text.size()) {
        if (text[whole] != '.') return std::nullopt;
        const std::size_t fraction = digitsFrom(text, whole + 1);
        if (fraction == 0 || whole + 1 + fraction != text.size()) return std::nullopt;
    }
    // A stream in the classic locale rather than std::from_chars: the
    // browser build's C++ library has no from_chars for double, and the
    // point must be a point whatever the user's locale.
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    double value = 0;
    if (!(in >> value)) return std::nullopt;
    return value;
}

}  // namespace engine
