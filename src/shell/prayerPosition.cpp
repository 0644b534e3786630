#include "shell/prayerPosition.hpp"

#include <algorithm>

namespace terco {

void PrayerPosition::set(int index) { record_.set(settingsKeys::INDEX, std::max(index, 0)); }

void PrayerPosition::repair() {
    if (record_.has(settingsKeys::INDEX) && !record_.holdsValid(settingsKeys::INDEX)) clear();
}

int PrayerPosition::fitTo(int steps) {
    repair();
    if (index() < steps) return index();
    if (record_.has(settingsKeys::INDEX)) clear();
    return 0;
}

}  // namespace terco
