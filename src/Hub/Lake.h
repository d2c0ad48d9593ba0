#pragma once

#include "shell/kinds/MenuButton.h"

// What the hub's menu, options and credits have in common: they all stand on the same wobbling lake.
namespace gh::hub {

/// Sets the grain and the wobble going.
void stirLake(Location& screen);
/// The ferryman and the logo, both steady.
void addFrontAndTitle(Location& screen);
/// The light of his lantern, which wobbles with the lake.
void addBeam(Location& screen);

/// A steady button that the pointer shakes loose, so that it wobbles with the lake.
class LooseButton : public MenuButton {
public:
    LooseButton(Location& location, Setup setup);

    void action(Point at, bool press) override;

private:
    void hoverEnded() override;
};

}  // namespace gh::hub
