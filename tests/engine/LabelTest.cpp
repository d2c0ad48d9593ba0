/*
 * Checks a Label's fade, its line breaking and the pixels it draws. The fixture shares one font,
 * one label and one frame; a test types a text and renders it, and since the fade moves on with
 * each render, the number of renders is the clock. Alpha and ink are read back from the frame,
 * line breaks from the label's own lines. Pixel tests render at least 20 times first, because a
 * new label needs that many to reach full strength.
 */
#include "engine/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "platform/Font.h"
#include "support/Folders.h"

namespace gh {
namespace {

class Labels : public ::testing::Test {
protected:
    // Clears the frame before each render, so that afterwards it holds the last render alone and
    // not a pile of half-transparent ones.
    void render(int ticks) {
        for (int i = 0; i < ticks; ++i) {
            frame.fill(0);
            label.render(frame, {});
        }
    }

    const Font font{testing::dataFolder() / "text.font"};
    Label label{{238, 164}, font};
    Bitmap frame{SCENE_SIZE};
};

TEST_F(Labels, FadeInHoldAndFadeOut) {
    // Alpha climbs by 0.05 a render and is full at 20, holds for 30 renders to 50, then falls by
    // 0.05: 0.95 at 51 and 0 at 70.
    const std::vector<std::pair<int, double>> alphaAtTick{{1, 0.05},  {20, 1}, {50, 1}, {51, 0.95},
                                                          {69, 0.05}, {70, 0}, {99, 0}};
    // The same text is typed again after it has faded out, and each cycle has to start from
    // nothing like the first.
    for (int cycle = 0; cycle < 3; ++cycle) {
        label.type("Fire...");
        int now = 0;
        for (const auto& [tick, alpha] : alphaAtTick) {
            // The ticks in the table count from the typing, so just the difference is rendered:
            // going from 1 to 20 takes 19 renders, and now becomes 20.
            render(tick - std::exchange(now, tick));
            // The tolerance of 1 takes in the rounding to a byte, as with 0.95 * 255 = 242.25.
            EXPECT_NEAR(alphaOf(std::ranges::max(frame.pixels())), alpha * 255, 1) << "tick " << tick;
        }
    }
}

TEST_F(Labels, ANewTextTakesTheFadeOverWhereItStands) {
    struct Case {
        int firstHold, rendersBefore, secondHold, rendersAfter;
        double alpha;
    };
    // After 25 renders the first text stands at full alpha, so a second with no hold starts to
    // fall at once: 0.95 after 1 render, 0 after 20. After 60 renders (20 in, 30 held, 10 out) it
    // stands at 0.5, so the second needs 10 renders to reach 1, holds for 30 and falls at the
    // 41st.
    for (const Case& c : std::initializer_list<Case>{{30, 25, 0, 1, 0.95},
                                                     {30, 25, 0, 19, 0.05},
                                                     {30, 25, 0, 20, 0},
                                                     {30, 60, 30, 9, 0.95},
                                                     {30, 60, 30, 10, 1},
                                                     {30, 60, 30, 40, 1},
                                                     {30, 60, 30, 41, 0.95}}) {
        Label fresh({238, 164}, font);
        fresh.type("first", c.firstHold);
        for (int i = 0; i < c.rendersBefore; ++i) fresh.render(frame, {});
        fresh.type("second", c.secondHold);
        for (int i = 0; i < c.rendersAfter; ++i) {
            frame.fill(0);
            fresh.render(frame, {});
        }
        EXPECT_NEAR(alphaOf(std::ranges::max(frame.pixels())), c.alpha * 255, 1)
            << c.rendersBefore << " renders, then hold " << c.secondHold << " and " << c.rendersAfter << " renders";
    }
}

TEST_F(Labels, TypedBeforeEveryRenderATextStaysUntilTheTypingStops) {
    // Each typing renews a hold of one render, so the fade-in still runs its course but the
    // fade-out cannot begin. The first render without a typing before it drops to 0.95.
    for (int tick = 0; tick < 100; ++tick) {
        label.type("Fire...", 1);
        render(1);
    }
    EXPECT_EQ(alphaOf(std::ranges::max(frame.pixels())), 255U);
    render(1);
    EXPECT_NEAR(alphaOf(std::ranges::max(frame.pixels())), 0.95 * 255, 1);
}

TEST_F(Labels, ANewTextShowsAtOnceInTheColourSetAndWithItsGlow) {
    label.type("a");
    // Brings the first text to full alpha. The next one takes the fade over there, so a single
    // render is enough to show it in its exact colours.
    render(25);
    label.setColor(0x00FF00);
    label.type("I", 1);
    render(1);
    const auto inked = std::ranges::count(frame.pixels(), opaque(0x00FF00));
    EXPECT_EQ(inked, std::ssize(font.ink("I", {})));
    EXPECT_GT(std::ranges::count(frame.pixels(), opaque(0x111111)), inked);
}

TEST_F(Labels, WrapBetweenWordsAndLoseNoCharacter) {
    std::string text = "\nA line of its own.\n";
    for (int i = 0; i < 30; ++i) text += "moonlight ";
    // A run of letters with no space in it cannot end its lines at a word, so the check below
    // accepts pieces that begin with "mm".
    text += std::string(80, 'm');
    label.type(text);

    std::string joined;
    for (const std::string_view line : label.lines()) {
        joined += line;
        EXPECT_LE(font.width(line), 234);
        EXPECT_TRUE(line.ends_with(' ') || line.ends_with('\n') || line.starts_with("mm")) << line;
    }
    EXPECT_EQ(joined, text);
    // The leading line break makes a line of its own at index 0, which puts this text at index 1.
    EXPECT_EQ(label.lines()[1], "A line of its own.\n");
}

TEST_F(Labels, AHalfTypedTextBreaksWhereItsWholeWillBreak) {
    std::string whole = "Facing the enemy, you drew your gun.\n";
    for (int i = 0; i < 6; ++i) whole += "Blam! ";
    whole += "You shot 2 meat-craving freaks right in the head.\nClick! You ran out of ammo...\n";
    label.type(whole);
    // Copied out, because each later typing lays the label out anew.
    const std::vector<std::string> wholeLines(label.lines().begin(), label.lines().end());
    ASSERT_GE(wholeLines.size(), 4U);

    int jumpsWithoutTheWhole = 0;
    for (std::size_t typed = 1; typed < whole.size(); ++typed) {
        const std::string_view part = std::string_view(whole).substr(0, typed);
        label.type(part);
        const std::vector<std::string> alone(label.lines().begin(), label.lines().end());
        label.type(part, Label::DEFAULT_HOLD, whole);
        EXPECT_EQ(label.text(), part);
        EXPECT_EQ(label.whole(), whole);

        std::size_t start = 0;
        for (std::size_t i = 0; i < label.lines().size(); ++i) {
            ASSERT_LT(i, wholeLines.size());
            // Each line has to be the typed part of the same line in the whole. With 40 characters
            // typed and a first line of 37, the second line must hold exactly 3.
            EXPECT_EQ(label.lines()[i], std::string_view(wholeLines[i]).substr(0, typed - start)) << typed;
            start += wholeLines[i].size();
        }
        // Together the lines shown have to reach as far as the typing did, so no typed character
        // is left out.
        EXPECT_GE(start, typed);
        // Counts the prefixes that break differently without the whole. If there were none, the
        // comparison above would pass even if the label ignored the whole.
        if (alone != std::vector<std::string>(label.lines().begin(), label.lines().end())) ++jumpsWithoutTheWhole;
    }
    // Laid out alone, the last word of a full line starts on it and then jumps to the next.
    EXPECT_GT(jumpsWithoutTheWhole, 0);

    // A text that is not the start of the named whole is laid out on its own.
    label.type("Something else entirely.", Label::DEFAULT_HOLD, whole);
    EXPECT_EQ(label.whole(), "Something else entirely.");
    ASSERT_EQ(label.lines().size(), 1U);
}

TEST_F(Labels, ASideMarginKeepsTheTextOffTheEdgesAndTheCentreWhereItWas) {
    const auto inkedColumns = [this] {
        // Starting past the right edge and before the left one lets the first inked pixel set both
        // ends.
        int first = SCENE_SIZE.width, last = -1;
        const std::span<const Pixel> pixels = frame.pixels();
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // Counts the text's own colour at full alpha and skips the glow and the background.
            if (pixels[i] != opaque(0xEEEEEE)) continue;
            const int x = static_cast<int>(i % static_cast<std::size_t>(frame.width()));
            first = std::min(first, x);
            last = std::max(last, x);
        }
        return std::pair{first, last};
    };
    const auto renderCentredOn = [&](int x) {
        label.type("A short line.");
        render(25);
        // The 25 renders bring the text to full alpha at the origin. The frame is then cleared and
        // drawn once more with the offset that puts the label's middle on x.
        frame.fill(0);
        label.render(frame, {x - label.getWidth() / 2, 0});
    };
    renderCentredOn(120);
    const auto [shortFirst, shortLast] = inkedColumns();

