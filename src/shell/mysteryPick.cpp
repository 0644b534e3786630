/*
 * Stores a pick beside the day it was made, and puts it into MISTERIO only if that day is still
 * today.
 */
#include "shell/mysteryPick.hpp"

namespace terco {

int dateNumber(const engine::LocalTime& time) { return time.year * 10000 + time.month * 100 + time.day; }

void rememberMysteryPick(Settings& settings, int misterio, int today) {
    // An invalid set is ignored, leaving any earlier pick in place.
    if (misterio < 1 || misterio > 4) return;
    settings.set(settingsKeys::MISTERIO_ESCOLHIDO, misterio);
    settings.set(settingsKeys::MISTERIO_ESCOLHIDO_DIA, today);
}

void applyMysteryPick(Settings& settings, int today) {
    const int pick = settings.get(settingsKeys::MISTERIO_ESCOLHIDO);
    if (pick == 0 || settings.tpRosario() != 1) return;
    if (settings.get(settingsKeys::MISTERIO_ESCOLHIDO_DIA) != today) return;
    settings.set(settingsKeys::MISTERIO, pick);
}

}  // namespace terco
