#pragma once
// Local calendar time and the arithmetic the app needs on it (days forward
// and back across months and years). Plain civil time: no time zone, no
// daylight saving.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct LocalTime {
    int year = 1970;
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;     // 0..23
    int minute = 0;   // 0..59
    int second = 0;   // 0..59
    int weekday = 5;  // 1 = Sunday .. 7 = Saturday
    bool operator==(const LocalTime&) const = default;
};

// A valid calendar time with its weekday filled in; nothing when any field
// is out of range (the 30th of February, hour 24, ...).
std::optional<LocalTime> makeLocalTime(int year, int month, int day, int hour, int minute,
                                       int second = 0);

// "YYYY-MM-DD HH:MM", optionally with ":SS"; nothing when malformed.
std::optional<LocalTime> parseLocalTime(std::string_view text);

// The time `seconds` later (earlier when negative).
LocalTime plusSeconds(const LocalTime& time, std::int64_t seconds);

// The real local clock of the machine.
LocalTime systemLocalTime();

}  // namespace engine
