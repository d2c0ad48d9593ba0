/*
 * Leads the player through two pages, from Journal to Journal2 and from there to Room2. Both pages
 * share a base that sets the light, turns the inventory off, starts the fire sounds on entry and
 * plays the rustle of paper on leaving. A page itself only names its picture and its ways.
 */
#include "gravenhold1/hut/Hut.h"

namespace gh::gravenhold1 {
namespace {

/// A page of the journal. Every way from it leads onward, and a tied player may take it.
class JournalPage : public Screen {
public:
    void init() override {
        updateElements();
        playFireSounds(*this, 0.75, 0.25);
    }

protected:
    JournalPage(Game& episode, const char* name, PictureName picture)
        : Screen(episode,
                 {.name = name, .picture = picture, .lightType = 2, .ambientLight = 0.75, .inventoryEnabled = false}) {}

    // The paper sound hangs on the way's onLeave, so each way added here has it without the page's
    // help. The lambda captures the page, which must therefore live as long as the way does.
    void addPageTurn(const char* name, HitMapName hitMap, const char* target) {
        add<Way>(
            {.name = name, .hitMap = hitMap, .target = target, .onLeave = [this] { game.play("soundPaper01"_snd); }});
    }
};

class LocationJournal : public JournalPage {
public:
    explicit LocationJournal(Game& episode) : JournalPage(episode, "Journal", "journal"_pic) {
        addPageTurn("ElementJournalWaypoint", "journal1ExitHM"_hit, "Journal2");
        addPageTurn("ElementJournalWaypoint2", "journal12HM"_hit, "Journal2");
    }
};

class LocationJournal2 : public JournalPage {
public:
    explicit LocationJournal2(Game& episode) : JournalPage(episode, "Journal2", "journal2"_pic) {
        addPageTurn("ElementJournal2Waypoint", "journal2ExitHM"_hit, "Room2");
        addPageTurn("ElementJournal2Waypoint2", "journal21HM"_hit, "Room2");
    }
};

}  // namespace

LocationPtr makeJournal(Game& game) {
    return std::make_unique<LocationJournal>(game);
}

LocationPtr makeJournal2(Game& game) {
    return std::make_unique<LocationJournal2>(game);
}

}  // namespace gh::gravenhold1
