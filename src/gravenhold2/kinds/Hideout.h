#pragma once

#include "gravenhold2/night/ResultText.h"

namespace gh::gravenhold2 {

/// A room of the base or a part of its yard: the player's by day, the night's after sunset.
class Hideout : public Screen {
public:
    void init() override {
        game.panic();
        if (_night) {
            _night->enterRoom(_room);
        } else {
            game.changeMusic("music_menu"_snd, 1);
        }
        arrive();
        updateElements();
    }

protected:
    Hideout(Game& owner, Setup setup) : Screen(owner, std::move(setup)) {}

    /// What else this place does on entry, before its elements are updated. Indoors that is silence.
    virtual void arrive() { game.setLoopedSound(); }

    /// The generator drowns the birds while it runs.
    void hearOutdoors(double generatorVolume, double birdsVolume) {
        if (data().generatorStarted) {
            game.setLoopedSound("generator"_snd, generatorVolume);
        } else {
            game.setLoopedSound("forest"_snd, birdsVolume);
        }
    }

    /// Comes last, so that its veil covers the other elements.
    void addNight(ResultText::Room room) {
        _night = &add<ResultText>();
        _room = room;
    }

    Condition byDay() {
        return [this] { return !data().ending; };
    }

private:
    ResultText* _night = nullptr;
    ResultText::Room _room{};
};

}  // namespace gh::gravenhold2
