#pragma once

#include "shell/GameElement.h"

namespace gh {

/// The yes-or-no screen; `Game::ask` leads here. Either answer runs its callback and then goes to the return
/// location, which the callback may change.
class Decision : public Location {
public:
    /// `addBackdrop` may put elements of the module's own under the buttons.
    explicit Decision(Game& game, void (*addBackdrop)(Location&) = nullptr);

    void init() override;
    void afterDraw() override;

    std::string tekst;
    Callback onYes;
    Callback onNo;

private:
    void addButton(std::string name, PictureName sheet, HitMapName hitMap, const Callback& decisionFunction);

    bool _asking = false;
};

}  // namespace gh
