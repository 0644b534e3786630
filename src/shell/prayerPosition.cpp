/*
 * Keeps the saved step and its chaplet kind together: writes store both, and reads compare the
 * kind before trusting the step.
 */
#include "shell/prayerPosition.hpp"

#include <algorithm>

namespace terco {

int PrayerPosition::tipoTerco() const {
    const int owner = record_.get(settingsKeys::INDEX_TERCO);
    return owner != 0 ? owner : record_.get(settingsKeys::TIPO_TERCO);
}

int PrayerPosition::index() const {
    if (tipoTerco() != record_.get(settingsKeys::TIPO_TERCO)) return 0;
    return record_.get(settingsKeys::INDEX);
}

void PrayerPosition::set(int index) {
    record_.set(settingsKeys::INDEX, std::max(index, 0));
    record_.set(settingsKeys::INDEX_TERCO, record_.get(settingsKeys::TIPO_TERCO));
}

void PrayerPosition::repair() {
    if (record_.has(settingsKeys::INDEX) && !record_.holdsValid(settingsKeys::INDEX)) clear();
    // A place saved before places knew their kind is the record's kind's.
    if (record_.get(settingsKeys::INDEX) > 0 && record_.get(settingsKeys::INDEX_TERCO) == 0)
        record_.set(settingsKeys::INDEX_TERCO, record_.get(settingsKeys::TIPO_TERCO));
}

// With 60 steps, a place of 59 resumes and one of 60 restarts at 0. A place of another kind reads
// 0, so in a non-empty list it returns early without being erased.
int PrayerPosition::fitTo(int steps) {
    repair();
    if (index() < steps) return index();
    if (record_.has(settingsKeys::INDEX)) clear();
    return 0;
}

}  // namespace terco
