/*
 * Keeps the liturgy service's replies on disk, one JSON file per day, named after the day. A reply
 * is wrapped with its day and the moment it was kept; reading checks that wrapping and deletes a
 * file that fails it, so a damaged entry is met only once if the deletion succeeds. Pruning limits
 * the folder by age and by count, and relies on the fixed-width names sorting in date order.
 */
#include "liturgy/liturgyCache.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

namespace terco {

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

std::string dayText(const engine::LocalTime& day) {
    char out[16];
    // The remainders bound each field, so the text fits the buffer; the zero padding makes
    // comparing names the same as comparing dates.
    std::snprintf(out, sizeof out, "%04d-%02d-%02d", day.year % 10000, day.month % 100, day.day % 100);
    return out;
}

std::string momentText(const engine::LocalTime& time) {
    char out[24];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d", time.year % 10000, time.month % 100, time.day % 100,
                  time.hour % 100, time.minute % 100);
    return out;
}

// "2026-12-24.json", and nothing else, is a kept day.
bool isKeptName(const std::string& name) {
    // Ten characters of date and five of ".json"; the length is tested first because substr(10)
    // throws on a shorter name.
    if (name.size() != 15 || name.substr(10) != ".json") return false;
    for (std::size_t i = 0; i < 10; ++i) {
        const bool dash = i == 4 || i == 7;
        if (dash ? name[i] != '-' : (name[i] < '0' || name[i] > '9')) return false;
    }
    return true;
}

}  // namespace

liturgyCache::liturgyCache(std::string folder, engine::Log& log, std::function<void()> changed)
    : folder_(std::move(folder)), storage_(folder_), log_(log), changed_(std::move(changed)) {}

std::string liturgyCache::fileNameOf(const engine::LocalTime& day) { return dayText(day) + ".json"; }

bool liturgyCache::keep(const engine::LocalTime& day, const std::string& body, const engine::LocalTime& now) {
    if (!enabled()) return false;
    const std::string name = fileNameOf(day);
    const std::string file = json{{"dia", dayText(day)}, {"guardado", momentText(now)}, {"resposta", body}}.dump();
    // The limit is on the whole wrapped file, escapes included, the same measure find applies when
    // reading.
    if (file.size() > maxFileBytes) {
        log_.line("Liturgia não guardada: " + name + " teria " + std::to_string(file.size()) + " bytes");
        return false;
    }
    if (!storage_.writeAtomic(name, file)) {
        log_.once("liturgyCache.write", "Liturgia não guardada: não foi possível escrever em " + folder_);
        return false;
    }
    noteChange();
    return true;
}

bool liturgyCache::has(const engine::LocalTime& day) const {
    std::error_code error;
    // Looks only at the file's presence: find may still reject its content.
    return enabled() && fs::is_regular_file(fs::path(folder_) / fileNameOf(day), error);
}

std::optional<keptReply> liturgyCache::find(const engine::LocalTime& day) {
    if (!enabled()) return std::nullopt;
    const std::string name = fileNameOf(day);
    const engine::FileRead file = storage_.readFile(name);
    // A day never kept is an ordinary miss, with nothing to delete or log.
    if (file.status == engine::FileRead::Status::missing) return std::nullopt;
    if (!file.found()) {
        discard(name, file.why);
        return std::nullopt;
    }
    if (file.content.size() > maxFileBytes) {
        discard(name, "larger than " + std::to_string(maxFileBytes) + " bytes");
        return std::nullopt;
    }
    // With exceptions off, bad JSON gives a discarded value, which is not an object, so the
    // lookups below all yield null.
    const json kept = json::parse(file.content, nullptr, false);
    const auto text = [&kept](const char* key) -> const std::string* {
        if (!kept.is_object()) return nullptr;
        auto found = kept.find(key);
        return found != kept.end() && found->is_string() ? found->get_ptr<const std::string*>() : nullptr;
    };
    const std::string *keptDay = text("dia"), *keptOn = text("guardado"), *body = text("resposta");
    std::optional<engine::LocalTime> moment = keptOn ? engine::parseLocalTime(*keptOn) : std::nullopt;
    // The day inside must match the one asked for, so a file renamed to another date is not shown
    // as that day.
    if (!keptDay || *keptDay != dayText(day) || !moment || !body) {
        discard(name, kept.is_discarded() ? "not JSON" : "not a kept reply of that day");
        return std::nullopt;
    }
    return keptReply{*body, *moment};
}

void liturgyCache::discard(const std::string& name, const std::string& why) {
    std::error_code error;
    if (fs::remove(fs::path(folder_) / name, error)) noteChange();
    log_.line("Liturgia guardada descartada: " + name + " (" + why + ")");
}

std::vector<std::string> liturgyCache::keptNames() const {
    std::vector<std::string> names;
    std::error_code error;
    if (!enabled()) return names;
    // A folder that cannot be opened gives an empty list, since the error ends the loop.
    for (fs::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (isKeptName(name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

void liturgyCache::prune(const engine::LocalTime& today) {
    if (!enabled()) return;
    std::error_code error;
    // Names are gathered first and deleted afterwards, so the folder does not change under the
    // iterator.
    std::vector<std::string> strays;
    for (fs::directory_iterator entry(folder_, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code kind;
        if (!isKeptName(name) && entry->is_regular_file(kind)) strays.push_back(name);
    }
    for (const std::string& name : strays) fs::remove(fs::path(folder_) / name, error);

    // The limit day itself stays: with 7 days kept back and today 2026-12-24, 2026-12-17.json is
    // kept and 2026-12-16.json goes.
    const std::string oldest = fileNameOf(engine::plusSeconds(today, -static_cast<std::int64_t>(daysKeptBack) * 86400));
    std::vector<std::string> names = keptNames();
    std::size_t removed = 0;
    for (const std::string& name : names)
        if (name < oldest && fs::remove(fs::path(folder_) / name, error)) ++removed;
    names = keptNames();
    // Oldest first: with a limit of 3 and five names, k = 0 and 1 are removed and the loop stops
    // at 2. A failed removal still advances k, so the loop ends.
    for (std::size_t k = 0; names.size() > maxDays + k; ++k)
        if (fs::remove(fs::path(folder_) / names[k], error)) ++removed;
    if (removed > 0 || !strays.empty()) {
        noteChange();
        log_.line("Liturgia guardada: " + std::to_string(removed) + " dias antigos e " + std::to_string(strays.size()) +
                  " outros arquivos removidos");
    }
}

}  // namespace terco
