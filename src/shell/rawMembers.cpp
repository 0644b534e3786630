/*
 * Cuts the text of a JSON object into its top-level members, and later writes a decoded object
 * back using those pieces where the values have not changed. The scanner only finds where tokens
 * end; the JSON library decodes the names and, on writing, parses each kept text again to compare
 * it with the current value.
 */
#include "shell/rawMembers.hpp"

#include <cctype>
#include <cstddef>

namespace terco {
namespace {

// Walks forward over a view of the caller's text, which must stay alive meanwhile. The results of
// from() point into that same text.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return at_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[at_]; }
    std::size_t at() const { return at_; }
    std::string_view from(std::size_t start) const { return text_.substr(start, at_ - start); }

    void skipSpace() {
        while (!atEnd() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }
    bool take(char c) {
        if (peek() != c) return false;
        ++at_;
        return true;
    }
    // A string token, quotes included; false when it does not close.
    bool skipString() {
        if (!take('"')) return false;
        while (!atEnd()) {
            const char c = text_[at_++];
            if (c == '\\') {
                if (atEnd()) return false;
                ++at_;
            } else if (c == '"') {
                return true;
            }
        }
        return false;
    }
    // Any value; its well-formedness is the decoder's to judge, this only
    // needs to find where it ends.
    bool skipValue() {
        if (peek() == '"') return skipString();
        if (peek() == '{' || peek() == '[') return skipNested();
        const std::size_t start = at_;
        while (!atEnd() && peek() != ',' && peek() != '}' && peek() != ']' &&
               !std::isspace(static_cast<unsigned char>(peek())))
            ++at_;
        return at_ > start;
    }

private:
    // Counts brackets in a loop instead of recursing, so deep nesting uses no extra stack. For
    // {"a":[1]} the depth goes 1, 2, 1, 0. Strings are skipped whole, or a bracket inside one
    // would upset the count.
    bool skipNested() {
        int depth = 0;
        while (!atEnd()) {
            const char c = peek();
            if (c == '"') {
                if (!skipString()) return false;
                continue;
            }
            ++at_;
            if (c == '{' || c == '[') ++depth;
            if ((c == '}' || c == ']') && --depth == 0) return true;
        }
        return false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

bool sameValueAndType(const nlohmann::json& a, const nlohmann::json& b) {
    // 3 and 3.0 compare equal, but a reader that wants a whole number
    // rejects 3.0: only the very same kind of value may keep its text.
    return a.type() == b.type() && a == b;
}

}  // namespace

std::map<std::string, std::string> rawMembersOf(std::string_view objectText) {
    std::map<std::string, std::string> members;
    Scanner scan(objectText);
    scan.skipSpace();
    if (!scan.take('{')) return {};
    scan.skipSpace();
    if (scan.take('}')) return members;
    for (;;) {
        scan.skipSpace();
        const std::size_t keyStart = scan.at();
        if (!scan.skipString()) return {};
        // Decoding the name resolves its escapes, so it matches the name in the decoded object.
        // With exceptions off, a bad token gives a value that is not a string.
        const nlohmann::json key = nlohmann::json::parse(scan.from(keyStart), nullptr, false);
        if (!key.is_string()) return {};
        scan.skipSpace();
        if (!scan.take(':')) return {};
        scan.skipSpace();
        const std::size_t valueStart = scan.at();
        if (!scan.skipValue()) return {};
        members[key.get<std::string>()] = std::string(scan.from(valueStart));
        scan.skipSpace();
        if (scan.take('}')) return members;
        // Any fault drops the members gathered so far; a trailing comma fails on the next turn,
        // where a quote is expected.
        if (!scan.take(',')) return {};
    }
}

std::string dumpKeepingRaw(const nlohmann::json& object, const std::map<std::string, std::string>& raw) {
    if (!object.is_object() || raw.empty()) return object.dump();
    std::string out = "{";
    bool first = true;
    // Goes by the object's members, so one removed since reading is not written back from its old
    // text.
    for (const auto& [name, value] : object.items()) {
        if (!first) out += ',';
        first = false;
        out += nlohmann::json(name).dump();
        out += ':';
        const auto kept = raw.find(name);
        if (kept != raw.end()) {
            // If the text was 1.50 and the value is still 1.5, then 1.50 is written; a changed
            // value falls through to dump().
            const nlohmann::json before = nlohmann::json::parse(kept->second, nullptr, false);
            if (!before.is_discarded() && sameValueAndType(before, value)) {
                out += kept->second;
                continue;
            }
        }
        out += value.dump();
    }
    out += '}';
    return out;
}

}  // namespace terco
