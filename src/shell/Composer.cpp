/*
 * Paints a frame onto one bitmap: the layers in the order the module's rules list them, then the
 * pointer, then the brightness. Each layer works on what the earlier ones left, so that order
 * decides what is lit, shaken, grained or hidden by the curtain. The pointer's place is stored
 * first because several layers read it. Drawing also moves carried items, decays jitter and types
 * labels, so a second call in one tick would advance them twice.
 */
#include "shell/Composer.h"

#include <cmath>

#include "engine/Image.h"
#include "shell/Game.h"
#include "shell/Host.h"

namespace gh {
namespace {

constexpr Point MAIN_LABEL_CORNER{4, SCENE_SIZE.height - 16};
constexpr Rect ICON{0, 0, InventoryItem::ICON_SIZE, InventoryItem::ICON_SIZE};

/// Puts a picture's middle one pixel right of and below the point.
void blendCentred(Bitmap& target, const Picture& picture, PointF at) {
    // Flooring comes before the cast because a cast alone rounds towards zero: -0.5 must become
    // -1, not 0. A picture 32 wide at x 10.7 starts at 10 + 1 - 16 = -5.
    target.blend(picture, {static_cast<int>(std::floor(at.x)) + 1 - picture.size().width / 2,
                           static_cast<int>(std::floor(at.y)) + 1 - picture.size().height / 2});
}

}  // namespace

const Picture& Composer::picture(PictureName name) const {
    return _game.library[name].picture();
}

void Composer::drawGame(PointF pointer) {
    _pointer = pointer;
    // Runs before the layers, so that what it changes in the location shows in this same frame.
    if (inScene(pointer)) _game.location().autoAction(pointer.whole(), _game.mouseDown);
    for (const Layer layer : _game.rules.layers) draw(layer);
    drawPointer();
    // Comes last, so the brightness covers the pointer too.
    _frame.scaleColours(_game.gameData().gamma);
}

void Composer::draw(Layer layer) {
    Location& location = _game.location();
    Random& noise = _game.host.noise();
    switch (layer) {
        case Layer::Scene:
            drawScene();
            break;
        case Layer::Border:
            _frame.blend(picture(_game.rules.border));
            break;
        case Layer::BeforeLight:
            for (const auto& element : location.elements()) {
                // An element with both flags waits for the BeforeJitter layer; without the second
                // test it would be drawn twice.
                if (element->beforeLight && !element->beforeJitter) element->draw(_frame);
            }
            break;
        case Layer::Bar:
            drawBar();
            break;
        case Layer::DialogLabel:
            drawDialogLabel();
            break;
        case Layer::RowJitter:
            jitterRows(_frame, location.jitter, noise);
            rollScanLines(_frame, location.lines, noise);
            // The glitch keeps its full strength under a moving curtain.
            if (_game.curtainNotAlpha() == Game::CURTAIN_CLEAR) {
                // Decays after use, so this frame shows the old strength, while a RowWobble layer
                // listed later already gets the new one.
                location.jitter = decayedJitter(location.jitter, location.minJitter);
            }
            break;
        case Layer::RowWobble:
            _wobble.apply(_frame, _pointer, location.jitter, noise);
            break;
        case Layer::BeforeJitter:
            for (const auto& element : location.elements()) {
                if (element->beforeJitter) element->draw(_frame);
            }
            break;
        case Layer::Noise:
            _frame.subtractNoise(noise, _game.gameData().panic);
            break;
        case Layer::MainLabel:
            _game.mainLabel.render(_frame, MAIN_LABEL_CORNER);
            break;
        case Layer::Curtain:
            drawCurtain();
            break;
    }
}

void Composer::drawScene() {
    Location& location = _game.location();
    const Point corner{_game.rules.window.x, _game.rules.window.y};
    _frame.copy(location.drawLocation(), corner);

    // Needs an ambientLight from 0 to 1 to fit the byte; 0.5 gives 127.
    const auto grey = static_cast<std::uint8_t>(location.ambientLight * 255);
    if (location.useFlashLight) {
        // The multiplication repeats the grey in all three colour channels: 0x7F becomes 0x7F7F7F.
        // The lights are then blended onto this even shade, so the scene keeps its ambient level
        // wherever they do not reach.
        _shadow.fill(opaque(grey * 0x010101U));
        blendCentred(_shadow, picture("lights/flashlight_backlight"_pic), _pointer);
        blendCentred(_shadow, picture("lights/flashlight"_pic), _pointer);
        _frame.multiply(_shadow);
    } else {
        _frame.multiply(grey);
    }

    const std::vector<PictureName>& lights = _game.rules.lights;
    // An index outside the list, such as -1, means no light picture. The picture goes on after the
    // darkening and so is not dimmed by it.
    if (location.lightType >= 0 && location.lightType < std::ssize(lights)) {
        _frame.blend(picture(lights[location.lightType]), corner);
    }
}

void Composer::drawBar() {
    Inventory& inventory = _game.inventory;
    // Comes before the early return, so the bar opens and closes even where the inventory is
    // disabled.
    if (_pointer.y < Inventory::HEIGHT) {
        inventory.show();
    } else {
        inventory.hide();
    }
    if (!_game.location().inventoryEnabled) return;

    // Must come before the loop, which reads the labels and icons that this may change.
    _game.refreshItems();
    inventory.spread(_pointer);
    const InventoryItem* carried = nullptr;
    for (InventoryItem* item : inventory.items) {
        if (item->selected) {
            // Set after the spreading, so a selected item follows the pointer and not its place in
            // the bar.
            item->position = _pointer.whole();
            carried = item;
        } else if (_pointer.y < InventoryItem::ICON_SIZE && item->iconHolds(_pointer) && !_game.itemLabelsPaused()) {
            _game.mainLabel.type(item->label, 1);
        }
        item->control();
        _frame.blend(picture(item->bitmapData), ICON, item->position);
    }
    // Drawn once more on top, because items later in the list may have covered it.
    if (carried != nullptr) _frame.blend(picture(carried->bitmapData), ICON, carried->position);
}

void Composer::drawDialogLabel() {
    Label& label = _game.dialogLabel;
    // Outside narration, position.x is the middle of the text: at 200, a label 80 wide starts at
    // 160.
    label.render(_frame,
                 _game.narrating() ? Point{} : Point{label.position.x - label.getWidth() / 2, label.position.y});
}

void Composer::drawCurtain() {
    // The sign only tells closing from opening, so 40 and -40 both give 0.4, and 0 is fully
    // covered.
    const double clearness = static_cast<double>(std::abs(_game.curtainNotAlpha())) / Game::CURTAIN_CLEAR;
    if (_game.rules.curtain) {
        _frame.blend(picture(_game.rules.curtain), {}, 1 - clearness);
    } else {
        // Two black curtains, one over the other.
        _frame.multiply(static_cast<std::uint8_t>(std::lround(clearness * clearness * 255)));
    }
}

PictureName Composer::pointerPicture() const {
    const Location& location = _game.location();
    const ModuleRules& rules = _game.rules;
    if (!inScene(_pointer)) return "cursor1"_pic;
    // Turning is tested first, so at a place that both turns and is active the turn pointer wins.
    if (const Turn turn = location.rotation(_pointer); turn != Turn::None) {
        return turn == Turn::Right ? rules.turnRightPointer : rules.turnLeftPointer;
    }
    if (!location.cursorActive(_pointer)) return "cursor1"_pic;
    // The list of arrows must follow the order of the marks from Up onwards. A mark before Up
    // gives a negative index, and one past the list's end has no arrow; both fall back to the
    // general active pointer.
    const int arrow = static_cast<int>(location.cursorActiveDir(_pointer.whole())) - static_cast<int>(HitMap::Mark::Up);
    return arrow >= 0 && arrow < std::ssize(rules.arrowPointers) ? rules.arrowPointers[arrow] : "cursor2"_pic;
}

void Composer::drawPointer() {
    blendCentred(_frame, picture(pointerPicture()), _pointer);
}

}  // namespace gh
