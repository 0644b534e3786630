#pragma once
// The recordings made by fixtures/make_fixtures.sh, found next to this file.
#include <filesystem>
#include <string>

namespace engine::testing {

inline std::string fixturesFolder() {
    return (std::filesystem::path(__FILE__).parent_path() / "fixtures").string();
}

inline std::string fixture(const std::string& name) { return fixturesFolder() + "/" + name; }

}  // namespace engine::testing
