#pragma once

#include "gravenhold3/Locations.h"

namespace gh::gravenhold3 {

/// A powered door: one click opens it, a second walks through, and left alone it shuts again.
class SlidingDoor : public Own<HotSpot> {
public:
    struct Setup {
        std::string name;
        PictureName sheet;
        HitMapName closedHitMap;
        HitMapName openHitMap;
        std::string caption;  ///< A door with a caption acts on the press.
        std::string target;
        int openTime = 60;
        int closedFrame = 0;
        int lastClosedFrame = closedFrame;
        int openFrame = 1;
        int lastOpenFrame = openFrame;
        bool marksPassage = false;  ///< The door on the far side is to stand open on arrival.
        Condition when;
    };

    SlidingDoor(Location& location, const Setup& setup);

    /// Stands open for a moment if the player has just come through; otherwise shuts without a sound.
    void update() override;

protected:
    void use(Point at) override;
    /// Which sequence shows the open door; a door with a second view adds it with `addOpenSequence`.
    virtual std::string_view openSequence() { return "open"; }
    void addOpenSequence(std::string name, int startFrame, int endFrame);
    virtual void open(int ticks);
    /// A tick for which the door stays open.
    virtual void standOpen() {}
    virtual void shut();
    virtual void walkThrough();
    bool isOpen() const { return _openTime > 0; }

private:
    Setup _door;
    int _openTime = 0;
};

}  // namespace gh::gravenhold3
