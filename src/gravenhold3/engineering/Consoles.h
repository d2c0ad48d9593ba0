#pragma once

#include "gravenhold3/Locations.h"

// The two consoles of the life-support room. Each function adds a screen and then its rows.
namespace gh::gravenhold3 {

void addLifeControl(Screen& room);
void addWorkshop(Screen& room);

/// While either console shows a page, nothing else in the room answers.
inline Condition consolesOff(Screen& room) {
    return [&room] {
        return room.data().lifeControlOption == LifePage::Off && room.data().workshopOption == WorkshopPage::Off;
    };
}

}  // namespace gh::gravenhold3
