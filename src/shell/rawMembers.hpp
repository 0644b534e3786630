#pragma once
// The members of a settings object as they stand in the file's text. A JSON
// number is read as a double once it passes 64 bits, so writing the decoded
// value back would turn 123456789012345678901234567890 into
// 1.2345678901234568e+29: a key the app does not know would come back
// changed. Every member the app left as it found it is written back as its
// own text, byte for byte.
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace terco {

// Member name to the text of its value, for the top level of a JSON object
// (the last of duplicate names wins, as in the decoder). Empty when the text
// is not a well-formed object.
std::map<std::string, std::string> rawMembersOf(std::string_view objectText);

// `object` as dump() writes it, except that a member whose value is still
// the value of its text in `raw` (same type, same value) keeps that text.
std::string dumpKeepingRaw(const nlohmann::json& object, const std::map<std::string, std::string>& raw);

}  // namespace terco
