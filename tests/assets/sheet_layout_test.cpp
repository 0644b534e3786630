// Image sheets are cut by frame size and grid; the picture generators write
// the grid they chose into assets/sheets.json and the sprite code reads the
// same file, so the PNG, the description and the app's needs must agree.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "asset_tree.hpp"
#include "named_assets.hpp"

namespace terco::assets_test {
namespace {

std::filesystem::path sheetsFile() { return assetFile("assets/sheets.json"); }

struct Grid {
    int frameWidth = 0;
    int frameHeight = 0;
    int frames = 0;
    int columns = 0;
};

// Nothing when a field is missing or not a positive whole number.
std::optional<Grid> gridOf(const nlohmann::json& entry) {
    auto field = [&](const char* name) -> int {
        if (!entry.is_object() || !entry.contains(name) || !entry[name].is_number_integer()) return 0;
        return std::max(0, entry[name].get<int>());
    };
    Grid grid{field("frameWidth"), field("frameHeight"), field("frames"), field("columns")};
    if (grid.frameWidth == 0 || grid.frameHeight == 0 || grid.frames == 0 || grid.columns == 0) return std::nullopt;
    return grid;
}

TEST(SheetLayout, EveryRequiredSheetIsDescribedWithItsFrames) {
    auto sheets = readJsonFile(sheetsFile());
    ASSERT_TRUE(sheets && sheets->is_object()) << sheetsFile() << " is missing or not a JSON object";
    for (const RequiredSheet& required : requiredSheets()) {
        SCOPED_TRACE(required.path);
        ASSERT_TRUE(sheets->contains(required.path)) << "no entry in sheets.json";
        auto grid = gridOf((*sheets)[required.path]);
        ASSERT_TRUE(grid) << "entry lacks positive frameWidth, frameHeight, frames or columns";
        EXPECT_EQ(grid->frameWidth, required.frameWidth);
        EXPECT_EQ(grid->frameHeight, required.frameHeight);
        EXPECT_EQ(grid->frames, required.frames);
    }
}

TEST(SheetLayout, EverySheetPngIsExactlyItsGrid) {
    auto sheets = readJsonFile(sheetsFile());
    ASSERT_TRUE(sheets && sheets->is_object()) << sheetsFile() << " is missing or not a JSON object";
    for (const auto& [path, entry] : sheets->items()) {
        SCOPED_TRACE(path);
        auto grid = gridOf(entry);
        ASSERT_TRUE(grid) << "entry lacks positive frameWidth, frameHeight, frames or columns";
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> png(IMG_Load(assetFile(path).c_str()), SDL_FreeSurface);
        ASSERT_NE(png, nullptr) << IMG_GetError();
        const int rows = (grid->frames + grid->columns - 1) / grid->columns;
        EXPECT_EQ(png->w, grid->frameWidth * std::min(grid->columns, grid->frames));
        EXPECT_EQ(png->h, grid->frameHeight * rows);
    }
}

}  // namespace
}  // namespace terco::assets_test
