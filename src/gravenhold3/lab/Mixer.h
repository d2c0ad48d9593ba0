#pragma once

#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

/// Something that the analyzer reads and the mixer takes.
struct Ingredient {
    std::string_view item;
    Formula formula;
    bool GameData::*held;  ///< Its source gives another only while this is clear.
    bool GameData::*analysed;
    SoundName scanSound = "glass"_snd;
    SoundName mixSound = "pour"_snd;
};

/// None if the item on the pointer is no ingredient.
const Ingredient* heldIngredient(const Game& game);

/// Adds the mixer and the three rows of its console.
void addMixer(Screen& lab);

}  // namespace gh::gravenhold3
