#pragma once
// Text from outside the app (a server's reply, a store's message, a file's
// content) put into a log line. It keeps to one line and to a length a
// reader can take in: line breaks and other control characters are escaped
// (\n, \r, \t, \xNN, \u2028), bytes that are not UTF-8 shown as \xNN, and a
// longer text cut at a character's start with "…". A backslash is doubled,
// so an escape in the log is always ours.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t logTextBytes = 240;

std::string oneLine(std::string_view outside, std::size_t maxBytes = logTextBytes);

}  // namespace engine
