/*
 * Turns raw fields of a liturgy reply into what the panel shows, with functions that keep no state
 * between calls. The candle, icon and label choices lower the ASCII letters first, then look for
 * known Portuguese words and fall back to a default when none fits. Cutting and splitting count in
 * UTF-8 bytes but stop at character boundaries, so an accented letter is not torn in half.
 */
#include "liturgy/replyFields.hpp"

#include <array>
#include <utility>

namespace terco {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Works byte by byte on A to Z alone; the bytes of accented letters pass through unchanged, which
// keeps the UTF-8 intact.
std::string asciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool contains(const std::string& text, std::string_view word) { return text.find(word) != std::string::npos; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Bytes of the letter at `at`: an ASCII letter, or a two-byte Latin letter
// (U+00C0 to U+027F, without the signs × and ÷); 0 when none is there.
std::size_t letterAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    if (isAsciiLetter(text[at])) return 1;
    if (at + 1 >= text.size() || !isContinuation(text[at + 1])) return 0;
    const unsigned lead = static_cast<unsigned char>(text[at]);
    // These leads with one continuation byte span U+00C0 to U+027F. For "é", bytes C3 A9, the sum
    // below is (3 << 6) | 0x29 = 0xE9.
    if (lead < 0xC3 || lead > 0xC9) return 0;
    const unsigned codePoint = ((lead & 0x1F) << 6) | (static_cast<unsigned char>(text[at + 1]) & 0x3F);
    if (codePoint < 0xC0 || codePoint == 0xD7 || codePoint == 0xF7) return 0;
    return 2;
}

}  // namespace

std::string candleKey(std::string_view cor) {
    static constexpr std::array<std::string_view, 6> keys = {"branco", "vermelho", "verde", "rosa", "roxo", "preto"};
    // The whole trimmed word must equal a key, unlike the substring searches further down.
    const std::string key = asciiLower(trimmed(cor));
    for (std::string_view known : keys)
        if (key == known) return key;
    return "default";
}

std::string utf8Prefix(const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // The early return guarantees bytes < size, so text[cut] is in range. Cutting "né" (6E C3 A9)
    // at 2 lands on the continuation byte A9, steps back to 1 and gives "n".
    std::size_t cut = bytes;
    while (cut > 0 && isContinuation(text[cut])) --cut;
    return text.substr(0, cut);
}

std::string bounded(const std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // The ellipsis comes on top of the limit and adds three bytes in UTF-8.
    return utf8Prefix(text, maxBytes) + "…";
}

std::string extraIconKind(std::string_view titulo) {
    const std::string words = asciiLower(titulo);
    if (contains(words, "leitura")) return "leitura";
    // Both spellings are tried because asciiLower does not strip accents.
    if (contains(words, "epistola") || contains(words, "epístola")) return "epistola";
    return "outros";
}

std::string extraLabel(std::string_view tipo) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> ordinals = {{
        {"terceira", "3ª"}, {"quarta", "4ª"}, {"quinta", "5ª"}, {"sexta", "6ª"},
        {"sétima", "7ª"}, {"oitava", "8ª"}, {"nona", "9ª"},
    }};
    const std::string words = asciiLower(tipo);
    if (contains(words, "leitura")) {
        for (const auto& [ordinal, label] : ordinals)
            if (contains(words, ordinal)) return std::string(label);
        // A reading with none of the listed ordinals, such as "primeira leitura", gets no label.
        return "";
    }
    if (contains(words, "epistola") || contains(words, "epístola")) return "Ep.";
    return "";
}

std::string firstWord(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && isSpace(text[start])) ++start;
    std::size_t end = start;
    while (end < text.size() && !isSpace(text[end])) ++end;
    return std::string(text.substr(start, end - start));
}

// Walks three offsets over the trimmed text: past the number, past the spaces after it, past the
// letters. For "1 Cor 11, 23" they stop at 1, 2 and 5, giving "1 Cor", inner space kept, and "11,
// 23".
reference splitReference(std::string_view referencia) {
    const std::string_view text = trimmed(referencia);
    std::size_t at = 0;
    while (at < text.size() && isDigit(text[at])) ++at;
    std::size_t letters = at;
    while (letters < text.size() && text[letters] == ' ' && at > 0) ++letters;  // "1 Cor"
    std::size_t end = letters;
    while (std::size_t bytes = letterAt(text, end)) end += bytes;
    // No letters follow, so a leading number belongs to the verses: "7, 10-14" comes back whole
    // with an empty book.
    if (end == letters) return {"", std::string(text)};
    std::string_view rest = text.substr(end);
    while (!rest.empty() && isSpace(rest.front())) rest.remove_prefix(1);
    return {std::string(text.substr(0, end)), std::string(rest)};
}

}  // namespace terco
