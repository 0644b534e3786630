#pragma once
// A plain decimal number as a person types it on a command line: digits,
// optionally a point and more digits. No sign, exponent, hexadecimal form,
// "inf", "nan" or surrounding spaces, which strtod would all take (so that
// "0x438" would read as 1080).
#include <optional>
#include <string_view>

namespace engine {

std::optional<double> parseDecimal(std::string_view text);

}  // namespace engine
