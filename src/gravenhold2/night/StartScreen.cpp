/*
 * Tells the intro over a picture of the base, one paragraph per click, and then moves on to the
 * room Base1. The screen waits two seconds on entry and calls begin(), which resets the index in
 * the game data and asks for the first paragraph.
 */
#include <array>

#include "gravenhold2/base/Door1.h"
#include "gravenhold2/night/StoryScreen.h"
#include "shell/kinds/Narration.h"

namespace gh::gravenhold2 {
namespace {

// The intro does not scroll: all of it must wrap to 14 lines or fewer.
constexpr std::array STORY{
    "They came through our camp before dawn. We had posted no watch. We still thought the dead would stay in the "
    "towns.\n",
    "Two weeks ago it was one fever in one hospital. Now the radio only hisses.\n",
    "Bill and I got over the fence, barely. Nobody else did.\nA mile on, he showed me his arm. He's been bitten.\n",
    "He could go no further, so we stopped to rest in this abandoned pump house.\n",
    "From the water tower I saw dust on the west road.\nIt's a horde, and it will be here by sunset.\n",
    "I have eight hours to secure this place. Then I'll wait inside, and I mean to see the sun come up.\n",
};

class IntroText : public Own<Narration> {
public:
    explicit IntroText(Location& location) : Own<Narration>(location, "IntroText") {
        setSheet("dark"_pic, {{"dark", 0}});
    }

    void begin() {
        // The index counts from 1, so it has to be reset here before the first paragraph is asked
        // for.
        data().startTextIndex = 1;
        startTyping();
        action({}, true);
    }

private:
    void nextParagraph() override {
        // Reads the current paragraph and moves on in one step: an index of 1 gives paragraph 0
        // and leaves 2. With six paragraphs, an index of 7 gives 6, which is past the end and
        // leaves the screen.
        const int paragraph = data().startTextIndex++ - 1;
        if (paragraph < std::ssize(STORY)) {
            tell(STORY.at(paragraph));
        } else {
            stopTyping();
            game.setNextLocation("Base1");
        }
    }
};

class StartScreen : public StoryScreen {
public:
    explicit StartScreen(Game& episode) : StoryScreen(episode, "StartScreen", "base1"_pic, "music_menu"_snd) {
        _door = &add<Door1>();
        _story = &add<IntroText>();
    }

    void init() override {
        StoryScreen::init();
        // The story stays off during the wait, so that no click asks for a paragraph before
        // begin() has set the index.
        _door->active = _story->active = false;
        delayedCall(2, [this] { _story->begin(); });
    }

private:
    Door1* _door = nullptr;
    IntroText* _story = nullptr;
};

}  // namespace

LocationPtr makeStartScreen(Game& game) {
    return std::make_unique<StartScreen>(game);
}

}  // namespace gh::gravenhold2
