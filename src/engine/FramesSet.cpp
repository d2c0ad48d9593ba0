/*
 * Plays named frame ranges of a sprite sheet. Selecting a sequence sets the frame to play from,
 * but what is shown changes when next() gets past the frame timer and advances. getRectangle()
 * then turns the shown frame number into a cell of the sheet.
 */
#include "engine/FramesSet.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Image.h"

namespace gh {

FramesSet::FramesSet(const Image& sheet, Size frameSize, bool horizontalFlow)
    : _sheet(&sheet),
      _frameSize(frameSize),
      _horizontalFlow(horizontalFlow),
      _framesInRow(frameSize.width > 0 ? sheet.size().width / frameSize.width : 0) {}

bool FramesSet::setSequence(std::string_view name) {
    const auto found = std::ranges::find(sequences, name, &AnimationSequence::name);
    if (found == sequences.end()) return false;
    _currentSequence = found - sequences.begin();
    _currentFrame = found->startFrame;
    return true;
}

bool FramesSet::setAndPlaySequence(std::string_view name) {
    if (!setSequence(name)) return false;
    _playing = true;
    return true;
}

void FramesSet::next() {
    if (!_playing) return;
    // Callbacks are run from copies, since they may append to the list that holds them.
    if (const Callback onProgress = sequences[_currentSequence].onProgress) onProgress();
    if (_currentFrameTime > 0) {
        --_currentFrameTime;
        return;
    }

    // Looked up after onProgress, which may have selected another sequence, or appended one and so
    // moved the list.
    const AnimationSequence& sequence = sequences[_currentSequence];
    if (_currentFrame < sequence.endFrame) {
        ++_currentFrame;
        _currentFrameTime = sequence.frameTime;
    } else {
        if (sequence.end != End::Hold) _currentFrame = sequence.startFrame;
        if (sequence.end == End::Loop) _currentFrameTime = sequence.frameTime;
        if (sequence.end == End::Rewind) _playing = false;
        // Runs after the rewind above, so that a sequence selected here is not overwritten, and
        // its start frame is shown at once.
        if (const Callback onComplete = sequence.onComplete) onComplete();
    }
    if (!_horizontalFlow) throw std::logic_error("Vertical frames flow not supported");
    _shownFrame = _currentFrame;
}

Rect FramesSet::getRectangle() const {
    // In a row of 5, frame 7 is column 2 of row 1.
    const Point cell = _framesInRow > 0 ? Point{_shownFrame % _framesInRow, _shownFrame / _framesInRow} : Point{};
    return {cell.x * _frameSize.width, cell.y * _frameSize.height, _frameSize.width, _frameSize.height};
}

}  // namespace gh
