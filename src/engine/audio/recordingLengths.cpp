/*
 * Turns the audio list's JSON into a map of lengths, skipping bad entries one by one and returning
 * an empty map when there is no usable table.
 */
#include "engine/audio/recordingLengths.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

namespace {
constexpr std::size_t longestPath = 512;
}

RecordingLengths recordingLengthsFrom(std::string_view audioListJson) {
    RecordingLengths lengths;
    // With exceptions off, malformed text gives a discarded value, which fails the object check.
    const nlohmann::json list = nlohmann::json::parse(audioListJson, nullptr, false);
    if (!list.is_object()) return lengths;
    auto table = list.find("lengthsMs");
    if (table == list.end() || !table->is_object()) return lengths;
    for (const auto& [path, value] : table->items()) {
        if (path.empty() || path.size() > longestPath || !value.is_number()) continue;
        const double ms = value.get<double>();
        if (std::isfinite(ms) && ms >= 0 && ms <= longestRecordingMs) lengths.emplace(path, ms);
    }
    return lengths;
}

}  // namespace engine
