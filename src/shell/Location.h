#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/AssetName.h"
#include "engine/Element.h"
#include "engine/HitMap.h"
#include "engine/Particle.h"

namespace gh {

class Game;
class GameSound;

/// One screen: a picture, the elements on it, and its light. It keeps its state from visit to visit.
class Location {
public:
    struct Setup {
        std::string name;
        PictureName picture;
        int lightType = 0;
        double ambientLight = 1;
        bool useFlashLight = false;
        bool inventoryEnabled = true;
    };

    Location(Game& game, Setup setup);
    Location(const Location&) = delete;
    Location& operator=(const Location&) = delete;
    virtual ~Location();

    /// Runs on every entry, while the curtain is black. The list of sounds is empty by then.
    virtual void init() { updateElements(); }
    /// Runs once a tick, after the frame has been composed.
    virtual void afterDraw() {}

    /// Makes an element. The order of adding is the click priority and the drawing order.
    template <typename Kind, typename... Arguments>
    Kind& add(Arguments&&... arguments) {
        return static_cast<Kind&>(adopt(new Kind(*this, std::forward<Arguments>(arguments)...)));
    }
    template <typename Kind>
    Kind& add(typename Kind::Setup setup) {
        return static_cast<Kind&>(adopt(new Kind(*this, std::move(setup))));
    }
    /// For an element that wants its location by its own class: `addOwn<Stove>(*this)`.
    template <typename Kind, typename Room, typename... Arguments>
    Kind& addOwn(Room& room, Arguments&&... arguments) {
        return static_cast<Kind&>(adopt(new Kind(room, std::forward<Arguments>(arguments)...)));
    }
    const std::vector<std::unique_ptr<Element>>& elements() const { return _elements; }
    void updateElements();

    const std::string& name() const { return _name; }
    bool isCurrent() const;
    void setPicture(PictureName picture);
    Size size() const { return _displayBitmap.size(); }

    /// Runs the callback later, wherever the player is by then, unless this location has been replaced.
    void delayedCall(double seconds, Callback callback);

    /// Starts a repeating sound that fades out when the location is left.
    GameSound& playLooped(SoundName sound, double volume);
    const std::vector<std::unique_ptr<GameSound>>& sounds() const { return _sounds; }
    void playSounds();
    void stopSounds();
    void clearSounds();

    /// Whether the element's hit map is hot at the point, be the element active or not.
    bool marks(const Element& element, Point at) const;
    /// The element that a click at this point would reach, if input were open.
    Element* elementAt(Point at) const;
    bool cursorActive(PointF at) const;
    /// The arrow colour under the pointer, or white.
    HitMap::Mark cursorActiveDir(Point at) const;
    Turn rotation(PointF at) const;
    /// The tick's calls to the elements under the pointer, by the rule of `Element::action`.
    void autoAction(Point at, bool held);
    void click(PointF at);

    const Bitmap& drawLocation();

    Game& gameReference;
    int lightType;
    double ambientLight;
    bool useFlashLight;
    bool inventoryEnabled;
    int jitter = 0;  ///< Strength of the row glitches; it decays to `minJitter`.
    int minJitter = 0;
    std::vector<int> lines;  ///< The rows of the rolling scan lines.
    ParticleField particles;

private:
    /// Runs an element's action, and saves the game if that has sent the player elsewhere.
    void run(Element& element, Point at, bool press);
    void saveIfLeaving(const Callback& call);
    Element& adopt(Element* element);
    bool isMenu() const;
    bool hits(const Element& element, Point at) const;
    void clickBar(PointF at);
    void drawElements(bool behindParticles);

    std::string _name;
    const Image* _bitmapData;
    Bitmap& _displayBitmap;
    std::vector<std::unique_ptr<Element>> _elements;
    std::vector<std::unique_ptr<GameSound>> _sounds;
    std::shared_ptr<bool> _alive = std::make_shared<bool>();
};

/// A location of one module, which sees that module's game and record.
template <typename ModuleGame>
class LocationOf : public Location {
public:
    LocationOf(ModuleGame& moduleGame, Setup setup) : Location(moduleGame, std::move(setup)), game(moduleGame) {}

    ModuleGame& game;
    /// New game and Continue replace the record, so ask for it at each use.
    auto& data() const { return game.gameData(); }
};

}  // namespace gh
