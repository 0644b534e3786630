// Every picture the app names must be in the tree and load as the app loads
// it (SDL_image), so a missing or broken file fails here and not on a phone.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>

#include "asset_tree.hpp"
#include "named_assets.hpp"

namespace terco::assets_test {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// IMG_Load picks the decoder from the file's content and returns null when it fails, so callers
// must check the pointer before reading w or h.
SurfacePtr loadPicture(const std::string& assetPath) { return SurfacePtr(IMG_Load(assetFile(assetPath).c_str())); }

// Needed besides loadPicture because another image format saved under a .png name would still
// decode. A file that cannot be opened also gives false.
bool isPng(const std::string& assetPath) {
    SDL_RWops* file = SDL_RWFromFile(assetFile(assetPath).c_str(), "rb");
    if (!file) return false;
    const bool png = IMG_isPNG(file) != 0;
    SDL_RWclose(file);
    return png;
}

class NamedPicture : public testing::TestWithParam<std::string> {};

// The checks run from cheap to deep. A missing file or a failed decode ends the test, since the
// later lines need them, while a wrong format is only recorded so that the decode error is
// reported too.
TEST_P(NamedPicture, ExistsAndDecodesAsPng) {
    const std::string& path = GetParam();
    ASSERT_TRUE(std::filesystem::is_regular_file(assetFile(path))) << path << " is missing";
    EXPECT_TRUE(isPng(path)) << path << " is not a PNG file";
    SurfacePtr picture = loadPicture(path);
    ASSERT_NE(picture, nullptr) << path << ": " << IMG_GetError();
    EXPECT_GT(picture->w, 0);
    EXPECT_GT(picture->h, 0);
}

INSTANTIATE_TEST_SUITE_P(Tree, NamedPicture, testing::ValuesIn(namedPictures()),
                         [](const testing::TestParamInfo<std::string>& info) { return testNameFor(info.param); });

}  // namespace

// Readable test parameters in failure messages instead of a byte dump.
void PrintTo(const FixedSize& size, std::ostream* out) {
    *out << size.path << " " << size.width << "x" << size.height;
}

// Stands outside the unnamed namespace because GoogleTest finds PrintTo through the namespace of
// the argument's type. It prints the full size: halves of 12.5 and 20 give 25x40, which compares
// directly with the picture's pixels.
void PrintTo(const ShapeRoom& room, std::ostream* out) {
    *out << room.path << " around " << room.shape << " " << 2 * room.halfWidth << "x" << 2 * room.halfHeight;
}

namespace {

class FixedSizePicture : public testing::TestWithParam<FixedSize> {};

// Sizes must match exactly, as frames are cut at fixed offsets and a spare pixel would shift them.
TEST_P(FixedSizePicture, HasTheSizeItsWidgetCutsItInto) {
    const FixedSize& expected = GetParam();
    SurfacePtr picture = loadPicture(expected.path);
    ASSERT_NE(picture, nullptr) << expected.path << ": " << IMG_GetError();
    EXPECT_EQ(picture->w, expected.width) << expected.path;
    EXPECT_EQ(picture->h, expected.height) << expected.path;
}

INSTANTIATE_TEST_SUITE_P(Tree, FixedSizePicture, testing::ValuesIn(fixedSizePictures()),
                         [](const testing::TestParamInfo<FixedSize>& info) { return testNameFor(info.param.path); });

class PictureAroundShape : public testing::TestWithParam<ShapeRoom> {};

// The shape is centred, so comparing full sizes covers both sides: a halfWidth of 12.5 needs at
// least 25 pixels. A larger picture passes.
TEST_P(PictureAroundShape, CoversTheShapeItStandsFor) {
    const ShapeRoom& room = GetParam();
    SurfacePtr picture = loadPicture(room.path);
    ASSERT_NE(picture, nullptr) << room.path << ": " << IMG_GetError();
    EXPECT_GE(picture->w, 2 * room.halfWidth) << room.path << " is narrower than " << room.shape;
    EXPECT_GE(picture->h, 2 * room.halfHeight) << room.path << " is shorter than " << room.shape;
}

INSTANTIATE_TEST_SUITE_P(Tree, PictureAroundShape, testing::ValuesIn(picturesAroundShapes()),
                         [](const testing::TestParamInfo<ShapeRoom>& info) { return testNameFor(info.param.path); });

}  // namespace
}  // namespace terco::assets_test
