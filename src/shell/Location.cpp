/*
 * Runs one screen: it finds the elements under the pointer by their hit maps, passes ticks and
 * clicks to them, and draws them onto the game's stage bitmap. Ticks arrive through `autoAction`
 * and clicks through `click`, and both go by way of `saveIfLeaving`, which autosaves when an
 * action sends the player elsewhere. The list of elements is walked in the order of adding, so
 * that order settles which one a click reaches and which is drawn on top.
 */
#include "shell/Location.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/SoundPlayers.h"
#include "shell/Game.h"
#include "shell/Host.h"

namespace gh {

Location::Location(Game& game, Setup setup)
    : gameReference(game),
      lightType(setup.lightType),
      ambientLight(setup.ambientLight),
      useFlashLight(setup.useFlashLight),
      inventoryEnabled(setup.inventoryEnabled),
      _name(std::move(setup.name)),
      _bitmapData(&game.library[setup.picture]),
      _displayBitmap(game.stage()) {}

// Defined here because destroying the sounds needs the full `GameSound`, which the header only
// declares.
Location::~Location() = default;

Element& Location::adopt(Element* element) {
    _elements.push_back(std::unique_ptr<Element>(element));
    return *element;
}

void Location::updateElements() {
    for (const auto& element : _elements) element->update();
}

bool Location::isCurrent() const {
    return &gameReference.location() == this;
}

void Location::setPicture(PictureName picture) {
    _bitmapData = &gameReference.library[picture];
}

void Location::delayedCall(double seconds, Callback callback) {
    // The timer belongs to the game and can outlast this location. `_alive` dies with the
    // location, so the weak pointer tells the callback to do nothing.
    gameReference.delayedCall(seconds, [alive = std::weak_ptr(_alive), callback = std::move(callback)] {
        if (!alive.expired()) callback();
    });
}

GameSound& Location::playLooped(SoundName sound, double volume) {
    _sounds.push_back(
        std::make_unique<GameSound>(gameReference.host.platform().audio, gameReference.library[sound], true));
    _sounds.back()->play(true, volume);
    return *_sounds.back();
}

void Location::playSounds() {
    for (const auto& sound : _sounds) sound->control();
}

void Location::stopSounds() {
    for (const auto& sound : _sounds) sound->stop(false);
}

void Location::clearSounds() {
    _sounds.clear();
}

bool Location::isMenu() const {
    return std::ranges::count(gameReference.rules.menuNames, _name) > 0;
}

// An element without a hit map is never hot.
bool Location::marks(const Element& element, Point at) const {
    if (element.hitBmD == nullptr) return false;
    const HitMap::Mark mark = element.hitBmD->at(at);
    return gameReference.rules.anyColourIsHot ? mark != HitMap::Mark::White : mark == HitMap::Mark::Black;
}

bool Location::hits(const Element& element, Point at) const {
    return element.active && gameReference.mouseActive && marks(element, at);
}

Element* Location::elementAt(Point at) const {
    for (const auto& element : _elements) {
        if (element->active && marks(*element, at)) return element.get();
    }
    return nullptr;
}

bool Location::cursorActive(PointF at) const {
    if (gameReference.mouseActive && elementAt(at.whole()) != nullptr) return true;
    // The bar counts even while `mouseActive` is false, which closes only the elements.
    return at.y < Inventory::HEIGHT && inventoryEnabled &&
           std::ranges::any_of(gameReference.inventory.items, [at](const auto* item) { return item->slotHolds(at); });
}

// Where arrow areas overlap, the element added last wins, unlike `elementAt`, which takes the
// first. The comparison relies on the arrow marks standing from `Up` onwards in the enumeration.
HitMap::Mark Location::cursorActiveDir(Point at) const {
    HitMap::Mark arrow = HitMap::Mark::White;
    for (const auto& element : _elements) {
        if (hits(*element, at) && element->hitBmD->at(at) >= HitMap::Mark::Up) arrow = element->hitBmD->at(at);
    }
    return arrow;
}

Turn Location::rotation(PointF at) const {
    Turn turn = Turn::None;
    if (at.y < Inventory::HEIGHT || !gameReference.mouseActive) return turn;
    for (const auto& element : _elements) {
        if (element->rotating != Turn::None && marks(*element, at.whole())) turn = element->rotating;
    }
    return turn;
}

void Location::autoAction(Point at, bool held) {
    // In a menu a held button counts as hovering, so the press comes only from `click`.
    held = held && !isMenu();
    for (const auto& element : _elements) {
        if (!element->autoAction || !hits(*element, at)) continue;
        if (!held) {
            // For a latched element the first held tick runs the action and clears `released`, so
            // later ticks go to `held`. A tick without the button sets `released` again and arms
            // the next press.
            run(*element, at, false);
        } else if (element->pressing == Pressing::Latched && !element->released) {
            saveIfLeaving([&] { element->held(at); });
        } else {
            run(*element, at, true);
            if (element->pressing == Pressing::EndsPress) gameReference.endPress();
        }
    }
}

void Location::run(Element& element, Point at, bool press) {
    element.released = !press;
    saveIfLeaving([&] { element.action(at, press); });
}

// Comparing the count of moves before and after the call ignores a move that was already pending.
// A move that leads back to this same location does not save.
void Location::saveIfLeaving(const Callback& call) {
    Game& game = gameReference;
    const int moves = game.movesAsked();
    call();
    // Leaving saves the game with the player still here, whether the click or the press sent him off.
    if (game.movesAsked() != moves && game.nextLocationName() != _name) game.autosave();
}

void Location::click(PointF at) {
    Game& game = gameReference;
    if (at.y < Inventory::HEIGHT && inventoryEnabled) {
        clickBar(at);
        return;
    }
    // The element acts before the selection is cleared, so its action can still see the chosen
    // item. Clicking on nothing also drops the selection.
    if (Element* element = elementAt(at.whole())) run(*element, at.whole(), isMenu());
    for (InventoryItem* item : game.inventory.items) item->selected = false;
    game.selectedItem.clear();
}

void Location::clickBar(PointF at) {
    Game& game = gameReference;
    // By index, since a combination takes items out of the bar and puts others in. The slots of a crowded bar
    // overlap, so the walk goes on after a hit.
    for (std::size_t i = 0; i < game.inventory.items.size(); ++i) {
        InventoryItem& item = *game.inventory.items[i];
        item.selected = false;
        if (item.slotHolds(at)) game.clickItem(item);
    }
}

// Elements marked `beforeJitter` are left out of both passes, so they do not appear in the bitmap
// that `drawLocation` returns.
void Location::drawElements(bool behindParticles) {
    for (const auto& element : _elements) {
        if (element->behindParticles == behindParticles && !element->beforeJitter) element->draw(_displayBitmap);
    }
}

const Bitmap& Location::drawLocation() {
    // The copy covers what the last frame left on the stage, so it must come first. Particles then
    // go between the two groups of elements, using the noise generator so that drawing does not
    // disturb the story's random numbers.
    _displayBitmap.copy(_bitmapData->picture());
    drawElements(true);
    particles.moveAndDraw(_displayBitmap, gameReference.host.noise());
    drawElements(false);
    return _displayBitmap;
}

}  // namespace gh
