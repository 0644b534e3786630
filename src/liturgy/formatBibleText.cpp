#include "liturgy/formatBibleText.hpp"

#include <string_view>

namespace terco {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool isNumber(std::string_view word) {
    if (word.empty()) return false;
    for (char c : word)
        if (!isDigit(c)) return false;
    return true;
}

}  // namespace

std::string formatBibleText(const std::string& texto) {
    std::string out;
    out.reserve(texto.size() + texto.size() / 16);
    const std::size_t n = texto.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = texto[i];
        // A digit before the run would make the run part of a longer number
        // that starts a line: such a number is left whole.
        if (c != '\n' && !isDigit(c) && i + 1 < n && isDigit(texto[i + 1])) {
            std::size_t digitsEnd = i + 1;
            while (digitsEnd < n && isDigit(texto[digitsEnd])) ++digitsEnd;
            std::size_t letter = digitsEnd;
            while (letter < n && isSpace(texto[letter])) ++letter;
            if (letter < n && isAsciiLetter(texto[letter])) {
                out += c;
                out += '\n';
                out.append(texto, i + 1, digitsEnd - i - 1);
                out += ' ';
                out += texto[letter];
                i = letter + 1;
                continue;
            }
        }
        out += c;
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
        } else if (isNumber(trimmed(word)) && space != std::string_view::npos) {
            lines.push_back({std::string(word), std::string(word.size(), ' ') + std::string(line.substr(space)),
                             lineStyle::normal});
        } else {
            lines.push_back({"", std::string(line), lineStyle::normal});
        }
    }
    return lines;
}

}  // namespace terco
