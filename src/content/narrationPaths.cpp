/*
 * Builds the file names of the numbered recordings and moves a Portuguese path into another
 * language's folder. The name builders return Portuguese paths, so a caller passes their result
 * through inLanguage, once.
 */
#include "content/narrationPaths.hpp"

#include <cstdio>

#include "content/languageTable.hpp"

namespace terco::content::narration {
namespace {

std::string twoDigits(int number) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", number);
    return buffer;
}

}  // namespace

std::string misterio(int set, int position) {
    return "assets/audio/misterio_" + std::to_string(set) + "_" + std::to_string(position) + ".mp3";
}

std::string jaculatoria(int number) { return "assets/audio/jaculatoria_" + twoDigits(number) + ".mp3"; }

std::string ladainha(int entry) { return "assets/audio/ladainha_" + std::to_string(entry) + ".mp3"; }

std::string coroinha(int entry) { return "assets/audio/coroinha_" + twoDigits(entry) + ".mp3"; }

std::string libertacao(int invocation) {
    return "assets/audio/liberta/audio" + std::to_string(invocation) + ".mp3";
}

std::string inLanguage(const std::string& portuguesePath, int language) {
    static constexpr const char* folders[] = {"", "", "es/", "en/", "it/"};
    static const std::string audioRoot = "assets/audio/";
    const int valid = validLanguage(language);
    // rfind with start 0 tests the prefix, so a path outside assets/audio/ comes back unchanged.
    // For language 2, assets/audio/gloria.mp3 becomes assets/audio/es/gloria.mp3; a second pass
    // would add es/ again.
    if (valid == portugues || portuguesePath.rfind(audioRoot, 0) != 0) return portuguesePath;
    return audioRoot + folders[valid] + portuguesePath.substr(audioRoot.size());
}

}  // namespace terco::content::narration
