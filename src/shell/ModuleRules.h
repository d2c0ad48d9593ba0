#pragma once

#include <string_view>
#include <vector>

#include "engine/AssetName.h"
#include "engine/Inventory.h"
#include "engine/Label.h"

namespace gh {

/// One step of composing a frame. Each module lists the ones that it has, in its own order.
enum class Layer {
    Scene,  ///< The location's picture, its darkness and its light overlay.
    Border,
    BeforeLight,
    Bar,
    DialogLabel,
    RowJitter,  ///< With its scan lines.
    RowWobble,
    BeforeJitter,
    Noise,
    MainLabel,
    Curtain,
};

/// All that differs between the modules and can be said as data.
struct ModuleRules {
    std::string_view assets;  ///< The module's folder in the data folder.
    std::vector<Layer> layers;
    /// Where a location's picture lies in the frame, and the usual size of a sheet's frames.
    Rect window = SCENE_RECT;
    PictureName border;   ///< Covers the frame outside the window.
    PictureName curtain;  ///< Plain black if there is none.
    std::vector<PictureName> lights;
    LabelStyle labelStyle;

    bool anyColourIsHot = false;  ///< Otherwise only black is.
    PictureName turnRightPointer;
    PictureName turnLeftPointer;
    std::vector<PictureName> arrowPointers;  ///< Up, right, down, left.
    /// On these screens buttons light up on hover and act on the click.
    std::vector<std::string_view> menuNames;

    SlotRule slots;
    bool oneItemOnPointer = false;  ///< A click that selects two overlapping items carries only the later one.

    double musicVolume = 0.5;
    std::vector<SoundName> walkSounds;  ///< From number 1.

    std::string_view saveRecord;  ///< Empty if the module keeps no saved game.
    /// Screens that are no place in the story: they never autosave, and no game resumes on one.
    std::vector<std::string_view> interludes;
    /// Places that a game must not be left in by an autosave.
    std::vector<std::string_view> withoutAutosave;
};

}  // namespace gh
