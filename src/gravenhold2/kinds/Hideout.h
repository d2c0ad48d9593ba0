#pragma once

#include "gravenhold2/kinds/Place.h"
#include "gravenhold2/night/ResultText.h"

namespace gh::gravenhold2 {

/// A room of the base or a part of its yard: the player's by day, the night's after sunset.
class Hideout : public Place {
public:
    using Place::Place;

    void init() override {
        inventoryEnabled = !nightIsHere();
        if (nightIsHere()) {
            _night->takeUpNight(_room);
        } else if (_night) {
            _night->active = false;
        }
        Place::init();
    }

protected:
    /// The generator drowns the birds while it runs.
    void hearOutdoors(double generatorVolume, double birdsVolume) {
        if (data().generatorStarted) {
            game.setLoopedSound("generator"_snd, generatorVolume);
        } else {
            game.setLoopedSound("forest"_snd, birdsVolume);
        }
    }

    Condition byDay() {
        return [this] { return !data().ending; };
    }

    /// A way that closes at sunset.
    void addWay(std::string name, HitMapName hitMap, std::string target, walk::Sound sound) {
        add<Way>({.name = std::move(name),
                  .hitMap = hitMap,
                  .target = std::move(target),
                  .walkSound = sound,
                  .when = byDay()});
    }

    /// Comes last, so that its veil covers the other elements.
    void addNight(ResultText::Room room) {
        _night = &add<ResultText>();
        _room = room;
    }

private:
    bool nightIsHere() const { return _night != nullptr && data().ending; }
    SoundName music() const override { return nightIsHere() ? "music_finale"_snd : Place::music(); }

    ResultText* _night = nullptr;
    ResultText::Room _room{};
};

}  // namespace gh::gravenhold2
