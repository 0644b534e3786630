#include <emscripten.h>

#include <cstdlib>

#include "engine/net/urlParts.hpp"

namespace engine {

namespace {

// The browser's own URL parser, the one its fetch will use: "scheme\nhost",
// or an empty string for anything that is not an absolute URL.
EM_JS(char*, browserUrlParts, (const char* address), {
    let text = "";
    try {
        const url = new URL(UTF8ToString(address));
        text = url.protocol.replace(/:$/, "").toLowerCase() + "\n" + url.hostname.toLowerCase();
    } catch (e) {
        text = "";
    }
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

}  // namespace

std::optional<UrlParts> urlPartsOf(const std::string& address) {
    char* raw = browserUrlParts(address.c_str());
    const std::string text = raw ? raw : "";
    std::free(raw);
    const std::size_t newline = text.find('\n');
    if (newline == std::string::npos || newline == 0) return std::nullopt;
    return UrlParts{text.substr(0, newline), text.substr(newline + 1)};
}

}  // namespace engine
