#pragma once

#include "shell/GameElement.h"

namespace gh {

/// Something to click or press. One with a caption shows it under the pointer and acts on the press, as often as its
/// `pressing` says; one without acts on the click.
class HotSpot : public GameElement {
public:
    struct Setup {
        std::string name;
        HitMapName hitMap;
        std::string caption;
        int captionHold = Label::DEFAULT_HOLD;
        bool onPress = false;  ///< Acts on the press even without a caption.
        Condition when;        ///< If given, each update makes the spot active only while this holds.
        Pressing pressing = Pressing::EveryTick;  ///< Anything else also makes it act on the press.
        std::function<void(Point at)> effect;
    };

    HotSpot(Location& location, Setup setup);

    void action(Point at, bool press) override;
    void update() override;

protected:
    /// The click or the press.
    virtual void use(Point at) { _effect(at); }
    /// A tick under the pointer with the button up.
    virtual void hover() { showCaption(_caption); }
    void showCaption(std::string_view caption);

private:
    std::string _caption;
    int _captionHold;
    Condition _when;
    std::function<void(Point)> _effect;
};

/// A thing that only has a line to say.
class Remark : public HotSpot {
public:
    struct Setup {
        std::string name;
        HitMapName hitMap;
        std::string caption;
        std::string text;
        int hold = Label::DEFAULT_HOLD;
        Condition when;
    };

    Remark(Location& location, Setup setup);

protected:
    void use(Point at) override;

private:
    std::string _text;
    int _hold;
};

/// Leads to another location.
class Way : public HotSpot {
public:
    struct Setup {
        std::string name;
        HitMapName hitMap;
        std::string caption;
        std::string target;
        int walkSound = 0;
        Pace pace = Pace::Fast;
        Condition when;
        /// Gives the reason for staying, or an empty text to let the player go.
        std::function<std::string_view()> refusal;
        Callback onLeave;
    };

    Way(Location& location, Setup setup);

protected:
    void use(Point at) override;

private:
    Setup _way;
};

/// A thing that goes into the bar for good. Its sheet, if it has one, shows it in frame 0 and its empty place in 1.
class PickUp : public HotSpot {
public:
    struct Setup {
        std::string name;
        PictureName sheet;
        HitMapName hitMap;
        std::string caption;
        int captionHold = Label::DEFAULT_HOLD;
        InventoryItem* item = nullptr;
        Flag taken;
        SoundName sound;
        std::string text;
        std::optional<Point> from;  ///< Where the icon starts its flight, if not at the pointer.
        int frameTime = 1;
        Condition visible;         ///< While this does not hold the thing is neither seen nor reached.
        Condition when;            ///< While this does not hold it is seen but not reached.
        bool updatesRoom = false;  ///< Taking it updates every element of the location, not only this one.
    };

    PickUp(Location& location, Setup setup);

    void update() override;

protected:
    void use(Point at) override;
    /// Puts the thing into the bar.
    virtual void give(Point from) { gameReference.inventory.addItem(*_thing.item, from); }

private:
    Setup _thing;
};

}  // namespace gh
