/*
 * Tries the program's folder, then the data folder relative to it, and takes the first holding an
 * assets directory.
 */
#include "app/assetsRoot.hpp"

#include <filesystem>
#include <system_error>

namespace terco {

std::string assetsRootFor(const std::string& programFolder) {
    namespace fs = std::filesystem;
    const fs::path program(programFolder);
    for (const fs::path& candidate : {program, program / TERCO_DATA_FROM_PROGRAM}) {
        std::error_code error;
        // With the error code, a failed lookup counts as no instead of throwing.
        if (fs::is_directory(candidate / "assets", error)) return candidate.lexically_normal().string() + "/";
    }
    return programFolder;
}

}  // namespace terco