    label.setSideMargin(14);
    renderCentredOn(120);
    EXPECT_EQ(inkedColumns(), std::pair(shortFirst, shortLast));

    std::string text;
    for (int i = 0; i < 40; ++i) text += "moonlight ";
    label.type(text);
    render(25);
    const auto [first, last] = inkedColumns();
    EXPECT_GE(first, 14);
    EXPECT_LT(last, 238 - 14);
    // Guards against a margin that keeps the text off the edge merely by making the lines far too
    // short.
    EXPECT_GT(last, 180);
}

TEST_F(Labels, TheFontHasAllOfAsciiAndFitsTheLongestBottomLine) {
    for (char character = ' '; character <= '~'; ++character) EXPECT_TRUE(font.has(character)) << character;
    label.type("Now it can destroy the whole ship if put in right place.");
    EXPECT_EQ(label.lines().size(), 1U);
}

TEST_F(Labels, AWideGlowLaysEachWordOnASolidPlateThatAWhiteFillCannotShowThrough) {
    // Over a white fill, a pixel that is neither the text nor its glow is a hole in the word.
    const auto holesInTheWord = [this](int reach) {
        label.setGlowReach(reach);
        label.type("Stamina:");
        frame.fill(opaque(0xFFFFFF));
        // The renders pile up on one white fill, with no clearing between them, and the last ones
        // draw at full alpha.
        for (int tick = 0; tick < 21; ++tick) label.render(frame, {});
        int left = frame.width(), right = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                if (frame.getPixel({x, y}) != 0xEEEEEE) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        int holes = 0;
        for (int y = Label::MARGIN + 3; y <= Label::MARGIN + 7; ++y) {  // the rows of the small letters
            for (int x = left; x <= right; ++x) holes += frame.getPixel({x, y}) == 0xFFFFFF ? 1 : 0;
        }
        return holes;
    };
    EXPECT_GT(holesInTheWord(1), 0);
    EXPECT_EQ(holesInTheWord(2), 0);
}

}  // namespace
}  // namespace gh
