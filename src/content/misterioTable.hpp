#pragma once
// The mystery table of each language: seven weekday slots (1 Sunday to
// 7 Saturday) pointing at four mystery set records. Slot 2 holds the Joyful
// set, 3 the Sorrowful, 4 the Glorious, 5 the Luminous; slot 7 is the very
// record of slot 2. The app reaches the slots through vMisterioDia; slots 1
// and 6 hold the sets of Sunday and Friday so that no slot is ever empty.
#include <array>
#include <optional>
#include <string>

namespace terco::content {

struct MisterioEntry {
    int index = 0;  // 1..20 across the four sets: the key of the passages
    std::string text;
    std::optional<std::string> audio;  // the recording in the table's language
};

struct MisterioSet {
    int id = 0;  // 1 Joyful, 2 Sorrowful, 3 Glorious, 4 Luminous
    std::array<MisterioEntry, 5> entries;
};

class MisterioTable {
public:
    explicit MisterioTable(int language);
    MisterioTable(const MisterioTable&) = delete;
    MisterioTable& operator=(const MisterioTable&) = delete;

    // Slot 1..7; a slot outside that range reads as slot 2 (Joyful).
    const MisterioSet& slot(int dia) const;

private:
    std::array<MisterioSet, 4> sets_;
    std::array<const MisterioSet*, 7> misterios_;
};

const MisterioTable& misterioTable(int language);

}  // namespace terco::content
