#pragma once
// Text measuring and wrapping over SDL_ttf. Layout happens at the text's size
// in content units, never at the window's pixel size, so a headless run and a
// real window wrap the same text into the same lines. Without any font file
// the layout is estimated from character counts, so scenes still work.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/display/text.hpp"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Assets;
class Log;

class TtfTextLayout : public TextLayout {
public:
    TtfTextLayout(Assets& assets, Log& log);
    ~TtfTextLayout() override;
    TtfTextLayout(const TtfTextLayout&) = delete;
    TtfTextLayout& operator=(const TtfTextLayout&) = delete;

    TextLayoutResult layout(const std::string& text, const std::string& font, double size,
                            double wrapWidth) override;

    // The face `name` opened at a pixel size; nullptr when no font file can be
    // opened. Owned here and valid until the next call: the least recently
    // used fonts are closed when many sizes are in use.
    TTF_Font* font(const std::string& name, int pixelSize);

    // The pixel size fonts are opened at for a size in content units.
    static int pixelSizeFor(double size);

private:
    const std::string& fileFor(const std::string& name);
    void closeLeastRecentlyUsed();

    struct OpenFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };
    Assets& assets_;
    Log& log_;
    bool ttfReady_ = false;
    std::map<std::string, std::string> files_;  // face name -> font file ("" when none)
    std::map<std::pair<std::string, int>, OpenFont> fonts_;
    std::uint64_t useClock_ = 0;
};

}  // namespace engine
