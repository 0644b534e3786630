/*
 * Gives the asset tests paths under the build folder, parsed JSON, the narration list printed by
 * the content tool and names usable for parameterised tests. Failed reads come back as an empty
 * optional, with a reason in the narration case. TERCO_CONTENT_TOOL decides at compile time
 * whether the tool is run or the narration call just reports its absence.
 */
#include "asset_tree.hpp"

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>

namespace terco::assets_test {

std::filesystem::path assetFile(const std::string& assetPath) {
    return std::filesystem::path(TERCO_BUILD_DIR) / assetPath;
}

std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    nlohmann::json parsed = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error yields a discarded value, which is turned into nothing
    // here.
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

bool contentToolBuilt() {
#ifdef TERCO_CONTENT_TOOL
    return true;
#else
    return false;
#endif
}

#ifdef TERCO_CONTENT_TOOL
namespace {

std::optional<std::string> captureOutput(const std::string& command, std::string& error) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        error = "cannot start " + command;
        return std::nullopt;
    }
    std::string output;
    std::array<char, 4096> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) output.append(buffer.data(), n);
    // Output is read to its end before closing, and release() gives up the pipe so the deleter
    // cannot close it a second time. A nonzero status discards what was printed.
    if (pclose(pipe.release()) != 0) {
        error = command + " failed";
        return std::nullopt;
    }
    return output;
}

}  // namespace
#endif

std::optional<std::vector<NarrationEntry>> narrationFromContentTool(std::string& error) {
#ifdef TERCO_CONTENT_TOOL
    auto output = captureOutput(std::string("\"") + TERCO_CONTENT_TOOL + "\" --narration", error);
    if (!output) return std::nullopt;
    nlohmann::json list = nlohmann::json::parse(*output, nullptr, false);
    // Text that is not JSON parses to a discarded value, so this test catches it too. An empty
    // list passes and gives an empty result.
    if (!list.is_array()) {
        error = "terco-content --narration did not print a JSON list";
        return std::nullopt;
    }
    std::vector<NarrationEntry> entries;
    for (const auto& item : list) {
        if (!item.is_object() || !item.contains("audio") || !item["audio"].is_string() || !item.contains("text") ||
            !item["text"].is_string()) {
            error = "entry without audio and text: " + item.dump();
            return std::nullopt;
        }
        entries.push_back({item["audio"].get<std::string>(), item["text"].get<std::string>()});
    }
    return entries;
#else
    error = "terco-content is not part of this build";
    return std::nullopt;
#endif
}

std::string testNameFor(const std::string& assetPath) {
    std::string name;
    // A leading assets/ is 7 characters long and is dropped: assets/audio/credo.mp3 becomes
    // audio_credo_mp3.
    for (char c : assetPath.substr(assetPath.rfind("assets/") == 0 ? 7 : 0)) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        name += plain ? c : '_';
    }
    return name;
}

}  // namespace terco::assets_test
