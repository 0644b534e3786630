/*
 * Turns the argument list into a CommandLine: each argument in turn overwrites a default in the
 * runtime or app options. Flags that take a value go through a table of setters, and a setter that
 * returns false ends the scan with an error naming the flag and its value. Checks that involve
 * several flags wait until the whole list is read, so the order of the flags does not matter to
 * them. Failures are reported through the error string alone; printing and exit codes belong to
 * the caller.
 */
#include "app/commandLine.hpp"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/core/decimal.hpp"
#include "engine/device/deviceSettings.hpp"
#include "engine/device/localTime.hpp"
#include "engine/runtime/script.hpp"
#include "engine/render/rendererChoice.hpp"

namespace terco {

namespace {

// A screen bigger than this (in content units, or in window pixels once
// scaled) is a typing error, and would ask the renderer for gigabytes.
constexpr double largestScreen = 10000;
constexpr double largestWindowPixels = 16384;

// Splits at the first x of either case and writes w and h only after both halves pass, so a
// refused text leaves them as they were. "1080x1920" gives 1080 and 1920; "1080" has no separator
// and "0x500" falls below 1, so both are refused.
bool parseSize(const std::string& text, double& w, double& h) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    const auto a = engine::parseDecimal(std::string_view(text).substr(0, x));
    const auto b = engine::parseDecimal(std::string_view(text).substr(x + 1));
    // The range is tested inside a negation so that a NaN, for which every comparison is false,
    // would be refused as well.
    if (!a || !b || !(*a >= 1 && *a <= largestScreen && *b >= 1 && *b <= largestScreen)) return false;
    w = *a;
    h = *b;
    return true;
}

bool parseNumber(const std::string& text, double& out) {
    const auto value = engine::parseDecimal(text);
    if (!value) return false;
    out = *value;
    return true;
}

// Caps each side on its own and assigns out only when all four pass. Whether the sides together
// still fit the screen is left to insetsError, because --screen may come later.
bool parseInsets(const std::string& text, engine::Insets& out) {
    const auto insets = engine::parseInsets(text);
    if (!insets) return false;
    for (double inset : {insets->top, insets->left, insets->bottom, insets->right})
        if (inset > largestScreen) return false;
    out = *insets;
    return true;
}

// Insets that leave no safe area are a typing error, whichever flag came first.
std::string insetsError(const engine::RuntimeOptions& o) {
    // The comparison is strict: on a screen 1920 high, 1000 above and 920 below add up to the full
    // height and are refused, while 1000 and 919 pass.
    if (o.insets.top + o.insets.bottom < o.screenHeight && o.insets.left + o.insets.right < o.screenWidth) return {};
    return "--insets leave nothing of the screen";
}

}  // namespace

// Printed to stdout for --help and after the message on stderr for an error. The text is kept by
// hand, so a flag added to parseCommandLine needs its line here too.
const char* commandLineHelp() {
    return "usage: terco [flags]\n"
           "  --headless                 no window: offscreen video, software renderer, no sound device\n"
           "  --screen WxH               the device's screen in content units (default 1080x1920)\n"
           "  --insets T,L,B,R           safe-area insets in content units\n"
           "  --platform NAME            android, ios, web, mac, win32 or linux\n"
           "  --locale ID                the device's locale, e.g. pt_BR\n"
           "  --now \"YYYY-MM-DD HH:MM\"   the local time the clock starts at\n"
           "  --docs DIR                 the documents folder (settings file)\n"
           "  --assets DIR               the folder that holds assets/ (default: next to the program)\n"
           "  --liturgy-url URL          the liturgy service's base address\n"
           "  --liturgy-cache on|off     keep the liturgy of the days around today for use offline (default on)\n"
           "  --script FILE              scripted input: wait MS, tap X Y, drag X1 Y1 X2 Y2 MS, key NAME,\n"
           "                             shot FILE.png, quit\n"
           "  --fast                     with --headless: run frames back to back on the virtual clock\n"
           "  --quit-after MS            quit after that much app time\n"
           "  --log FILE                 write the console log there as well\n"
           "  --scale F                  window pixels per content unit\n"
           "  --scene NAME               the scene to open after start-up (default mainScene)\n"
           "  --store NAME               the store behind the donation button: simulator, scripted or none\n"
           "  --renderer NAME            the window's SDL renderer: software, opengl, ... (default: fit the machine)\n"
           "  --help                     this text\n";
}

