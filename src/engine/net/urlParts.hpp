#pragma once
// An absolute URL's scheme and host, lower-cased, as the HTTP backend of the
// build would read them: libcurl's parser on the desktop, the browser's own
// URL parser in the browser. Nothing for a URL that is not absolute.
#include <optional>
#include <string>

namespace engine {

struct UrlParts {
    std::string scheme, host;
};

std::optional<UrlParts> urlPartsOf(const std::string& address);

}  // namespace engine
