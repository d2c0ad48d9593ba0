#pragma once

#include <optional>
#include <string>

#include "engine/FramesSet.h"

namespace gh {

class Bitmap;
class HitMap;

/// Which way a hot spot turns the view, for the pointer that it shows.
enum class Turn { None, Right, Left };

/// How a held button reaches an element with `autoAction`.
enum class Pressing {
    EveryTick,  ///< It acts on every tick that the button is held over it.
    Latched,    ///< It acts on the first tick of a press over it and then hears `held`, until a call without the
                ///< press (the pointer resting on it with the button up, or a click) makes it ready again.
    EndsPress,  ///< Acting ends the press: until the button goes down again, every element hears it as up.
};

/// One thing in a location: a hot spot, a picture, or both.
class Element {
public:
    explicit Element(std::string name) : name(std::move(name)) {}
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element() = default;

    /// How an element answers the mouse, the one rule for all of them:
    /// - one without `autoAction` acts on the click, when the button is let go over it (`press` clear);
    /// - one with `autoAction` is called on every tick that the pointer rests on it: with `press` clear while the
    ///   button is up (a caption), with `press` set while it is held. How often a held press acts is its `pressing`.
    ///   The click that ends the press reaches it with `press` clear;
    /// - on a menu screen every element acts on the click, which alone has `press` set.
    virtual void action(Point /*at*/, bool /*press*/) {}
    /// The further ticks of a press that a `Pressing::Latched` element has already acted on.
    virtual void held(Point /*at*/) {}
    /// Derives the element's look and state from the game's record.
    virtual void update() {}
    /// Steps the sheet and lays its frame on the target.
    virtual void draw(Bitmap& target);

    const std::string name;
    bool active = false;  ///< Answers the pointer. An inactive element is still drawn.
    bool autoAction = false;
    Pressing pressing = Pressing::EveryTick;
    bool released = false;  ///< A `Pressing::Latched` element is ready to act on the next press tick.
    std::optional<FramesSet> framesSet;
    const HitMap* hitBmD = nullptr;  ///< In scene coordinates, wherever the frame is drawn.
    double bitmapX = 0;
    double bitmapY = 0;
    bool behindParticles = false;
    bool beforeLight = false;   ///< Drawn again over the darkness, so its sheet steps twice a tick.
    bool beforeJitter = false;  ///< Drawn only after the row glitches, and so steady.
    Turn rotating = Turn::None;
};

}  // namespace gh
