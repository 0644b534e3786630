#pragma once
// Which day the liturgy service is asked for, and the address of the ask.
#include <string>

#include "engine/device/localTime.hpp"

namespace terco {

inline constexpr const char* defaultLiturgyUrl = "https://liturgia.up.railway.app";

// The day the panel opens on: today, or from Saturday 16:00 on the Sunday,
// since the evening Mass of Saturday is the Sunday's.
engine::LocalTime firstLiturgyDay(const engine::LocalTime& now);
// `days` whole days from `day` (back when negative).
engine::LocalTime daysFrom(const engine::LocalTime& day, int days);
// The day `addDias` steps of the arrows from the day the panel opens on.
engine::LocalTime targetDate(const engine::LocalTime& now, int addDias);

// base + "/v2/?dia=D&mes=M&ano=Y" in plain decimals ("dia=5&mes=3"); a
// trailing slash of the base is dropped. An empty base is the public service.
std::string liturgyRequestUrl(const std::string& base, const engine::LocalTime& date);

}  // namespace terco
