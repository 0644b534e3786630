#pragma once
// Where the prayer text stands while the narrator reads it. A recording says
// nothing of when each of its words is spoken, so its length is shared out
// among the text's lines by how much there is to say on each: every letter
// and digit counts one, and each mark that makes a reader pause counts as
// some letters more (a comma or a semicolon three, a full stop, a question
// or an exclamation mark six). A line is spoken from its share's start to its
// end, and the text stands so that the point being spoken, moving down the
// line as its share passes, lies `leadLines` lines below the view's top: the
// spoken line in view, the lines ahead under it.
#include <vector>

#include "engine/display/text.hpp"

namespace terco {

class VoiceFollow {
public:
    static constexpr double leadLines = 1.5;

    // Per line, the part of the recording (0..1) spoken before it starts.
    static std::vector<double> lineStarts(const engine::TextLayoutResult& layout);
    // The distance the text is scrolled up (0..`travel`) while the recording
    // is `progress` (0..1) of the way through.
    static double offsetFor(const engine::TextLayoutResult& layout, double progress, double travel);
    // The line being spoken at `progress`, from 0.
    static int lineAt(const engine::TextLayoutResult& layout, double progress);
};

// How far a narration has got: started with its recording's length, paused
// and resumed with the scene's pause, and still between plays.
class NarrationClock {
public:
    void start(double nowMs, double durationMs);
    void stop() { running_ = false; }
    void pause(double nowMs);
    void resume(double nowMs);
    bool isRunning() const { return running_; }
    // 0..1; 0 when not running.
    double progress(double nowMs) const;

private:
    bool running_ = false;
    double startMs_ = 0, durationMs_ = 0, pausedAtMs_ = -1;
};

}  // namespace terco
