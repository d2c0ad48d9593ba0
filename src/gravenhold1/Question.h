/*
 * Builds a yes-or-no screen from a name, a picture and two callbacks. The constructor does all the
 * work: it configures the location without an inventory and adds two menu buttons, each with one
 * callback as its effect.
 */
#pragma once

#include "gravenhold1/Game.h"
#include "shell/kinds/MenuButton.h"

namespace gh::gravenhold1 {

/// A question that is part of its picture, with Yes and No under it.
class Question : public Location {
public:
    struct Setup {
        std::string name;
        PictureName picture;
        Callback onYes;
        Callback onNo;
    };

    Question(Game& game, const Setup& setup)
        : Location(game, {.name = setup.name,
                          .picture = setup.picture,
                          .lightType = 2,
                          .ambientLight = 0.75,
                          .inventoryEnabled = false}) {
        // Names the buttons after the location: "Quit" gives "ElementQuitYes" and "ElementQuitNo".
        const std::string prefix = "Element" + setup.name;
        add<MenuButton>({.name = prefix + "Yes", .sheet = "yes"_pic, .hitMap = "yesHM"_hit, .effect = setup.onYes});
        add<MenuButton>({.name = prefix + "No", .sheet = "no"_pic, .hitMap = "noHM"_hit, .effect = setup.onNo});
    }
};

}  // namespace gh::gravenhold1
