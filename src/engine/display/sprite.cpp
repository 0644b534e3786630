/*
 * Maps sequence frames to sheet rectangles and plays sequences over time. Three counts work
 * together: the frame within the sequence, the sheet frame it stands for, and the rectangle cut
 * from the sheet, the first two counted from 1. Time passed to advance() collects until a frame's
 * duration is reached, and each step is reported to the listener, if one is set.
 */
#include "engine/display/sprite.hpp"

#include <algorithm>

namespace engine {

Rect ImageSheet::frameRect(int sheetFrame) const {
    // Out-of-range frames are clamped and made zero-based. With 4 columns, frame 6 becomes index
    // 5: column 1, row 1.
    const int index = std::clamp(sheetFrame, 1, std::max(1, frames)) - 1;
    const int cols = std::max(1, columns);
    // In doubles: a sheet of 65536 frames 65536 wide overflows an int.
    return Rect{static_cast<double>(index % cols) * frameWidth, static_cast<double>(index / cols) * frameHeight,
                static_cast<double>(frameWidth), static_cast<double>(frameHeight)};
}

int SpriteSequence::sheetFrame(int frameInSequence) const {
    const int n = std::clamp(frameInSequence, 1, std::max(1, frameCount()));
    return frames.empty() ? start + n - 1 : frames[n - 1];
}

SpriteObject::SpriteObject(ImageSheet sheet, std::vector<SpriteSequence> sequences)
    : sheet_(std::move(sheet)), sequences_(std::move(sequences)), w_(sheet_.frameWidth), h_(sheet_.frameHeight) {
    // current() indexes the list unchecked, so it must hold at least one sequence; the default one
    // spans the whole sheet.
    if (sequences_.empty()) {
        SpriteSequence all;
        all.name = "default";
        all.count = std::max(1, sheet_.frames);
        sequences_.push_back(all);
    }
}

const SpriteSequence* SpriteObject::current() const { return &sequences_[sequenceIndex_]; }

const std::string& SpriteObject::sequence() const { return current()->name; }

void SpriteObject::setSequence(const std::string& name) {
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        if (sequences_[i].name != name) continue;
        sequenceIndex_ = i;
        frame_ = 1;
        loopsDone_ = 0;
        elapsed_ = 0;
        playing_ = false;
        return;
    }
}

void SpriteObject::play() {
    if (playing_) return;
    playing_ = true;
    elapsed_ = 0;
    if (listener_) listener_(*this, SpritePhase::began);
}

void SpriteObject::pause() { playing_ = false; }

void SpriteObject::setFrame(int frame) {
    frame_ = std::clamp(frame, 1, current()->frameCount());
    elapsed_ = 0;
}

int SpriteObject::sheetFrame() const { return current()->sheetFrame(frame_); }

double SpriteObject::frameDuration() const {
    const SpriteSequence& seq = *current();
    return seq.time > 0 ? seq.time / seq.frameCount() : 1000.0 / 30.0;
}

void SpriteObject::advance(double dtMs) {
    if (!playing_) return;
    elapsed_ += dtMs;
    const double step = frameDuration();
    // A long frame time takes several steps, and the remainder is kept: 120 ms at 50 ms a frame
    // gives two steps and leaves 20. playing_ is tested again because the listener may pause the
    // sprite.
    while (playing_ && elapsed_ >= step) {
        elapsed_ -= step;
        const SpriteSequence& seq = *current();
        if (frame_ < seq.frameCount()) {
            ++frame_;
            if (listener_) listener_(*this, SpritePhase::next);
            continue;
        }
        ++loopsDone_;
        // With loopCount 2 the first pass wraps to frame 1 and the second ends, leaving the last
        // frame showing.
        if (seq.loopCount > 0 && loopsDone_ >= seq.loopCount) {
            playing_ = false;
            if (listener_) listener_(*this, SpritePhase::ended);
            return;
        }
        frame_ = 1;
        if (listener_) listener_(*this, SpritePhase::loop);
    }
}

}  // namespace engine
