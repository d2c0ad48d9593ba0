#pragma once

#include "shell/Glitches.h"
#include "shell/ModuleRules.h"

namespace gh {

class Game;

/// Makes a module's frame from its layers. Drawing is also the clock of sheets, labels, the bar and the glitches.
class Composer {
public:
    explicit Composer(Game& game) : _game(game) {}

    void drawGame(PointF pointer);
    const Bitmap& frame() const { return _frame; }
    const RowWobble& wobble() const { return _wobble; }

private:
    void draw(Layer layer);
    void drawScene();
    void drawBar();
    void drawDialogLabel();
    void drawCurtain();
    void drawPointer();
    PictureName pointerPicture() const;
    const Picture& picture(PictureName name) const;

    Game& _game;
    PointF _pointer;
    Bitmap _frame{SCENE_SIZE};
    Bitmap _shadow{SCENE_SIZE};
    RowWobble _wobble;
};

}  // namespace gh
