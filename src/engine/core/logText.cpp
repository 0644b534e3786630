/*
 * Turns outside text into a single log line by walking it one character at a time. oneLine asks
 * shown for the printable form of the character at its position and for the number of input bytes
 * it took, then appends and moves on by that number. shown handles ASCII itself and relies on
 * sequenceAt to tell real UTF-8 from stray bytes.
 */
#include "engine/core/logText.hpp"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

std::string hexEscape(unsigned char byte) {
    // Backslash, x, two digits and the terminating null: exactly five.
    char out[5];
    std::snprintf(out, sizeof out, "\\x%02X", byte);
    return out;
}

// Bytes of the well-formed UTF-8 sequence at `at`; 0 when there is none.
std::size_t sequenceAt(std::string_view text, std::size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    unsigned codePoint = 0;
    // C0 and C1 could only start overlong forms, and F5 upwards would pass U+10FFFF, so none of
    // them counts as a lead.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, codePoint = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, codePoint = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, codePoint = lead & 0x07;
    else return 0;
    if (at + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // A value that fits a shorter form is refused: E0 80 AF decodes to 0x2F, below 0x800.
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (overlong || surrogate || codePoint > 0x10FFFF) return 0;
    return length;
}

// How one character reads in the log: itself, or its escape.
std::string shown(std::string_view text, std::size_t at, std::size_t& length) {
    const unsigned char byte = static_cast<unsigned char>(text[at]);
    length = 1;
    switch (byte) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        case '\\': return "\\\\";
        default: break;
    }
    if (byte < 0x20 || byte == 0x7F) return hexEscape(byte);
    if (byte < 0x80) return std::string(1, static_cast<char>(byte));
    length = sequenceAt(text, at);
    if (length == 0) {
        // Consumes just the bad byte, so decoding picks up again at the next one.
        length = 1;
        return hexEscape(byte);
    }
    const std::string_view sequence = text.substr(at, length);
    // C1 controls (NEL among them) and the Unicode line and paragraph
    // separators break lines in some viewers.
    if (sequence == "\u2028") return "\\u2028";
    if (sequence == "\u2029") return "\\u2029";
    if (length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0)
        return std::string("\\u00") += hexEscape(static_cast<unsigned char>(text[at + 1])).substr(2);
    return std::string(sequence);
}

}  // namespace

std::string oneLine(std::string_view outside, std::size_t maxBytes) {
    std::string out;
    out.reserve(std::min(outside.size(), maxBytes) + 8);
    std::size_t at = 0;
    while (at < outside.size()) {
        std::size_t length = 0;
        std::string piece = shown(outside, at, length);
        // A piece goes in whole or not at all, so no escape is split. The ellipsis comes on top of
        // maxBytes.
        if (out.size() + piece.size() > maxBytes) {
            out += "…";
            break;
        }
        out += piece;
        at += length;
    }
    return out;
}

}  // namespace engine
