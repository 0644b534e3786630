/*
 * Turns text into measured lines and keeps a bounded cache of open fonts. layout picks a way to
 * measure (a real face, an estimate, or zero for an unusable size) and hands it to breakLines,
 * which splits at newlines and lets LineBreaker wrap each paragraph. font resolves a name to a
 * file once, then opens or reuses that file at a whole pixel size, stamping each use so that the
 * stalest font is closed first.
 */
#include "engine/display/ttfTextLayout.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/display/assets.hpp"

namespace engine {

namespace {

// Open fonts kept at once; a zoom animation asks for many pixel sizes.
constexpr std::size_t fontCacheLimit = 24;
constexpr int largestPixelSize = 1000;

// Reads the length from the UTF-8 lead byte, then checks the continuation bytes. Bytes C3 A9 give
// 2, while C3 at the end of the text gives 1. The index must lie inside the text.
std::size_t codePointLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    // A truncated or broken sequence still moves on, by one byte.
    for (std::size_t i = 1; i < length; ++i)
        if (at + i >= text.size() || (static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    return length;
}

std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += codePointLength(text, at)) ++count;
    return count;
}

using Measure = std::function<double(std::string_view)>;

// Greedy wrapping: words stay whole where they fit; a word wider than the
// line is cut between characters; every line holds at least one character,
// so wrapping always ends.
class LineBreaker {
public:
    // Measure and output are kept by reference and must outlive the breaker.
    LineBreaker(const Measure& measure, double wrapWidth, std::vector<TextLine>& out)
        : measure_(measure), wrap_(wrapWidth), out_(out) {}

    void paragraph(std::string_view text) {
        if (wrap_ <= 0) {
            push(std::string(text));
            return;
        }
        std::string line;
        // Tells a line not yet started from one that holds an empty word, so a leading space
        // survives: " a" splits into "" and "a", which join again as " a".
        bool lineOpen = false;
        std::size_t start = 0;
        while (true) {
            // Each single space separates words, so double spaces yield an empty word and are kept
            // when the line is joined. An empty paragraph still produces one empty line.
            const std::size_t space = text.find(' ', start);
            const std::string_view word = text.substr(start, space == std::string_view::npos ? space : space - start);
            placeWord(word, line, lineOpen);
            if (space == std::string_view::npos) break;
            start = space + 1;
        }
        push(line);
    }

private:
    void placeWord(std::string_view word, std::string& line, bool& lineOpen) {
        if (lineOpen) {
            std::string candidate = line + ' ' + std::string(word);
            if (measure_(candidate) <= wrap_) {
                line = std::move(candidate);
                return;
            }
            // The word doesn't fit, so the line is finished as it stands and the space between
            // them is dropped.
            push(line);
        }
        lineOpen = true;
        line.clear();
        std::size_t at = 0;
        while (at < word.size()) {
            // The first character is taken without measuring, which guarantees progress even when
            // it is wider than the wrap width.
            std::size_t end = at + codePointLength(word, at);
            while (end < word.size()) {
                const std::size_t next = end + codePointLength(word, end);
                if (measure_(word.substr(at, next - at)) > wrap_) break;
                end = next;
            }
            // Only full pieces are pushed; the tail stays open so the next word can join it. With
            // characters 10 wide and a wrap of 30, "abcdefg" pushes "abc" and "def" and leaves
            // "g".
            if (end < word.size()) {
                push(std::string(word.substr(at, end - at)));
            } else {
                line = std::string(word.substr(at));
            }
            at = end;
        }
    }

    void push(std::string text) {
        const double width = text.empty() ? 0 : measure_(text);
        out_.push_back(TextLine{std::move(text), width});
    }

    const Measure& measure_;
    double wrap_;
    std::vector<TextLine>& out_;
};

TextLayoutResult breakLines(const std::string& text, const Measure& measure, double lineHeight, double wrapWidth) {
    TextLayoutResult result;
    result.lineHeight = lineHeight;
    LineBreaker breaker(measure, wrapWidth, result.lines);
    std::string_view rest(text);
    while (true) {
        const std::size_t newline = rest.find('\n');
        // When no newline is left, npos as the count takes the whole rest. Text ending in a
        // newline therefore gets a final empty line, and "a\n" has two lines.
        breaker.paragraph(rest.substr(0, newline));
        if (newline == std::string_view::npos) break;
        rest.remove_prefix(newline + 1);
    }
    double widest = 0;
    for (const TextLine& line : result.lines) widest = std::max(widest, line.width);
    result.width = wrapWidth > 0 ? wrapWidth : widest;
    result.height = static_cast<double>(result.lines.size()) * lineHeight;
    return result;
}

}  // namespace

