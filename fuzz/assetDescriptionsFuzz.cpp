// The sheet layouts and the font list, read from one text as either file.
// Every sheet taken has frames the sprite code can cut.
#include <cstdint>
#include <string_view>

#include "engine/display/assetDescriptions.hpp"
#include "fuzzCheck.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto description = engine::descriptionFrom(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!description) return 0;
    FUZZ_CHECK(description->is_object());
    for (const auto& [path, sheet] : engine::sheetLayoutsFrom(*description).sheets) {
        FUZZ_CHECK(sheet.path == path);
        for (int value : {sheet.frameWidth, sheet.frameHeight, sheet.frames, sheet.columns})
            FUZZ_CHECK(value >= 1 && value <= 1 << 16);
        const engine::Rect last = sheet.frameRect(sheet.frames);
        FUZZ_CHECK(last.x >= 0 && last.y >= 0);
    }
    for (const auto& [name, file] : engine::fontFilesFrom(*description)) FUZZ_CHECK(description->contains(name));
    return 0;
}
