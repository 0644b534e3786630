#pragma once
// The mystery set the user picked on the home screen, remembered for the rest
// of that day: a start on the same day opens with the pick, a start on a
// later day with the day's set again, as the rosary's mysteries follow the
// weekday unless the user picks a set. Full-rosary mode keeps its own set.
#include "engine/device/localTime.hpp"
#include "shell/settings.hpp"

namespace terco {

// A local date as one number, yyyymmdd.
int dateNumber(const engine::LocalTime& time);

// Records a pick of set `misterio` (1..4) made on `today`.
void rememberMysteryPick(Settings& settings, int misterio, int today);

// At start-up, after the day's set is in MISTERIO: a pick made today, in
// single-set mode, takes its place.
void applyMysteryPick(Settings& settings, int today);

}  // namespace terco
