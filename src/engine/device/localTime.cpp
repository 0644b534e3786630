/*
 * Does calendar arithmetic by turning a date into a count of days since 1970-01-01 and back.
 * Parsed text goes through the same range checks as separate fields, and the weekday is derived
 * from the day count. Shifting by seconds works on one total, so carries across days, months and
 * years need no special cases.
 */
#include "engine/device/localTime.hpp"

#include <ctime>

namespace engine {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's
// algorithm): exact for any year, no table, no time zone.
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // falls in era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0: 1 March gives 0 and 1 April gives (153 + 2) / 5 = 31.
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01, which
    // therefore gives 0.
    return era * 146097 + doe - 719468;
}

// The inverse of daysFromCivil; both must use the same offset and March-based year.
void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on the era's final
    // day: 146096 becomes 145999, which gives year 399 instead of 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Month 0 is March, so 10 and 11 are January and February, and the next line moves those two
    // into the following year.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int weekdayOfDays(std::int64_t days) {
    // 1970-01-01 was a Thursday, weekday 5.
    std::int64_t fromSunday = (days + 4) % 7;
    // The remainder of a negative number is negative: day -5 gives -1, then 6, and so weekday 7, a
    // Saturday.
    if (fromSunday < 0) fromSunday += 7;
    return static_cast<int>(fromSunday) + 1;
}

int daysInMonth(int year, int month) {
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : lengths[month - 1];
}

// Reads exactly `digits` decimal digits at `pos`.
std::optional<int> digitsAt(std::string_view text, std::size_t pos, std::size_t digits) {
    if (pos + digits > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = pos; i < pos + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<LocalTime> makeLocalTime(int year, int month, int day, int hour, int minute,
                                       int second) {
    // The month is tested first because daysInMonth uses it as a table index.
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    LocalTime t{year, month, day, hour, minute, second, 0};
    t.weekday = weekdayOfDays(daysFromCivil(year, month, day));
    return t;
}

std::optional<LocalTime> parseLocalTime(std::string_view text) {
    // YYYY-MM-DD HH:MM[:SS]
    if (text.size() != 16 && text.size() != 19) return std::nullopt;
    // The length test above keeps these fixed positions inside the text.
    if (text[4] != '-' || text[7] != '-' || (text[10] != ' ' && text[10] != 'T') ||
        text[13] != ':')
        return std::nullopt;
    auto year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
    auto hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2);
    std::optional<int> second = 0;
    if (text.size() == 19) second = text[16] == ':' ? digitsAt(text, 17, 2) : std::nullopt;
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    return makeLocalTime(*year, *month, *day, *hour, *minute, *second);
}

LocalTime plusSeconds(const LocalTime& time, std::int64_t seconds) {
    std::int64_t total = daysFromCivil(time.year, time.month, time.day) * 86400 +
                         time.hour * 3600 + time.minute * 60 + time.second + seconds;
    // Rounds down for times before 1970: a total of -1 gives day -1 with 86399 seconds left, which
    // is 23:59:59.
    std::int64_t days = total >= 0 ? total / 86400 : (total - 86399) / 86400;
    std::int64_t inDay = total - days * 86400;
    LocalTime t;
    civilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(inDay / 3600);
    t.minute = static_cast<int>(inDay / 60 % 60);
    t.second = static_cast<int>(inDay % 60);
    t.weekday = weekdayOfDays(days);
    return t;
}

LocalTime systemLocalTime() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
#ifdef _WIN32
    localtime_s(&parts, &now);
#else
    localtime_r(&now, &parts);
#endif
    LocalTime t;
    t.year = parts.tm_year + 1900;
    t.month = parts.tm_mon + 1;
    t.day = parts.tm_mday;
    t.hour = parts.tm_hour;
    t.minute = parts.tm_min;
    t.second = parts.tm_sec > 59 ? 59 : parts.tm_sec;  // leap second
    t.weekday = parts.tm_wday + 1;
    return t;
}

}  // namespace engine
