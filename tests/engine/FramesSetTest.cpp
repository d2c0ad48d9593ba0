/*
 * Steps a small sheet through its sequences and compares the frames shown, written as a string of
 * digits, with the expected string. The fixture's watch() calls next() once per step and notes the
 * frame from the rectangle. Callbacks run inside next(), so their mark comes before the digit of
 * the step in which they fire.
 */
#include "engine/FramesSet.h"

#include <gtest/gtest.h>

#include "engine/Image.h"

namespace gh {
namespace {

class Sheet : public ::testing::Test {
protected:
    /// The frame shown at each step, with a ! wherever `complete` has run.
    std::string watch(int steps) {
        _seen.clear();
        for (int i = 0; i < steps; ++i) {
            frames.next();
            // Frames are one pixel in a sheet of three by three, so y * 3 + x is the frame number,
            // and each step adds a single digit.
            _seen += std::to_string(frames.getRectangle().y * 3 + frames.getRectangle().x);
        }
        return _seen;
    }

    // Declared before `frames`, which is constructed from it.
    const Image image{Bitmap({3, 3})};
    FramesSet frames{image, {1, 1}};
    const Callback complete = [this] { _seen += '!'; };

private:
    std::string _seen;
};

// A frame stays for its delay plus one steps, and the first step already advances. "loop" runs
// from 2 to 4 with delay 1, so it opens with 33, then 44, and completes on step 5 as it returns to
// 2. Rewind completes once and rests on its first frame, while Hold completes again on every later
// step.
TEST_F(Sheet, PlaysRangesToTheStep) {
    const std::vector<std::pair<AnimationSequence, std::string>> cases{
        {{"loop", 2, 4, 1, End::Loop, complete}, "3344!223344!22"},
        {{"rewind", 0, 1, 3, End::Rewind, complete}, "1111!00000000"},
        {{"hold", 6, 7, 8, End::Hold, complete}, "777777777!7!7!7"},
        {{"every step", 0, 0, 0, End::Loop, complete}, "!0!0!0!0!0!0!0!0!0!0!0!0"},
        {{"every other step", 5, 5, 1, End::Loop, complete}, "!55!55!55!55!55!55"},
    };
    for (const auto& [sequence, expected] : cases) {
        // A new set has no timer running; one left from the previous case would delay the first
        // frame.
        frames = FramesSet(image, {1, 1});
        frames.sequences = {sequence};
        frames.setAndPlaySequence(sequence.name);
        EXPECT_EQ(watch(12), expected) << sequence.name;
    }
}

TEST_F(Sheet, ASelectionWaitsForTheOldTimerAndAnUnknownNameChangesNothing) {
    frames.sequences = {{"slow", 1, 1, 3}, {"other", 8}};
    EXPECT_FALSE(frames.setAndPlaySequence("missing"));
    EXPECT_EQ(watch(2), "00");
    frames.setAndPlaySequence("slow");
    EXPECT_EQ(watch(1), "1");
    frames.setAndPlaySequence("other");
    EXPECT_EQ(frames.currentFrame(), 8);
    // "slow" holds its frame for four steps, one of which has passed. currentFrame() is 8 at once,
    // but the rectangle stays on 1 for the other three.
    EXPECT_EQ(watch(4), "1118");
}

TEST_F(Sheet, ASequenceChosenOnCompletionShowsItsFirstFrameInThatStep) {
    frames.sequences = {{"first", 0, 1, 0, End::Rewind, [this] { frames.setAndPlaySequence("second"); }},
                        {"second", 5, 7, 0, End::Hold}};
    frames.setAndPlaySequence("first");
    // On step 2 "first" completes, and its callback's choice replaces the rewind to 0: frame 5
    // shows in that same step.
    EXPECT_EQ(watch(5), "15677");
}

TEST_F(Sheet, AHoverHighlightHoldsWhileReselectedAndFadesBackAfter) {
    // "over" is selected again before every step while the pointer rests on the element.
    for (int restBefore = 0; restBefore < 4; ++restBefore) {
        frames = FramesSet(image, {1, 1});
        frames.sequences = {{"out", 0, 0, 1}, {"over", 1, 2, 2, End::Loop, [this] { frames.setSequence("out"); }}};
        frames.setAndPlaySequence("out");
        // An odd number of steps leaves "out" one more step on its timer, which is where the
        // leading 0 in "02" comes from.
        watch(restBefore);
        std::string hovered;
        for (int step = 0; step < 12; ++step) {
            frames.setAndPlaySequence("over");
            hovered += watch(1);
        }
        EXPECT_TRUE(hovered.starts_with("2") || hovered.starts_with("02")) << hovered;
        // If "over" completed, its callback would bring back frame 0. An unbroken run of 2s shows
        // that selecting it again keeps it from completing.
        EXPECT_EQ(hovered.find_first_not_of('2', hovered.find('2')), std::string::npos) << hovered;
        const std::size_t back = watch(6).find('0');
        // The wait depends on where the three-step timer stood when the hovering ended, hence a
        // range. The index counts from 0, and if no 0 is found, npos fails the upper bound.
        EXPECT_TRUE(back >= 2 && back <= 4) << restBefore << ": frame 0 on step " << back + 1;
    }
}

// The constructor and the selection both accept column order; only next() throws.
TEST_F(Sheet, ColumnOrderFailsAtTheFirstAdvance) {
    frames = FramesSet(image, {1, 1}, false);
    frames.sequences = {{"any", 0, 1}};
    frames.setAndPlaySequence("any");
    EXPECT_THROW(frames.next(), std::logic_error);
}

}  // namespace
}  // namespace gh
