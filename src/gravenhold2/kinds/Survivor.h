#pragma once

#include "gravenhold2/Companions.h"
#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

/// A friend at his own site. He talks, joins the player for the one thing he lacks, or is shot.
class Survivor : public Own<HotSpot> {
public:
    struct Speech {
        std::string_view text;
        Point at;  ///< The middle of its top edge.
        int hold = Game::SPEECH_HOLD;
    };

    struct Setup {
        std::string name;
        PictureName sheet;
        std::vector<AnimationSequence> poses;  ///< "present", "happy", "dead" and "gone".
        HitMapName hitMap;
        const Companion* who = nullptr;
        const Companion* other = nullptr;
        InventoryItem* icon = nullptr;
        std::string_view wants;
        Lines GameData::*talk = nullptr;
        Point talksAt;
        Speech thanks;
        std::string_view onceJoined;
        std::string_view onceDead;  ///< Without this line his body does not answer the pointer.
    };

    Survivor(Location& location, Setup setup);

    void update() override;

private:
    void hover() override;
    void use(Point at) override;
    /// Talk waits for the next press, but what he is offered he takes on any tick of it.
    void held(Point at) override { takeOffer(at); }
    /// Whether the item on the pointer means anything to him.
    bool takeOffer(Point at);
    void join();
    void faceGun(Point at);
    void answer();
    FriendState& state() const { return data().*_friend.who->state; }

    Setup _friend;
};

}  // namespace gh::gravenhold2
