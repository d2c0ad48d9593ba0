#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace gh {

class Image;

using Callback = std::function<void()>;

/// A named range of frames with its timing.
struct AnimationSequence {
    /// What happens after the last frame. `onComplete` runs in each case, and so on every step while one holds.
    enum class End { Loop, Rewind, Hold };

    std::string name;
    int startFrame = 0;
    int endFrame = startFrame;
    int frameTime = 1;  ///< Extra steps that each frame stays.
    End end = End::Loop;
    Callback onComplete;
    Callback onProgress;  ///< Runs at the start of every step.
};
using End = AnimationSequence::End;

/// A sprite sheet and its player. The story's timers count on its corners: a sequence shows its second frame first,
/// and selecting one neither resets the frame timer nor changes the shown frame before the next advance.
class FramesSet {
public:
    FramesSet(const Image& sheet, Size frameSize, bool horizontalFlow = true);

    std::vector<AnimationSequence> sequences;

    /// Both ignore a name that no sequence has, and return false.
    bool setSequence(std::string_view name);
    bool setAndPlaySequence(std::string_view name);
    /// One step; whoever draws the sheet calls it.
    void next();

    /// The part of the sheet that is shown now.
    Rect getRectangle() const;
    const Image& bitmapData() const { return *_sheet; }
    /// Exchanges the picture and nothing else.
    void changeBitmap(const Image& sheet) { _sheet = &sheet; }
    Size frameSize() const { return _frameSize; }
    int currentFrame() const { return _currentFrame; }

private:
    const Image* _sheet;
    Size _frameSize;
    bool _horizontalFlow;
    int _framesInRow;
    std::size_t _currentSequence = 0;
    int _currentFrame = 0;
    int _currentFrameTime = 0;
    int _shownFrame = 0;
    bool _playing = false;
};

}  // namespace gh
