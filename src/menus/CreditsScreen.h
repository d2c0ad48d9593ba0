#pragma once

#include "shell/kinds/MenuButton.h"

namespace gh {

/// A picture of names and one button. A module adds its scenery before and after that button.
class CreditsScreen : public Location {
public:
    CreditsScreen(Game& game, PictureName picture);
};

/// Leads from the credits, or a screen like them, back to the main menu.
class CreditsContinue : public MenuButton {
public:
    struct Setup {
        PictureName sheet;
        HitMapName hitMap;
        Point at;
        Size frameSize;
        /// Stores the preferences and goes back where the credits were opened from, rather than to the main menu.
        bool returns = false;
    };

    CreditsContinue(Location& location, Setup setup);
};

}  // namespace gh
