#include "liturgy/formatBibleText.hpp"

#include <optional>
#include <string_view>

namespace terco {

namespace {

constexpr std::size_t maxVerseDigits = 3;  // a longer run is a year or a count, not a verse

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || isAsciiUpper(c); }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A two-byte Latin letter (U+00C0 to U+024F, without × and ÷) at `at`:
// 0 when none, else 1 for a capital and 2 for a small one.
int latinLetterAt(std::string_view text, std::size_t at) {
    if (at + 1 >= text.size()) return 0;
    const unsigned lead = static_cast<unsigned char>(text[at]);
    const unsigned next = static_cast<unsigned char>(text[at + 1]);
    if (lead < 0xC3 || lead > 0xC9 || (next & 0xC0) != 0x80) return 0;
    const unsigned codePoint = ((lead & 0x1F) << 6) | (next & 0x3F);
    if (codePoint == 0xD7 || codePoint == 0xF7) return 0;
    return codePoint < 0xDF ? 1 : 2;
}

bool letterAt(std::string_view text, std::size_t at) {
    return at < text.size() && (isAsciiLetter(text[at]) || latinLetterAt(text, at) > 0);
}
bool capitalAt(std::string_view text, std::size_t at) {
    return at < text.size() && (isAsciiUpper(text[at]) || latinLetterAt(text, at) == 1);
}

// Opening marks that may stand between a verse number and its first word.
std::size_t openingMarkAt(std::string_view text, std::size_t at) {
    for (std::string_view mark : {"\"", "'", "(", "\u201C", "\u2018", "\u00AB"})
        if (text.substr(at, mark.size()) == mark) return mark.size();
    return 0;
}

struct verse {
    std::size_t numberEnd;  // after the digits and a part letter ("31a")
    std::size_t wordStart;  // where the verse's own text begins
};

// The verse number whose first digit is at `at`, if it is one: a few
// digits, maybe a part letter, then the verse's first word, either glued on
// ("5Jesus", "31aDeus", "68\"Bendito") or after white space and starting
// with a capital ("27 E"), so that "40 dias" stays a count.
std::optional<verse> verseAt(std::string_view text, std::size_t at) {
    std::size_t digitsEnd = at;
    while (digitsEnd < text.size() && isDigit(text[digitsEnd])) ++digitsEnd;
    if (digitsEnd - at > maxVerseDigits) return std::nullopt;
    std::size_t numberEnd = digitsEnd;
    if (numberEnd < text.size() && text[numberEnd] >= 'a' && text[numberEnd] <= 'e' && capitalAt(text, numberEnd + 1))
        ++numberEnd;
    std::size_t word = numberEnd;
    while (word < text.size() && isSpace(text[word])) ++word;
    if (word == numberEnd) {
        const std::size_t mark = openingMarkAt(text, word);
        return letterAt(text, word + mark) ? std::optional(verse{numberEnd, word}) : std::nullopt;
    }
    return capitalAt(text, word) ? std::optional(verse{numberEnd, word}) : std::nullopt;
}

// A verse number as readingLines takes it: digits and maybe a part letter.
bool isVerseNumber(std::string_view word) {
    std::size_t digits = 0;
    while (digits < word.size() && isDigit(word[digits])) ++digits;
    if (digits == 0) return false;
    return digits == word.size() || (digits + 1 == word.size() && word[digits] >= 'a' && word[digits] <= 'e');
}

}  // namespace

std::string formatBibleText(const std::string& texto) {
    std::string out;
    out.reserve(texto.size() + texto.size() / 16);
    const std::string_view text = texto;
    std::size_t i = 0;
    while (i < text.size()) {
        const bool startsRun = isDigit(text[i]) && (i == 0 || !isDigit(text[i - 1]));
        if (startsRun) {
            if (std::optional<verse> v = verseAt(text, i)) {
                if (!out.empty() && out.back() != '\n') out += '\n';
                out.append(text.substr(i, v->numberEnd - i));
                out += ' ';
                i = v->wordStart;
                continue;
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

std::vector<readingLine> readingLines(const std::string& formatted) {
    std::vector<readingLine> lines;
    std::string_view rest = formatted;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a CRLF text
        if (trimmed(line).empty()) continue;

        const std::size_t space = line.find(' ');
        const std::string_view word = line.substr(0, space == std::string_view::npos ? line.size() : space + 1);
        if (trimmed(word) == "Refrão:") {
            lines.push_back({"", std::string(line), lineStyle::refrain});
        } else if (isVerseNumber(trimmed(word)) && space != std::string_view::npos) {
            lines.push_back({std::string(word), std::string(word.size(), ' ') + std::string(line.substr(space)),
                             lineStyle::normal});
        } else {
            lines.push_back({"", std::string(line), lineStyle::normal});
        }
    }
    return lines;
}

}  // namespace terco