// A flag given twice keeps its last value. The caller must look at help and error before using the
// options, since after an error they may be half filled.
CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    engine::RuntimeOptions& o = line.runtime;
    std::string why;  // what a setter found wrong, when it can say more than the flag
    using Setter = std::function<bool(const std::string&)>;
    // Each setter stores its value and returns whether it is usable. Several store first and check
    // afterwards, which works because a false return always ends in line.error. The setters
    // capture this function's locals by reference, so the table must not outlive the call.
    const std::map<std::string, Setter> withValue = {
        {"--screen", [&](const std::string& v) {
             // Set by --screen and --scale alike, so either flag alone marks the window size as
             // chosen by the user.
             o.windowSizeGiven = true;
             return parseSize(v, o.screenWidth, o.screenHeight);
         }},
        {"--insets", [&](const std::string& v) { return parseInsets(v, o.insets); }},
        // Handlers decide by these names; any other would silently match none.
        {"--platform", [&](const std::string& v) { o.platform = v; return engine::isPlatformName(v); }},
        {"--locale", [&](const std::string& v) { o.locale = v; return !v.empty(); }},
        {"--now", [&](const std::string& v) { o.now = v; return engine::parseLocalTime(v).has_value(); }},
        {"--docs", [&](const std::string& v) { o.docsDir = v; return !v.empty(); }},
        {"--assets", [&](const std::string& v) { o.assetsRoot = v; return !v.empty(); }},
        {"--liturgy-url", [&](const std::string& v) { line.app.liturgyUrl = v; return !v.empty(); }},
        {"--liturgy-cache", [&](const std::string& v) {
             line.app.liturgyCache = v == "on";
             return v == "on" || v == "off";
         }},
        {"--script", [&](const std::string& v) {
             o.scriptFile = v;
             // The script is read here only to report a bad one at once: the lines are dropped and
             // the path is kept. The reason left in why ends up in the error message.
             return engine::readScriptLines(v, why).has_value();
         }},
        {"--quit-after", [&](const std::string& v) { return parseNumber(v, o.quitAfterMs); }},
        {"--log", [&](const std::string& v) { o.logFile = v; return !v.empty(); }},
        {"--scale", [&](const std::string& v) {
             o.windowSizeGiven = true;
             return parseNumber(v, o.pixelsPerUnit) && o.pixelsPerUnit > 0;
         }},
        {"--scene", [&](const std::string& v) { line.firstScene = v; return !v.empty(); }},
        {"--store", [&](const std::string& v) {
             auto choice = engine::parseStoreChoice(v);
             // The store keeps its default unless the name is recognised.
             if (choice) o.store = *choice;
             return choice.has_value();
         }},
        {"--renderer", [&](const std::string& v) {
             o.renderer = v;
             // The accepted names come from the engine's own list rather than a fixed one, and
             // must match it exactly, including case.
             const auto names = engine::renderDriverNames();
             return std::find(names.begin(), names.end(), v) != names.end();
         }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Does not stop the scan, so a later bad flag still sets error; main tests help first
            // and prints the text regardless.
            line.help = true;
        } else if (arg == "--headless") {
            o.backend = engine::Backend::headless;
        } else if (arg == "--fast") {
            o.fast = true;
            // Running on the virtual clock also turns on these two options; no flag sets them
            // separately.
            o.holdClockForReplies = true;
            o.drawOnlyForShots = true;
        } else if (auto found = withValue.find(arg); found != withValue.end()) {
            if (i + 1 >= args.size()) {
                line.error = arg + " needs a value";
                return line;
            }
            // Advancing i consumes the value, so the loop does not read it as a flag. It is taken
            // as it stands, even with leading dashes: "--docs --fast" names a folder "--fast".
            const std::string& value = args[++i];
            if (!found->second(value)) {
                line.error = "cannot use " + arg + " " + value + (why.empty() ? "" : ": " + why);
                return line;
            }
        } else {
            // Arguments without dashes end here too, as the program takes no positional ones.
            line.error = "unknown flag " + arg;
            return line;
        }
    }
    // These checks need the final values, so "--fast --headless" works in either order. Each one
    // overwrites error, so when several fail the last message is the one shown.
    if (o.fast && o.backend == engine::Backend::window) line.error = "--fast needs --headless";
    if (std::string error = insetsError(o); !error.empty()) line.error = error;
    // The --scale setter refuses zero and below, so such a value here can only be the default,
    // with no scale to check. On a 1080x1920 screen a scale of 8 gives 15360 pixels and passes; 9
    // gives 17280 and is refused.
    if (o.pixelsPerUnit > 0 && std::max(o.screenWidth, o.screenHeight) * o.pixelsPerUnit > largestWindowPixels)
        line.error = "--scale makes the window larger than " + std::to_string(static_cast<int>(largestWindowPixels)) + " pixels";
    return line;
}

}  // namespace terco
