#include "gravenhold3/airlock/Chamber.h"
#include "shell/kinds/Narration.h"

namespace gh::gravenhold3 {
namespace {

class IntroText : public Own<Narration> {
public:
    explicit IntroText(Location& location) : Own<Narration>(location, "IntroText") {
        setSheet("dark"_pic, {{"dark", 0, 0, 1}});
    }

private:
    void nextParagraph() override {
        const std::string lines[] = {
            "I woke with a splitting headache, as if someone had taken a wrench to my skull.",
            "Slowly, piece by piece, things came back to me.",
            "I was the pilot of this starship, the CDSV " + data().shipName + "...",
            "But I had no idea how I had ended up here, and I could not decide which of two things I liked less:",
            "That I had woken on the floor of the airlock...",
            "Or that the computer was counting down to something.",
        };
        const int step = data().startTextIndex++;
        if (step == 1) startTyping();
        if (data().startTextIndex < INTRO_OVER) {
            tell(lines[step - 1] + '\n');
            return;
        }
        stopTyping();
        update();
        game.setNextLocation("Airlock");
    }
};

class StartScreen : public Screen {
public:
    explicit StartScreen(Game& owner)
        : Screen(owner, {.name = "StartScreen",
                         .picture = "black"_pic,
                         .lightType = 1,
                         .ambientLight = 0.8,
                         .inventoryEnabled = false}) {
        addChamberWalls(*this);
        add<AirlockDoor>();
        addChamberLamps(*this, "intro_Lights"_pic);  // its wash kept off the story's rows
        _intro = &add<IntroText>();
    }

    void init() override {
        game.panic();
        game.setLoopedSound();
        updateElements();
        for (const auto& element : elements()) element->active = false;
        delayedCall(2, [this] {
            data().startTextIndex = 1;
            _intro->action({}, true);
        });
    }

private:
    IntroText* _intro;
};

}  // namespace

LocationPtr makeStartScreen(Game& game) {
    return std::make_unique<StartScreen>(game);
}

}  // namespace gh::gravenhold3
