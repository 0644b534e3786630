#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace terco::assets_test {

// The app opens "assets/..." relative to the build folder.
std::filesystem::path assetFile(const std::string& assetPath);

// Nothing when the file is missing or is not JSON.
std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& path);

struct NarrationEntry {
    std::string audio;
    std::string text;
};

bool contentToolBuilt();

// Runs `terco-content --narration`; on failure returns nothing and says why.
std::optional<std::vector<NarrationEntry>> narrationFromContentTool(std::string& error);

// A gtest-friendly name for a path: letters, digits and underscores only.
std::string testNameFor(const std::string& assetPath);

}  // namespace terco::assets_test
