#include "liturgy/liturgyDate.hpp"

#include <cstdint>

namespace terco {

namespace {
constexpr std::int64_t secondsPerDay = 86400;
constexpr int saturday = 7;
constexpr int sundayFromHour = 16;
}  // namespace

engine::LocalTime targetDate(const engine::LocalTime& now, int addDias) {
    if (addDias != 0) return engine::plusSeconds(now, static_cast<std::int64_t>(addDias) * secondsPerDay);
    if (now.weekday == saturday && now.hour >= sundayFromHour) return engine::plusSeconds(now, secondsPerDay);
    return now;
}

std::string liturgyRequestUrl(const std::string& base, const engine::LocalTime& date) {
    std::string address = base.empty() ? defaultLiturgyUrl : base;
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address + "/v2/?dia=" + std::to_string(date.day) + "&mes=" + std::to_string(date.month) +
           "&ano=" + std::to_string(date.year);
}

}  // namespace terco
