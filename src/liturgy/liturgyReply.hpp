#pragma once
// The liturgy service's reply, read into what the panel shows: a pure
// function of the HTTP reply, with no display, so that every shape of reply
// can be tested (and fuzzed) on its own. Nothing in a reply can make it
// fail: wrong types count as absent and are reported in the log lines.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/net/http.hpp"
#include "liturgy/readingRecord.hpp"

namespace terco {

// One button of the panel's row of readings.
struct readingButton {
    int id = 0;  // 1 first reading, 2 second reading, 3 psalm, 4 gospel, 5 any other text
    std::string icon;
    std::string label;
    std::string caption;  // empty: none
    // For id 5, the text the button opens (none when its entry has no texto);
    // ids 1 to 4 read their forms from the reply itself when released.
    readingList own;
};

// What went wrong, for the panel's short line.
enum class replyProblem {
    none,
    noConnection,  // no reply came
    noLiturgy,     // a reply without readings: none for the day, or not one the app can read
};

struct liturgyReply {
    bool transportError = false;  // no reply came
    replyProblem problem = replyProblem::none;
    // The service's own word on a reply without readings ("erro"), bounded.
    std::optional<std::string> serviceMessage;
    std::vector<std::string> log;  // console lines, in order
    std::optional<std::string> candle;  // the candle to show alone; none: the candles stay
    std::optional<std::string> title;   // the day's title, bounded; none: the title stays
    std::vector<readingButton> buttons;
    // The decoded reply, kept whole until the next one; none: keep the last.
    std::shared_ptr<const nlohmann::json> data;
};

liturgyReply readReply(const engine::HttpResponse& response);

// The forms a released button opens, in the reply's order: for ids 1 to 4
// from `data` (entries without a text are left out), for id 5 the button's
// own text. Empty when there is nothing to read.
readingList readingsOf(const readingButton& button, const nlohmann::json* data);

}  // namespace terco
