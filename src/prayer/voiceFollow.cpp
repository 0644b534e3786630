/*
 * Two parts that meet only in a number from 0 to 1. NarrationClock turns the time passed, less the
 * pauses, into that progress; VoiceFollow, which keeps no state, turns a progress into the line
 * being spoken and the distance to scroll. The line shares are worked out again from the layout at
 * each call, so a new layout needs no reset.
 */
#include "prayer/voiceFollow.hpp"

#include <algorithm>

namespace terco {

namespace {

bool isWordCharacter(unsigned char c) { return c >= 0x80 ? (c & 0xC0) != 0x80 : std::isalnum(c) != 0; }

// Letters and digits count one each (a UTF-8 character once, by its lead
// byte); the marks a reader pauses at count more.
double weightOf(const std::string& line) {
    // "Ave, Maria." weighs 17: eight letters, 3 for the comma and 6 for the full stop.
    double weight = 0;
    for (const char ch : line) {
        const auto c = static_cast<unsigned char>(ch);
        if (isWordCharacter(c))
            weight += 1;
        else if (c == ',' || c == ';' || c == ':')
            weight += 3;
        else if (c == '.' || c == '?' || c == '!')
            weight += 6;
    }
    return weight;
}

}  // namespace

std::vector<double> VoiceFollow::lineStarts(const engine::TextLayoutResult& layout) {
    std::vector<double> weights;
    double total = 0;
    for (const engine::TextLine& line : layout.lines) {
        // An empty line still weighs 1, so each line has a share of the time and no two lines
        // start together.
        weights.push_back(std::max(weightOf(line.text), 1.0));
        total += weights.back();
    }
    std::vector<double> starts;
    double before = 0;
    for (const double weight : weights) {
        // Weights 10, 30 and 10 give starts 0, 0.2 and 0.8.
        starts.push_back(total > 0 ? before / total : 0);
        before += weight;
    }
    return starts;
}

int VoiceFollow::lineAt(const engine::TextLayoutResult& layout, double progress) {
    const std::vector<double> starts = lineStarts(layout);
    int line = 0;
    for (std::size_t i = 0; i < starts.size(); ++i)
        if (starts[i] <= progress) line = static_cast<int>(i);
    return line;
}

double VoiceFollow::offsetFor(const engine::TextLayoutResult& layout, double progress, double travel) {
    if (layout.lines.empty() || travel <= 0) return 0;
    progress = std::clamp(progress, 0.0, 1.0);
    const std::vector<double> starts = lineStarts(layout);
    const auto line = static_cast<std::size_t>(lineAt(layout, progress));
    // The last line has no successor, so its share ends with the recording.
    const double end = line + 1 < starts.size() ? starts[line + 1] : 1.0;
    const double within = end > starts[line] ? (progress - starts[line]) / (end - starts[line]) : 0;
    const double spokenY = (static_cast<double>(line) + within) * layout.lineHeight;
    // With those starts, progress 0.9 is halfway down the third line, 2.5 lines from the top; less
    // the lead of 1.5, the text moves up one line. Early on the difference is negative and the
    // clamp holds the text at its top.
    return std::clamp(spokenY - leadLines * layout.lineHeight, 0.0, travel);
}

void NarrationClock::start(double nowMs, double durationMs) {
    running_ = durationMs > 0;
    startMs_ = nowMs;
    durationMs_ = durationMs;
    pausedAtMs_ = -1;
}

void NarrationClock::pause(double nowMs) {
    // A second pause keeps the first one's time.
    if (running_ && pausedAtMs_ < 0) pausedAtMs_ = nowMs;
}

void NarrationClock::resume(double nowMs) {
    if (pausedAtMs_ < 0) return;
    // Moves the start on by the pause's length: started at 1000, paused at 4000 and resumed at
    // 9000, the clock counts from 6000 and goes on at 3000 ms.
    startMs_ += nowMs - pausedAtMs_;
    pausedAtMs_ = -1;
}

double NarrationClock::progress(double nowMs) const {
    if (!running_ || durationMs_ <= 0) return 0;
    const double at = pausedAtMs_ >= 0 ? pausedAtMs_ : nowMs;
    return std::clamp((at - startMs_) / durationMs_, 0.0, 1.0);
}

}  // namespace terco
