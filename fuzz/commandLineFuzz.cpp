// The command line, one argument per NUL-separated piece of the input. A
// line that is accepted sets only values the app can run with.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/commandLine.hpp"
#include "fuzzCheck.hpp"

namespace {
// Caps how many arguments one input can yield; bytes past the 64th piece are left unread.
constexpr std::size_t maxArguments = 64;

// Both bounds are allowed; NaN and the infinities fail.
bool sane(double value, double low, double high) { return std::isfinite(value) && value >= low && value <= high; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty() && args.size() < maxArguments) {
        // With no NUL left, find gives npos, and the minimum turns that into the whole remainder.
        // Two NULs in a row give an empty argument.
        const std::size_t end = std::min(rest.find('\0'), rest.size());
        args.emplace_back(rest.substr(0, end));
        // Skips the NUL too, but never past the end: for "a\0b" it drops 2 bytes, then only 1.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    const terco::CommandLine line = terco::parseCommandLine(args);
    // The checks below hold only for a line that is accepted and goes on to run.
    if (!line.error.empty() || line.help) return 0;
    const engine::RuntimeOptions& o = line.runtime;
    FUZZ_CHECK(sane(o.screenWidth, 1, 10000) && sane(o.screenHeight, 1, 10000));
    for (double inset : {o.insets.top, o.insets.left, o.insets.bottom, o.insets.right})
        FUZZ_CHECK(sane(inset, 0, 10000));
    // Strictly less, so some screen is left between the insets.
    FUZZ_CHECK(o.insets.top + o.insets.bottom < o.screenHeight && o.insets.left + o.insets.right < o.screenWidth);
    FUZZ_CHECK(o.quitAfterMs == -1 || sane(o.quitAfterMs, 0, 1e32));
    // Zero passes as it is; otherwise the longer side is limited in pixels: 1000 units at 16 give
    // 16000 and pass, at 17 they fail.
    FUZZ_CHECK(o.pixelsPerUnit == 0 || (o.pixelsPerUnit > 0 && std::max(o.screenWidth, o.screenHeight) *
                                                                     o.pixelsPerUnit <= 16384));
    FUZZ_CHECK(!o.fast || o.backend == engine::Backend::headless);
    FUZZ_CHECK(!line.firstScene.empty());
    return 0;
}
