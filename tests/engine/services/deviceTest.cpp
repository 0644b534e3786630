/*
 * Checks what the app learns about its device, with no real phone behind it. Platform names,
 * locale parts, local times and insets are turned from text into values, and HeadlessDevice then
 * answers from a DeviceSettings that carries them. Its clock and log are callbacks that capture
 * variables of the test by reference, so a test moves time on by raising appMs and sees the effect
 * at its next call. Text that cannot be parsed gives an empty optional, not a default value.
 */
#include <gtest/gtest.h>

#include "engine/device/deviceSettings.hpp"
#include "engine/device/headlessDevice.hpp"
#include "engine/device/localTime.hpp"
#include "engine/device/platformNames.hpp"

namespace engine {
namespace {

TEST(PlatformNames, SdlPlatformsMapToTheAppsNames) {
    // Two SDL names lead to mac and two to win32. A name with no entry of its own, the empty one
    // included, falls back to linux.
    const std::pair<const char*, const char*> cases[] = {
        {"Android", "android"}, {"iOS", "ios"},     {"Mac OS X", "mac"},    {"macOS", "mac"},
        {"Windows", "win32"},   {"WinRT", "win32"}, {"Linux", "linux"},     {"FreeBSD", "linux"},
        {"Emscripten", "web"},  {"Unknown", "linux"},  {"", "linux"},
    };
    for (const auto& [sdl, expected] : cases) EXPECT_EQ(platformNameFromSdl(sdl), expected) << sdl;
}

TEST(PlatformNames, LocalePartsJoinWithAnUnderscore) {
    EXPECT_EQ(localeIdentifierFromParts("pt", "BR"), "pt_BR");
    EXPECT_EQ(localeIdentifierFromParts("es", "ES"), "es_ES");
    EXPECT_EQ(localeIdentifierFromParts("it", nullptr), "it");
    EXPECT_EQ(localeIdentifierFromParts("en", ""), "en");
    // A country without a language is no locale, so the result is empty instead of "_BR". A
    // missing country, null or empty, leaves the language alone with no trailing underscore.
    EXPECT_EQ(localeIdentifierFromParts(nullptr, "BR"), "");
}

struct WeekdayCase {
    const char* text;
    int weekday;
};

class LocalTimeWeekday : public ::testing::TestWithParam<WeekdayCase> {};

TEST_P(LocalTimeWeekday, CountsFromOneOnSunday) {
    std::optional<LocalTime> t = parseLocalTime(GetParam().text);
    ASSERT_TRUE(t.has_value()) << GetParam().text;
    EXPECT_EQ(t->weekday, GetParam().weekday) << GetParam().text;
}

// The dates sit where day counting tends to slip: a leap day, a day before 1970, and March 2100.
// The year 2100 has no 29 February, so counting one would make its 1 March a Tuesday (3) instead
// of a Monday (2).
INSTANTIATE_TEST_SUITE_P(KnownDates, LocalTimeWeekday,
                         ::testing::Values(WeekdayCase{"2024-03-03 10:00", 1},   // Sunday
                                           WeekdayCase{"2024-03-04 10:00", 2},   // Monday
                                           WeekdayCase{"2024-02-29 08:00", 5},   // leap day, Thursday
                                           WeekdayCase{"2024-03-09 16:00", 7},   // Saturday
                                           WeekdayCase{"2000-01-01 00:00", 7},   // Saturday
                                           WeekdayCase{"1969-12-31 23:59", 4},   // Wednesday
                                           WeekdayCase{"2100-03-01 12:00:30", 2}));  // Monday

TEST(LocalTime, MalformedOrImpossibleTimesAreRefused) {
    // Fields have a fixed width, the date must exist in the calendar, and nothing may follow the
    // time. 2023-02-29 is refused while 2024-02-29 passes above; hour 24 and second 60 are
    // refused, not carried over.
    for (const char* text : {"", "2024-03-09", "2024-03-09 16", "2024-3-9 16:00", "2024-02-30 10:00",
                             "2023-02-29 10:00", "2024-13-01 10:00", "2024-00-10 10:00", "2024-03-09 24:00",
                             "2024-03-09 16:60", "2024-03-09 16:00:60", "2024-03-09 16:00 ", "abcd-ef-gh ij:kl",
                             "2024-03-09 16:00x30"})
        EXPECT_FALSE(parseLocalTime(text).has_value()) << '"' << text << '"';
}

TEST(LocalTime, SecondsCarryAcrossDaysMonthsAndYears) {
    LocalTime newYearsEve = *parseLocalTime("2023-12-31 23:59:59");
    // Seconds left out of the text count as zero, so the two sides compare equal in full, weekday
    // included if it is part of the comparison.
    EXPECT_EQ(plusSeconds(newYearsEve, 1), *parseLocalTime("2024-01-01 00:00"));
    LocalTime saturday = *parseLocalTime("2024-03-09 16:00");
    EXPECT_EQ(plusSeconds(saturday, 86400), *parseLocalTime("2024-03-10 16:00"));
    EXPECT_EQ(plusSeconds(saturday, -86400), *parseLocalTime("2024-03-08 16:00"));
    // One second back from 1 March lands on the 29th, because 2024 is a leap year.
    EXPECT_EQ(plusSeconds(*parseLocalTime("2024-03-01 00:00"), -1), *parseLocalTime("2024-02-29 23:59:59"));
}

TEST(LocalTime, SystemClockGivesAConsistentCalendar) {
    LocalTime now = systemLocalTime();
    // The weekday is worked out again from the date alone, so the system's calendar and our own
    // arithmetic must agree on it.
    std::optional<LocalTime> rebuilt = makeLocalTime(now.year, now.month, now.day, now.hour, now.minute, now.second);
    ASSERT_TRUE(rebuilt.has_value());
    EXPECT_EQ(rebuilt->weekday, now.weekday);
}

TEST(HeadlessDevice, StartTimeAdvancesWithAppTime) {
    // The start time belongs to the clock's reading when the device is made, not to zero. Taking
    // the raw reading as elapsed time would put the first answer at 15:59:05.
    double appMs = 5000;  // the clock need not start at 0
    DeviceSettings settings;
    settings.startTime = parseLocalTime("2024-03-09 15:59");
    settings.appClockMs = [&] { return appMs; };
    HeadlessDevice device(settings);

    EXPECT_EQ(device.localTime(), *parseLocalTime("2024-03-09 15:59"));
    // One millisecond short of a minute: the time must not round up to 16:00. The next millisecond
    // completes the 60 seconds.
    appMs += 59999;
    EXPECT_EQ(device.localTime().minute, 59);
    appMs += 1;
    EXPECT_EQ(device.localTime(), *parseLocalTime("2024-03-09 16:00"));
    // Eight hours from 16:00 end at midnight, so the day and the weekday have to move on as well:
    // Saturday the 9th becomes Sunday, weekday 1.
    appMs += 8 * 3600 * 1000.0;
    LocalTime sunday = device.localTime();
    EXPECT_EQ(sunday, *parseLocalTime("2024-03-10 00:00"));
    EXPECT_EQ(sunday.weekday, 1);
}

TEST(HeadlessDevice, RecordsWhatTheAppAsked) {
    double appMs = 0;
    DeviceSettings settings;
    settings.appClockMs = [&] { return appMs; };
    HeadlessDevice device(settings);

    device.vibrate();
    appMs = 300;
    device.vibrate();
    // Vibrations are kept as app times in the order they were asked for, and one at time 0 counts
    // like the others.
    EXPECT_EQ(device.vibrations(), (std::vector<double>{0, 300}));

    EXPECT_TRUE(device.idleTimerEnabled());
    device.setIdleTimer(false);
    EXPECT_FALSE(device.idleTimerEnabled());
    device.setStatusBarHidden(true);
    EXPECT_TRUE(device.statusBarHidden());
    EXPECT_FALSE(device.quitRequested());
    // Quitting only raises a flag on this device; the process goes on, which is why the test can
    // look at it afterwards.
    device.quit();
    EXPECT_TRUE(device.quitRequested());
}

TEST(HeadlessDevice, EveryVibrationIsALogLineWithItsAppTime) {
    double appMs = 0;
    std::vector<std::string> lines;
    DeviceSettings settings;
    settings.appClockMs = [&] { return appMs; };
    // The line comes as a view, so it is copied into a string here; a stored view could outlive
    // the text it points to.
    settings.logLine = [&](std::string_view line) { lines.emplace_back(line); };
    HeadlessDevice device(settings);
    device.setIdleTimer(false);
    EXPECT_TRUE(lines.empty()) << "only vibrations are logged";
    // The log shows whole milliseconds, so 1250.4 is written as 1250.
    appMs = 1250.4;
    device.vibrate();
    appMs = 4000;
    device.vibrate();
    EXPECT_EQ(lines, (std::vector<std::string>{"vibrate at 1250 ms", "vibrate at 4000 ms"}));
}

TEST(HeadlessDevice, CommandLineValuesOverrideThePlatform) {
    // With no settings given, the device has fixed answers of its own, so a headless run does not
    // depend on the machine's language.
    HeadlessDevice plain;
    EXPECT_EQ(plain.localeIdentifier(), "pt_BR");
    EXPECT_EQ(plain.platformName(), "linux");
    EXPECT_EQ(plain.insets(), Insets{});

    DeviceSettings settings;
    settings.locale = "es_MX";
    settings.platform = "android";
    settings.insets = *parseInsets("100,0,60,0");
    HeadlessDevice device(settings);
    EXPECT_EQ(device.localeIdentifier(), "es_MX");
    EXPECT_EQ(device.platformName(), "android");
    EXPECT_EQ(device.insets(), (Insets{100, 0, 60, 0}));
}

TEST(DeviceSettings, OnlyTheSixPlatformNamesAreNames) {
    for (const char* name : {"android", "ios", "web", "mac", "win32", "linux"})
        EXPECT_TRUE(isPlatformName(name)) << name;
    // The web is one of the six names but not a desktop, so the two checks are not
    // interchangeable.
    EXPECT_FALSE(isDesktopPlatform("web"));
    // The match is exact: capitals, a trailing space or a near name are refused. "emscripten" is
    // refused too, since SDL's name must first be mapped to "web".
    for (const char* name : {"", "Android", "windows", "macos", "win64", "linux ", "iphone", "Web", "emscripten"})
        EXPECT_FALSE(isPlatformName(name)) << '"' << name << '"';
}

TEST(DeviceSettings, InsetsParseFourNonNegativeNumbers) {
    EXPECT_EQ(parseInsets("100,0,60,0"), (Insets{100, 0, 60, 0}));
    EXPECT_EQ(parseInsets("12.5,1,2,3"), (Insets{12.5, 1, 2, 3}));
    // Only plain decimals are taken. A C number parser would also accept "0x10", "1e3", "+1",
    // "nan", "inf" and leading spaces, so these cases hold the format to be stricter than that.
    for (const char* bad : {"", "1,2,3", "1,2,3,4,5", "1,2,3,x", "-1,0,0,0", "1;2;3;4", "1,2,3,4 ", "nan,0,0,0",
                            "0x10,0,0,0", "1e3,0,0,0", " 1,2,3,4", "+1,2,3,4", "1,,3,4", "inf,0,0,0"})
        EXPECT_FALSE(parseInsets(bad).has_value()) << '"' << bad << '"';
}

}  // namespace
}  // namespace engine
