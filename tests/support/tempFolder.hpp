#pragma once
// A fresh folder under the system's temporary folder for one test, removed
// with everything in it when the test is done. Its name is unique across the
// test programs ctest runs side by side.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace testsupport {

class TempFolder {
public:
    TempFolder() {
        static std::atomic<unsigned> made{0};
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("terco-test-" + std::to_string(::getpid()) + "-" + std::to_string(++made) + "-" +
                 std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // `relative` may name sub-folders ("assets/x.png").
    std::string file(const std::string& relative) const { return (path_ / relative).string(); }
    // Writes the file, and the folders it lies in.
    void write(const std::string& relative, const std::string& content) const {
        std::filesystem::create_directories((path_ / relative).parent_path());
        std::ofstream(path_ / relative, std::ios::binary) << content;
    }
    std::string read(const std::string& relative) const {
        std::ifstream in(path_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool exists(const std::string& relative) const { return std::filesystem::exists(path_ / relative); }

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
