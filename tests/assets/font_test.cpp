// The app asks for three faces by name; fonts/fonts.json maps them to files
// that must open with SDL_ttf and hold every character the app shows, or
// SDL_ttf draws empty boxes.
#include <string>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "asset_tree.hpp"

namespace terco::assets_test {
namespace {

// Accented letters of the four languages, the ordinal marks, the Spanish
// marks and the cross the liturgy uses for its prayers.
constexpr char32_t kShownCharacters[] = U"ãõáàâéêíóôúçñüìòùèÁÀÂÃÉÊÍÓÔÕÚÇÑªº¿¡«»“”–—…\u2670";

std::filesystem::path fontsFolder() { return assetFile("assets/fonts"); }

class TtfSession {
public:
    TtfSession() : ok_(TTF_Init() == 0) {}
    ~TtfSession() {
        if (ok_) TTF_Quit();
    }
    TtfSession(const TtfSession&) = delete;
    TtfSession& operator=(const TtfSession&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_;
};

using FontPtr = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

class FontFace : public testing::TestWithParam<const char*> {
protected:
    TtfSession ttf;
};

TEST_P(FontFace, IsMappedToAFileThatCoversTheAppsCharacters) {
    ASSERT_TRUE(ttf.ok()) << TTF_GetError();
    auto mapping = readJsonFile(fontsFolder() / "fonts.json");
    ASSERT_TRUE(mapping && mapping->is_object()) << "fonts/fonts.json is missing or not an object";
    ASSERT_TRUE(mapping->contains(GetParam()) && (*mapping)[GetParam()].is_string()) << "no face " << GetParam();
    // Paths are relative to the asset root, which holds the fonts folder.
    const auto file = assetFile("assets") / (*mapping)[GetParam()].get<std::string>();
    ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
    FontPtr font(TTF_OpenFont(file.c_str(), 40), TTF_CloseFont);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    for (char32_t c : kShownCharacters) {
        if (c == 0) break;
        EXPECT_TRUE(TTF_GlyphIsProvided32(font.get(), c)) << file << " lacks U+" << std::hex << static_cast<int>(c);
    }
    if (std::string(GetParam()) == "systemBold") {
        const std::string style = TTF_FontFaceStyleName(font.get());
        EXPECT_NE(style.find("Bold"), std::string::npos) << style;
    }
}

INSTANTIATE_TEST_SUITE_P(Tree, FontFace, testing::Values("system", "systemBold", "HelveticaNeue"));

TEST(FontLicences, ShipWithTheFaces) {
    TtfSession ttf;
    ASSERT_TRUE(ttf.ok()) << TTF_GetError();
    ASSERT_TRUE(std::filesystem::is_directory(fontsFolder())) << fontsFolder();
    bool anyFont = false;
    for (const auto& entry : std::filesystem::directory_iterator(fontsFolder())) {
        if (entry.path().extension() != ".ttf") continue;
        anyFont = true;
        FontPtr font(TTF_OpenFont(entry.path().c_str(), 20), TTF_CloseFont);
        ASSERT_NE(font, nullptr) << entry.path() << ": " << TTF_GetError();
        // One licence per family: "DejaVu Sans" -> LICENSE-DejaVu.txt.
        const std::string family = TTF_FontFaceFamilyName(font.get());
        const std::string licence = "LICENSE-" + family.substr(0, family.find(' ')) + ".txt";
        EXPECT_TRUE(std::filesystem::is_regular_file(fontsFolder() / licence))
            << "no " << licence << " for " << entry.path().filename();
    }
    EXPECT_TRUE(anyFont) << "no font in " << fontsFolder();
}

}  // namespace
}  // namespace terco::assets_test
