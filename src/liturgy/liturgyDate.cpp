/*
 * Turns the local time into the day to request and builds the query address for it, with the
 * Saturday evening shift made before any steps of the arrows are counted.
 */
#include "liturgy/liturgyDate.hpp"

#include <cstdint>

namespace terco {

namespace {
constexpr std::int64_t secondsPerDay = 86400;
constexpr int saturday = 7;
constexpr int sundayFromHour = 16;
}  // namespace

engine::LocalTime firstLiturgyDay(const engine::LocalTime& now) {
    if (now.weekday == saturday && now.hour >= sundayFromHour) return daysFrom(now, 1);
    return now;
}

engine::LocalTime daysFrom(const engine::LocalTime& day, int days) {
    return engine::plusSeconds(day, static_cast<std::int64_t>(days) * secondsPerDay);
}

engine::LocalTime targetDate(const engine::LocalTime& now, int addDias) {
    // Shift first, then step: on a Saturday at 17:00 an addDias of 0 gives Sunday and -1 gives
    // that same Saturday.
    return daysFrom(firstLiturgyDay(now), addDias);
}

std::string liturgyRequestUrl(const std::string& base, const engine::LocalTime& date) {
    std::string address = base.empty() ? defaultLiturgyUrl : base;
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address + "/v2/?dia=" + std::to_string(date.day) + "&mes=" + std::to_string(date.month) +
           "&ano=" + std::to_string(date.year);
}

}  // namespace terco
