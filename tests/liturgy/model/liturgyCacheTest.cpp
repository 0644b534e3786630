// The replies kept on disk, on their own: one file a day, written whole,
// read back only when it is one of ours for that day, old days pruned.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include <nlohmann/json.hpp>

#include "liturgy/liturgyCache.hpp"

namespace terco {
namespace {

namespace fs = std::filesystem;

// The result of makeLocalTime is dereferenced unchecked, so month and day must form a real date of
// 2026. Minutes are fixed at 30.
engine::LocalTime day(int month, int d, int hour = 9) { return *engine::makeLocalTime(2026, month, d, hour, 30); }

// A scratch folder under a random name, removed with its content at the end of the test. The
// constructor only picks the path, so a test that goes straight to keep also shows that the cache
// creates the folder itself.
class CacheFolder {
public:
    CacheFolder() : path(fs::temp_directory_path() / ("terco-cache-" + std::to_string(std::random_device()()))) {}
    ~CacheFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the whole test program.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    void write(const std::string& name, const std::string& content) const {
        fs::create_directories(path);
        std::ofstream(path / name, std::ios::binary) << content;
    }
    fs::path path;
};

TEST(liturgyCache, KeepsAReplyADayAndFindsItBackWithItsTime) {
    CacheFolder folder;
    engine::Log log;
    log.setEcho(false);
    liturgyCache cache(folder.path.string(), log);
    const std::string reply = R"({"liturgia": "Natal", "leituras": {}})";
    EXPECT_FALSE(cache.find(day(12, 25)).has_value());
    // The first date names the file, the last is the moment of keeping: the reply for the 25th is
    // stored on the 24th at 18h, and find must hand back that moment as keptOn.
    ASSERT_TRUE(cache.keep(day(12, 25), reply, day(12, 24, 18)));
    EXPECT_TRUE(fs::is_regular_file(folder.path / "2026-12-25.json"));
    const std::optional<keptReply> kept = cache.find(day(12, 25));
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->body, reply);
    EXPECT_EQ(kept->keptOn.day, 24);
    EXPECT_EQ(kept->keptOn.hour, 18);
    EXPECT_FALSE(cache.find(day(12, 26)).has_value());

    // A body of exactly maxFileBytes is already too much: the file also has to hold the day and
    // the time of keeping around it.
    EXPECT_FALSE(cache.keep(day(12, 26), std::string(liturgyCache::maxFileBytes, 'x'), day(12, 24)))
        << "a reply too large for a day is not kept";
    EXPECT_FALSE(fs::exists(folder.path / "2026-12-26.json"));
    EXPECT_TRUE(log.contains("Liturgia não guardada: 2026-12-26.json"));

    // An empty folder name switches the cache off; keep and find then report failure, even for the
    // day that was kept above.
    liturgyCache off("", log);
    EXPECT_FALSE(off.enabled());
    EXPECT_FALSE(off.keep(day(12, 25), reply, day(12, 24)));
    EXPECT_FALSE(off.find(day(12, 25)).has_value());
}

TEST(liturgyCache, ADamagedFileIsDiscardedWithOneLine) {
    // Well formed and in the cache's own shape, but it says the 20th and is saved below under the
    // name of the 24th. The day inside the file has to agree with its name.
    const std::string otherDay =
        nlohmann::json{{"dia", "2026-12-20"}, {"guardado", "2026-12-19 10:00"}, {"resposta", "{}"}}.dump();
    // The binary case passes its length because the text starts with a zero byte; without the 3
    // the string would come out empty.
    const std::pair<const char*, std::string> cases[] = {
        {"torn", R"({"dia": "2026-12-24", "guardado": "2026-12-)"},
        {"not ours", R"({"cor": "roxo"})"},
        {"another day's", otherDay},
        {"a wrong type", R"({"dia": "2026-12-24", "guardado": 5, "resposta": "{}"})"},
        {"binary", std::string("\0\xff\xfe", 3)},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        CacheFolder folder;
        folder.write("2026-12-24.json", content);
        engine::Log log;
        log.setEcho(false);
        liturgyCache cache(folder.path.string(), log);
        EXPECT_FALSE(cache.find(day(12, 24)).has_value());
        EXPECT_FALSE(fs::exists(folder.path / "2026-12-24.json")) << "removed";
        ASSERT_EQ(log.lines().size(), 1u);
        // rfind with position 0 tests for a prefix, so the reason after the bracket may differ
        // from case to case.
        EXPECT_EQ(log.lines().front().rfind("Liturgia guardada descartada: 2026-12-24.json (", 0), 0u);
    }
}

TEST(liturgyCache, DaysOlderThanAWeekGoAndNoMoreThanFourteenStay) {
    CacheFolder folder;
    engine::Log log;
    log.setEcho(false);
    liturgyCache cache(folder.path.string(), log);
    for (int d = 1; d <= 31; ++d) ASSERT_TRUE(cache.keep(day(12, d), "{}", day(12, 1)));
    folder.write("2026-12-24.json.tmp-leftover", "x");
    folder.write("notes.txt", "x");
    // Two rules follow each other. A week back from the 10th is the 3rd, so the 1st and 2nd go for
    // their age; the 29 days left are cut to the latest 14, the 18th to the 31st. The two stray
    // files planted above go as well.
    cache.prune(day(12, 10));
    const std::vector<std::string> names = cache.keptNames();
    ASSERT_EQ(names.size(), liturgyCache::maxDays);
    EXPECT_EQ(names.front(), "2026-12-18.json") << "the week before the 10th goes, then the earliest beyond 14";
    EXPECT_EQ(names.back(), "2026-12-31.json");
    EXPECT_FALSE(fs::exists(folder.path / "notes.txt"));
    EXPECT_FALSE(fs::exists(folder.path / "2026-12-24.json.tmp-leftover"));

    // Only age counts this time: 14 files are within the limit, yet the 18th to the 23rd are more
    // than a week old.
    cache.prune(day(12, 31));
    EXPECT_EQ(cache.keptNames().front(), "2026-12-24.json") << "a week back from the 31st";
}

// A documents folder mirrored elsewhere (the browser's IndexedDB) hears of
// every change the cache makes, and of nothing else.
TEST(liturgyCache, SaysWhenItChangedTheFolder) {
    CacheFolder folder;
    engine::Log log;
    log.setEcho(false);
    int changes = 0;
    liturgyCache cache(folder.path.string(), log, [&changes] { ++changes; });
    // The steps share one folder and depend on their order: the 10th kept first is the day read
    // later, is too young to prune on the 12th, and is the one file removed on the 31st. The
    // damaged file is planted behind the cache's back, so just its removal counts as a change.
    const struct {
        const char* what;
        std::function<void()> act;
        int changes;
    } steps[] = {
        {"a day kept", [&] { cache.keep(day(12, 10), "{}", day(12, 10)); }, 1},
        {"a reply too large", [&] { cache.keep(day(12, 25), std::string(liturgyCache::maxFileBytes, 'x'), day(12, 24)); },
         0},
        {"a kept day read", [&] { cache.find(day(12, 10)); }, 0},
        {"a missing day read", [&] { cache.find(day(12, 26)); }, 0},
        {"a damaged day discarded", [&] { folder.write("2026-12-27.json", "{"); cache.find(day(12, 27)); }, 1},
        {"nothing to prune", [&] { cache.prune(day(12, 12)); }, 0},
        {"an old day pruned", [&] { cache.prune(day(12, 31)); }, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // Reset before each step, so that the count belongs to that step alone.
        changes = 0;
        step.act();
        EXPECT_EQ(changes, step.changes);
    }
}

}  // namespace
}  // namespace terco
