// A damaged asset tree must never stop the app, and whoever looks at the log
// must learn which file is damaged, once, not once a frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/runtime/runtime.hpp"
#include "support/tempFolder.hpp"

namespace engine {
namespace {

// Builds a throwaway asset tree holding deliberately bad files, runs the engine headless on it,
// and judges the outcome by the log and by what the calls return. Each test writes its bad file
// first, then creates the runtime whose asset root is that same folder, then loads through it and
// counts the log lines that name the file.
class BrokenAssets : public ::testing::Test {
protected:
    BrokenAssets() { std::filesystem::create_directories(root_ / "assets"); }

    // The stream is a temporary, so it is flushed and closed when the statement ends and the bytes
    // are on disk before a runtime reads them. Only the assets folder exists beforehand.
    void write(const std::string& relative, const std::string& bytes) {
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }

    // The first bytes of a real PNG: the header reads, the pixels do not.
    static std::string truncatedPng() {
        const std::filesystem::path good = std::filesystem::path(TERCO_ASSET_ROOT) / "assets/Loading.png";
        std::ifstream in(good, std::ios::binary);
        std::string bytes(200, '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Cuts the buffer to what was really read: a shorter file gives fewer bytes, and one that
        // cannot be opened gives an empty string.
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        return bytes;
    }

    std::unique_ptr<Runtime> headlessRuntime() {
        RuntimeOptions options;
        options.backend = Backend::headless;
        options.fast = true;
        options.logToStdout = false;
        options.assetsRoot = root_.string();
        options.docsDir = (root_ / "docs").string();
        options.pixelsPerUnit = 0.25;
        return std::make_unique<Runtime>(options);
    }

    // Counts lines, not occurrences: a line naming the path twice still counts as one.
    static int linesWith(const Log& log, const std::string& part) {
        return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        }));
    }

    ::testsupport::TempFolder scratch_;
    // Must stay declared below scratch_, since members initialise in declaration order and this
    // one reads its path.
    const std::filesystem::path root_ = scratch_.path();
};

TEST_F(BrokenAssets, ADamagedPictureIsLoggedOnceAndTheRestStillDraws) {
    const std::string png = truncatedPng();
    // A PNG's signature, chunk header, width and height fill its first 24 bytes, so anything
    // longer still has a readable size.
    ASSERT_GT(png.size(), 24u) << "the generated Loading.png is needed as a source of bytes";
    write("assets/damaged.png", png);
    auto runtime = headlessRuntime();
    runtime->setBackground(Color::rgb255(77, 127, 159));
    runtime->display().newImage(runtime->stage().root(), "assets/damaged.png", 540, 960);
    runtime->display().newImage(runtime->stage().root(), "assets/absent.png", 540, 960);
    runtime->advance(200);
    EXPECT_EQ(linesWith(runtime->log(), "assets/damaged.png"), 1) << "a damaged picture is reported once";
    EXPECT_EQ(linesWith(runtime->log(), "assets/absent.png"), 1) << "a missing picture is reported once";
    const auto shot = (root_ / "shot.png").string();
    EXPECT_TRUE(runtime->screenshot(shot)) << "the frame is still drawn";
}

TEST_F(BrokenAssets, ADamagedRecordingIsLoggedOnceAndPlaysNothing) {
    write("assets/noise.mp3", "ID3 this is not an MPEG stream");
    auto runtime = headlessRuntime();
    Audio& audio = runtime->audio();
    // Loading three times shows that the failure is remembered: a line per attempt would make the
    // count below 3.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const SoundId sound = audio.loadSound("assets/noise.mp3");
        EXPECT_EQ(sound, 0);
        EXPECT_EQ(audio.play(sound, PlayOptions{}), 0);
    }
    EXPECT_EQ(linesWith(runtime->log(), "assets/noise.mp3"), 1);
}

}  // namespace
}  // namespace engine
