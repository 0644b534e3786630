#pragma once
// Sprites cut from an image sheet, with named frame sequences.
#include <functional>
#include <string>
#include <vector>

#include "engine/display/displayObject.hpp"

namespace engine {

// A sheet of equal frames laid out row by row, `columns` frames per row.
struct ImageSheet {
    std::string path;  // empty when the file is missing
    int frameWidth = 0, frameHeight = 0;
    int frames = 0;
    int columns = 1;
    Rect frameRect(int sheetFrame) const;  // sheetFrame counts from 1
};

struct SpriteSequence {
    std::string name;
    int start = 1;            // first sheet frame (from 1) when `frames` is empty
    int count = 1;
    std::vector<int> frames;  // explicit sheet frames, overrides start/count
    double time = 0;          // ms for the whole sequence; 0: 1000/30 per frame
    int loopCount = 0;        // 0 loops forever
    int frameCount() const { return frames.empty() ? count : static_cast<int>(frames.size()); }
    int sheetFrame(int frameInSequence) const;  // from 1
};

enum class SpritePhase { began, next, loop, ended };

class SpriteObject : public DisplayObject {
public:
    using Listener = std::function<void(SpriteObject&, SpritePhase)>;

    SpriteObject(ImageSheet sheet, std::vector<SpriteSequence> sequences);
    Kind kind() const override { return Kind::sprite; }
    double width() const override { return w_; }
    double height() const override { return h_; }
    void setWidth(double w) override { w_ = w; }
    void setHeight(double h) override { h_ = h; }

    // Switches sequence and stops on its first frame; unknown names are ignored.
    void setSequence(const std::string& name);
    void play();
    void pause();
    // Frame within the current sequence, from 1.
    void setFrame(int frame);
    int frame() const { return frame_; }
    const std::string& sequence() const;
    bool isPlaying() const { return playing_; }
    int sheetFrame() const;
    void setListener(Listener listener) { listener_ = std::move(listener); }
    bool hasListener() const { return static_cast<bool>(listener_); }

    // Advances playback; called by the stage every frame with the frame time.
    void advance(double dtMs);

    const ImageSheet& sheet() const { return sheet_; }

private:
    double frameDuration() const;
    const SpriteSequence* current() const;

    ImageSheet sheet_;
    std::vector<SpriteSequence> sequences_;
    std::size_t sequenceIndex_ = 0;
    int frame_ = 1;
    int loopsDone_ = 0;
    double elapsed_ = 0;
    bool playing_ = false;
    double w_, h_;
    Listener listener_;
};

}  // namespace engine
