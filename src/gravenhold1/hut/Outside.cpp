// The yard: four things to fetch before the door is shut for the night.

#include "gravenhold1/Clouds.h"
#include "gravenhold1/hut/Hut.h"

namespace gh::gravenhold1 {
namespace {

// Has no state and no init() of its own: what has been taken is kept in the record, and the
// elements are wired up in the constructor.
class LocationOutside : public Screen {
public:
    explicit LocationOutside(Game& episode)
        : Screen(episode, {.name = "Outside", .picture = "outside"_pic, .lightType = 2, .ambientLight = 0.75}) {
        // The taken field is a pointer to member, so it names a flag of GameData and not one
        // particular record. The axe is what turns the table in Room4 into planks.
        add<PickUp>({.name = "ElementOutsideAxe",
                     .sheet = "outsideAxe"_pic,
                     .hitMap = "outsideAxeHM"_hit,
                     .item = &game.itemAxe,
                     .taken = &GameData::axeTaken,
                     .sound = "soundAxe"_snd,
                     .text = "An axe. A bit rusty but still sharp."});
        add<PickUp>({.name = "ElementOutsideChain",
                     .sheet = "outsideChain"_pic,
                     .hitMap = "outsideChainHM"_hit,
                     .item = &game.itemChain,
                     .taken = &GameData::chainTaken,
                     .sound = "soundChain"_snd,
                     .text = "There was a chain under the roof!"});
        // One of the four ingredients that the pot in Room2 accepts.
        add<PickUp>({.name = "ElementOutsideShroom",
                     .sheet = "outsideShroom"_pic,
                     .hitMap = "outsideShroomHM"_hit,
                     .item = &game.itemShroom,
                     .taken = &GameData::shroomsTaken,
                     .sound = "soundShroom"_snd,
                     .text = "I've found a mushroom."});
        // The logs must lie in the fireplace of Room2 before the tinderbox can light it.
        add<PickUp>({.name = "ElementOutsideLogs",
                     .sheet = "outsideLogs"_pic,
                     .hitMap = "outsideLogsHM"_hit,
                     .item = &game.itemLogs,
                     .taken = &GameData::logsTaken,
                     .sound = "soundLogs"_snd,
                     .text = "I picked up some chopped wood logs."});
        add<HutWaypoint>(
            {.name = "ElementOutsideWaypoint", .hitMap = "outsideWaypointHM"_hit, .target = "Room1", .walkSound = 6});
        // A cloud may stand in the list more than once: CLOUD_3 fills three of the six places.
        addClouds(*this, {CLOUD_1, CLOUD_2, CLOUD_3, CLOUD_5, CLOUD_3, CLOUD_3});
    }
};

}  // namespace

LocationPtr makeOutside(Game& game) {
    return std::make_unique<LocationOutside>(game);
}

}  // namespace gh::gravenhold1
