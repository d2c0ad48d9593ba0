#pragma once

#include "gravenhold3/Locations.h"

// The parts of the airlock that the intro shows as well.
namespace gh::gravenhold3 {

inline constexpr int INTRO_OVER = 8;  ///< The last value of `startTextIndex`.

/// The one tick on which the countdown reaches zero.
inline bool purgeBegins(const GameData& data) {
    return data.airlockTimer == 0 && !data.airlockTrap;
}

inline bool purged(const GameData& data) {
    return data.airlockTimer <= 0 && !data.airlockTrap;
}

/// On the countdown's last tick it is too late to reach for anything.
inline bool timeToAct(const GameData& data) {
    return data.airlockTimer > 1;
}

/// A layer of the room's picture. It has a calm look and an alarmed one, and is gone once the player is blown out.
class ChamberLayer : public Own<> {
public:
    struct Setup {
        std::string name;
        PictureName sheet;
        int calmFrame = 0;
        int alarmFrame = 0;
        int lastAlarmFrame = alarmFrame;
        int hiddenFrame = 0;
        int openToSpaceFrame = -1;  ///< The alarmed look while the outer door stands open, if it differs.
        bool beforeLight = false;
    };

    ChamberLayer(Location& location, const Setup& setup);
    void update() override;

private:
    bool _differsWhenOpen;
};

void addChamberWalls(Location& location);
/// `lights` is the alarm's wash that is drawn over the light pass.
void addChamberLamps(Location& location, PictureName lights = "airlock_Lights"_pic);

/// The outer door, which also runs the countdown.
class AirlockDoor : public Own<HotSpot> {
public:
    explicit AirlockDoor(Location& location);
    void update() override;

private:
    void use(Point at) override;
    void countDown();
};

}  // namespace gh::gravenhold3
