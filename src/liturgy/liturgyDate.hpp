#pragma once
// Which day the liturgy service is asked for, and the address of the ask.
#include <string>

#include "engine/device/localTime.hpp"

namespace terco {

inline constexpr const char* defaultLiturgyUrl = "https://liturgia.up.railway.app";

// The day shown for `addDias` days from `now`. With no offset, from Saturday
// 16:00 on it is the Sunday: the evening Mass of Saturday is the Sunday's.
// An offset counts whole days from now, without that rule.
engine::LocalTime targetDate(const engine::LocalTime& now, int addDias);

// base + "/v2/?dia=D&mes=M&ano=Y" in plain decimals ("dia=5&mes=3"); a
// trailing slash of the base is dropped. An empty base is the public service.
std::string liturgyRequestUrl(const std::string& base, const engine::LocalTime& date);

}  // namespace terco
