#pragma once
// The user's place: how many steps of the chaplet being prayed are done. It
// is stored as INDEX in the settings record and belongs to the chaplet kind
// stored with it (INDEX_TERCO, or TIPO_TERCO in files from before that key);
// 0 means nothing is under way. A place of another kind than the one chosen
// (TIPO_TERCO) reads 0 and is kept, so choosing a kind and back finds it
// again, until a place of the chosen kind is written over it. Every read and
// write of the place goes through here, so the rule of what a usable place is
// lives in one spot; the prayer's step on screen is read from it too.
#include <algorithm>

#include "shell/settingsRecord.hpp"

namespace terco {

class PrayerPosition {
public:
    explicit PrayerPosition(SettingsRecord& record) : record_(record) {}

    // The chaplet kind (1..4) whose step list the place counts in.
    int tipoTerco() const;
    // Steps of the chosen kind already prayed; a missing, wrong-typed or
    // negative INDEX, or a place of another kind, reads 0.
    int index() const;
    bool underWay() const { return index() > 0; }
    // A place is saved, of the chosen kind or of another.
    bool anyKindUnderWay() const { return record_.get(settingsKeys::INDEX) > 0; }

    // Below 0 is stored as 0; the place then belongs to the chosen kind.
    void set(int index);
    void clear() { set(0); }

    // While a list of `steps` steps is prayed, the step on screen (1-based)
    // is the one after the place, or the last once every step is prayed: the
    // place is the only cursor, so what is shown and what is saved cannot
    // part. 0 in an empty list.
    int stepShown(int steps) const { return std::min(index() + 1, steps); }
    // Step `step` (1-based) comes on screen: every step before it is prayed.
    void show(int step) { set(step - 1); }
    // The step on screen is prayed; the next one, if any, comes on screen.
    void pray(int steps) { set(stepShown(steps)); }

    // A stored INDEX that is no place (wrong type, negative) becomes 0; a
    // missing one stays missing, since it reads 0 already. A place without
    // its kind is given the record's TIPO_TERCO.
    void repair();
    // The place within a step list of `steps` steps, once that list is built.
    // A place left by a longer chaplet kind, a damaged file, or a chaplet
    // whose every step was already prayed starts from the beginning: the last
    // case would otherwise end the chaplet before its scene is built.
    int fitTo(int steps);

private:
    SettingsRecord& record_;
};

}  // namespace terco
