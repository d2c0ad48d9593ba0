#pragma once

#include "shell/GameElement.h"

namespace gh {

/// Lights up under the pointer and runs its effect once for each click.
class MenuButton : public GameElement {
public:
    struct Setup {
        std::string name;
        PictureName sheet;
        HitMapName hitMap;
        Point at;
        Size frameSize;
        int hoverFrames = 1;  ///< How many frames follow the normal look; the last of them is the lit one.
        /// If given, frame 0 is the look of the button while this does not hold, and the others come after it.
        Condition when;
        Callback effect;
    };

    MenuButton(Location& location, Setup setup);

    void action(Point at, bool press) override;
    void update() override;

protected:
    /// The lit look has run out.
    virtual void hoverEnded() { show("out"); }

private:
    Condition _when;
    Callback _effect;
    bool _press = false;
};

}  // namespace gh
