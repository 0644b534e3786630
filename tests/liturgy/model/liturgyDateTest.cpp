/*
 * Feeds fixed moments to targetDate and liturgyRequestUrl and compares the exact day or address
 * that comes back, so no result depends on the real clock. The two are tested apart, though a day
 * chosen by the first is the kind of value the second takes.
 */
#include <gtest/gtest.h>

#include "liturgy/liturgyDate.hpp"

namespace terco {
namespace {

// Dereferences the result unchecked, so the arguments must form a real date and time.
engine::LocalTime at(int y, int m, int d, int h, int min) { return *engine::makeLocalTime(y, m, d, h, min); }

TEST(targetDate, SaturdayEveningOpensOnTheSundayAndTheArrowsStepFromThere) {
    struct Case {
        engine::LocalTime now;
        int addDias;
        int year, month, day;
    };
    // 2026-12-26 is a Saturday.
    const Case cases[] = {
        {at(2026, 12, 26, 15, 59), 0, 2026, 12, 26},
        {at(2026, 12, 26, 16, 0), 0, 2026, 12, 27},
        {at(2026, 12, 26, 23, 59), 0, 2026, 12, 27},
        {at(2026, 12, 26, 16, 0), 1, 2026, 12, 28},   // next: the Monday after the Sunday shown
        {at(2026, 12, 26, 16, 0), -1, 2026, 12, 26},  // prior: the Saturday itself, its Vigil
        {at(2026, 12, 26, 16, 0), -2, 2026, 12, 25},
        {at(2026, 12, 26, 15, 59), 1, 2026, 12, 27},
        {at(2026, 12, 27, 16, 0), 0, 2026, 12, 27},   // Sunday 16:00 is Sunday
        {at(2026, 12, 24, 16, 0), 2, 2026, 12, 26},   // next twice: the day after tomorrow
        {at(2026, 12, 31, 9, 0), 1, 2027, 1, 1},
        {at(2027, 1, 1, 9, 0), -1, 2026, 12, 31},
        {at(2028, 2, 28, 9, 0), 1, 2028, 2, 29},
        {at(2026, 12, 24, 9, 0), -365, 2025, 12, 24},
    };
    // Just the date is compared, not the time of day. Steps are calendar days: 365 back from 24
    // December 2026 is 24 December 2025, as no 29 February lies between.
    for (const Case& c : cases) {
        const engine::LocalTime day = targetDate(c.now, c.addDias);
        EXPECT_EQ(day.year, c.year) << c.now.day << "/" << c.now.month << " " << c.now.hour << "h, " << c.addDias;
        EXPECT_EQ(day.month, c.month) << c.now.day << "/" << c.now.month << " " << c.now.hour << "h, " << c.addDias;
        EXPECT_EQ(day.day, c.day) << c.now.day << "/" << c.now.month << " " << c.now.hour << "h, " << c.addDias;
    }
}

// Day and month carry no leading zero, a slash at the end of the base is not doubled, and an empty
// base falls back to the public service.
TEST(liturgyRequestUrl, PlainDecimalsOnTheBase) {
    EXPECT_EQ(liturgyRequestUrl("http://127.0.0.1:8080", at(2027, 1, 1, 0, 0)),
              "http://127.0.0.1:8080/v2/?dia=1&mes=1&ano=2027");
    EXPECT_EQ(liturgyRequestUrl("https://liturgia.example/", at(2026, 3, 5, 0, 0)),
              "https://liturgia.example/v2/?dia=5&mes=3&ano=2026");
    EXPECT_EQ(liturgyRequestUrl("", at(2026, 12, 24, 0, 0)),
              "https://liturgia.up.railway.app/v2/?dia=24&mes=12&ano=2026");
}

}  // namespace
}  // namespace terco
