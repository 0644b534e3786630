#pragma once
// Which addresses the HTTP client may fetch. Replies from the outside world
// must come over verified TLS; plain http stays possible only on this
// machine's own loopback interface (local test servers). URLs are read by the
// HTTP backend's own parser (urlParts.hpp), so the host checked is the host it
// would connect to ("http://127.0.0.1@example.com/" is example.com).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// 127.0.0.0/8, ::1 and "localhost" (which curl always resolves to loopback).
bool isLoopbackHost(std::string_view host);

// Why `url` may not be fetched, or nothing when it may: https to any host,
// http only to a loopback host; any other scheme, or a URL curl cannot read,
// is refused.
std::optional<std::string> refusalOf(const std::string& url);

// The same rule for a redirect from `from` to `to`, which also may not leave
// TLS once it was used.
std::optional<std::string> refusalOfRedirect(const std::string& from, const std::string& to);

}  // namespace engine
