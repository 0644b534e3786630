/*
 * Splits an absolute URL into scheme and host with libcurl's URL parser, giving nothing when it
 * cannot be read or lacks either part.
 */
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/net/urlParts.hpp"

namespace engine {

namespace {

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::optional<std::string> part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    // Curl allocates the text, so it is copied and then given back with curl_free.
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK || !text) return std::nullopt;
    std::string out(text);
    curl_free(text);
    return out;
}

}  // namespace

std::optional<UrlParts> urlPartsOf(const std::string& address) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // Only absolute URLs: a bare host would be guessed to mean http.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return std::nullopt;
    auto scheme = part(url.get(), CURLUPART_SCHEME);
    auto host = part(url.get(), CURLUPART_HOST);
    if (!scheme || !host) return std::nullopt;
    return UrlParts{lowered(*scheme), lowered(*host)};
}

}  // namespace engine
