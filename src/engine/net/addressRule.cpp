/*
 * Decides whether a URL or a redirect may be fetched, answering with a reason for refusal or with
 * nothing. Both checks rely on urlPartsOf() for the scheme and host, and the redirect check runs
 * the plain one on its target first.
 */
#include "engine/net/addressRule.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

#include "engine/net/urlParts.hpp"

namespace engine {

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

bool isLoopbackHost(std::string_view host) {
    if (lowered(host) == "localhost") return true;
    std::string bare(host);
    // An IPv6 address counts only in brackets, as URLs write it. Comparing parsed bytes lets
    // longer spellings of ::1 match too.
    if (bare.size() >= 2 && bare.front() == '[' && bare.back() == ']') {
        bare = bare.substr(1, bare.size() - 2);
        in6_addr v6{};
        return inet_pton(AF_INET6, bare.c_str(), &v6) == 1 && std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
    }
    in_addr v4{};
    if (inet_pton(AF_INET, bare.c_str(), &v4) != 1) return false;
    return (ntohl(v4.s_addr) >> 24) == 127;
}

std::optional<std::string> refusalOf(const std::string& url) {
    const std::optional<UrlParts> parts = urlPartsOf(url);
    if (!parts) return "Unsupported URL: " + url;
    if (parts->scheme == "https") return std::nullopt;
    if (parts->scheme != "http") return "Unsupported URL scheme: " + url;
    if (isLoopbackHost(parts->host)) return std::nullopt;
    return "Refused plain http to " + parts->host + ": only https, or http on loopback";
}

std::optional<std::string> refusalOfRedirect(const std::string& from, const std::string& to) {
    if (auto refused = refusalOf(to)) return "Redirect refused: " + *refused;
    const std::optional<UrlParts> source = urlPartsOf(from);
    const std::optional<UrlParts> target = urlPartsOf(to);
    // Catches what refusalOf() lets through: a step from https to http on loopback.
    if (source && target && source->scheme == "https" && target->scheme != "https")
        return "Redirect refused: from https to " + to;
    return std::nullopt;
}

}  // namespace engine