TtfTextLayout::TtfTextLayout(Assets& assets, Log& log) : assets_(assets), log_(log) {
    // TTF_Init counts its users, so this pairs with the TTF_Quit below even
    // when the runtime has initialised SDL_ttf itself.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) log_.line(std::string("text: SDL_ttf unavailable: ") + TTF_GetError());
}

TtfTextLayout::~TtfTextLayout() {
    // Fonts must be closed before TTF_Quit; entries for failed opens hold null and are skipped.
    for (auto& [key, open] : fonts_)
        if (open.font) TTF_CloseFont(open.font);
    fonts_.clear();
    if (ttfReady_) TTF_Quit();
}

int TtfTextLayout::pixelSizeFor(double size) {
    // Written as a negation so that NaN also gives 1.
    if (!(size >= 1)) return 1;
    // The cap comes before rounding, so the result fits an int. 12.4 gives 12 and 12.5 gives 13.
    return static_cast<int>(std::lround(std::min(size, static_cast<double>(largestPixelSize))));
}

const std::string& TtfTextLayout::fileFor(const std::string& name) {
    auto found = files_.find(name);
    // An empty answer is cached too, so each name is looked up in the assets once.
    if (found == files_.end()) found = files_.emplace(name, assets_.fontFile(name)).first;
    return found->second;
}

void TtfTextLayout::closeLeastRecentlyUsed() {
    auto oldest = fonts_.begin();
    for (auto it = fonts_.begin(); it != fonts_.end(); ++it)
        if (it->second.lastUse < oldest->second.lastUse) oldest = it;
    if (oldest == fonts_.end()) return;
    if (oldest->second.font) TTF_CloseFont(oldest->second.font);
    fonts_.erase(oldest);
}

TTF_Font* TtfTextLayout::font(const std::string& name, int pixelSize) {
    if (!ttfReady_) return nullptr;
    const std::string& file = fileFor(name);
    if (file.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, largestPixelSize);
    // The key uses the file, not the name, so two names that resolve to one file share the open
    // font.
    auto key = std::make_pair(file, pixelSize);
    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
        // Making room before the insert keeps the cache within its limit and can't evict the font
        // about to be returned.
        if (fonts_.size() >= fontCacheLimit) closeLeastRecentlyUsed();
        TTF_Font* opened = TTF_OpenFont(file.c_str(), pixelSize);
        if (!opened) log_.once("text:open:" + file, "text: cannot open font " + file + ": " + TTF_GetError());
        // A failed open is stored as null, so it isn't tried again while the entry stays cached.
        found = fonts_.emplace(std::move(key), OpenFont{opened, 0}).first;
    }
    found->second.lastUse = ++useClock_;
    return found->second.font;
}

TextLayoutResult TtfTextLayout::layout(const std::string& text, const std::string& fontName, double size,
                                       double wrapWidth) {
    // Negative and NaN widths become 0, meaning no wrapping.
    if (!(wrapWidth > 0)) wrapWidth = 0;
    // Without a usable size the text still splits at newlines, but every width and height is 0.
    if (!(size > 0)) {
        const Measure nothing = [](std::string_view) { return 0.0; };
        return breakLines(text, nothing, 0, 0);
    }
    const int pixelSize = pixelSizeFor(size);
    TTF_Font* face = font(fontName, pixelSize);
    if (!face) {
        // Each character counts as half the size: at size 20, "hello" is 5 * 20 * 0.5 = 50 wide
        // and the line height is 24.
        const Measure estimate = [size](std::string_view line) { return codePointCount(line) * size * 0.5; };
        return breakLines(text, estimate, size * 1.2, wrapWidth);
    }
    // Measured at whole pixel sizes; fractional sizes scale the measurement.
    const double unitsPerPixel = size / pixelSize;
    // SDL_ttf needs a terminated string, which a string_view doesn't promise; one buffer is reused
    // for all measurements.
    std::string scratch;
    const Measure measure = [face, unitsPerPixel, &scratch](std::string_view line) {
        scratch.assign(line);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(face, scratch.c_str(), &w, &h) != 0) return 0.0;
        return w * unitsPerPixel;
    };
    return breakLines(text, measure, TTF_FontLineSkip(face) * unitsPerPixel, wrapWidth);
}

}  // namespace engine
