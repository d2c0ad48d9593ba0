/*
 * Tells the night's attack and the morning after, one paragraph per call, from what the day has
 * left in GameData. The current step (endText) and the size of the horde (zombies) live there too,
 * so tellAttack() can build a fresh Attack for each call and still resume where the last one
 * stopped. Steps thin the horde through ileZombich() and may move endText to skip others. The
 * friends' fates written on the way are read by tellMorning() and medalsEarned(), which therefore
 * belong after the attack.
 */
#include "gravenhold2/night/Night.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace gh::gravenhold2 {
namespace {

constexpr int DRAWN_BY_A_SHOT = 5;

// How many of the horde each defence accounts for.
constexpr int CURRENT = 5;
// Comes on top of CURRENT when a repaired fence is live: of 30 attackers 5 burn and 15 are
// stopped, which leaves 10.
constexpr int FENCE = 15;
constexpr int PIT_OR_STICKS = 15;
// Replaces PIT_OR_STICKS instead of doubling it: both together take 20, not 30.
constexpr int PIT_AND_STICKS = 20;
constexpr int ONE_AS_BAIT = 20;
constexpr int BOTH_AS_BAIT = 30;
constexpr int BRICKS = 10;
constexpr int CLOSED_DOOR = 5;
constexpr int LOCKED_DOOR = 10;
constexpr int OPEN_HATCH = 2;
constexpr int CLOSED_HATCH = 5;
constexpr int FRIEND = 10;
constexpr int AXE = 1;

bool isAtBase(std::string_view location) {
    constexpr std::array BASE{"Base1", "Base2", "Base3", "Piwnica", "Outside0", "Outside1", "Outside2"};
    return std::ranges::count(BASE, location) > 0;
}

// For a chance spread evenly from 0 to 1, the first four nouns come up a fifth of the time each,
// the fifth 6% and the last two 7% each. A chance of exactly 0.8 falls to the second.
const char* nounFor(double chance) {
    if (chance > 0.8) return "undead creatures";
    if (chance > 0.6) return "meat-craving freaks";
    if (chance > 0.4) return "undead corpses";
    if (chance > 0.2) return "rotting monsters";
    if (chance > 0.14) return "members of the horde";
    return chance > 0.07 ? "walking corpses" : "hungry undead";
}

/// The steps of one click. A step that has a paragraph to tell ends the run; the others pass on.
class Attack {
public:
    Attack(GameData& data, const std::function<double()>& random) : _data(data), _random(random) {}

    // Steps run until one calls tell(), so a step that does not apply costs no click. With 12 left
    // at a repaired fence, fence() takes all 12 and endText jumps ahead to Bill; once Bill's step
    // is past, an empty horde means Survived.
    Paragraph run() {
        while (!_executed && _data.endText >= step::Sunset && _data.endText < step::Dead) takeStep();
        // Once the horde is spent, only Bill is left to fear.
        if (_data.zombies == 0) _data.endText = _data.endText < step::Bill ? step::Bill : step::Survived;
        return _paragraph;
    }

private:
    /// The step after this one comes next, unless this one says otherwise.
    void takeStep() {
        // clang-format off
        switch (_data.endText++) {
            // endText has already moved on when a step runs, so a step that assigns it overrides
            // that move.
            case step::Sunset:       return sunset();
            case step::Noise:        return noise();
            case step::Whereabouts:  return whereabouts();
            case step::LiveFence:    return liveFence();
            case step::Fence:        return fence();
            case step::Trap:         return trap();
            case step::Bait:         return bait();
            case step::Window:       return window();
            case step::Door:         return door();
            case step::Bill:         return bill();
            case step::BeforeCellar: return beforeCellar();
            case step::Cellar:       return _data.baseHatchOpen ? openHatch() : closedHatch();
            case step::Gun:          return gun();
            case step::Jeremy:       return jeremy();
            case step::Bernard:      return bernard();
            case step::Axe:          return axe();
            case step::Overrun:      return overrun();
            case step::BeforeFence:
            case step::BeforeTrap:
            case step::BeforeWindow:
            case step::BeforeDoor:
            case step::BeforeBill:   return spacer();
            default:                 return;
        }
        // clang-format on
    }

    void mention(const std::string& line) { _paragraph.text += line + '\n'; }
    // mention() does not end the run, so this blank line opens the paragraph of whichever step
    // tells next. The gun step's lines about having no gun or no ammo work the same way.
    void spacer() { mention(" "); }
    // Ends the run after the current step, not the step itself, so one step may tell several lines
    // in one paragraph.
    void tell(const std::string& line) {
        mention(line);
        _executed = true;
    }

    /// Takes up to `count` from the horde, and names those taken.
    std::string ileZombich(int count) {
        // Asked for 15 from a horde of 4, this takes 4 and leaves 0, so the count does not go
        // negative. _liczba keeps the number for steps that need more than the words.
        _liczba = std::min(count, _data.zombies);
        _data.zombies -= _liczba;
        if (_liczba == 1) return _data.zombies == 0 ? "the single remaining undead" : "one undead";
        return std::to_string(_liczba) + ' ' + nounFor(_random());
    }

    void sunset() {
        _data.zombies = _data.startZombies;
        // Taken as true until noise() or gun() clears it; medalsEarned() passes it on as shadow.
        _data.bezStrzelania = true;
        const std::string horde = " and a horde of " + std::to_string(_data.zombies) + " undead arrived...";
        tell(_data.minutes > 0 ? "The sun has set" + horde
                               : "You ran out of time... You were in the middle of something when the sun set" + horde);
    }

    void noise() {
        const int found = _data.gotBullet1 + _data.gotBullet2 + _data.gotBullet3 + _data.gotBullet4;
        // Bullets found but no longer held count as fired: with 4 found, ammo at 1 and bullets at
        // 1, 2 are gone and 10 more attackers arrive.
        const int drawn = DRAWN_BY_A_SHOT * (found - _data.ammo - _data.bullets);
        if (drawn <= 0) return;
        _data.zombies += drawn;
        _data.bezStrzelania = false;
        tell("Your reckless shooting has caused an additional " + std::to_string(drawn) + " living dead to show up.");
    }

    void whereabouts() {
        if (isAtBase(_data.endLocation)) return;
        // Away from the base its defences do not count, so the steps before Gun are skipped.
        _data.endText = step::Gun;
        if (_data.minutes > 0) {
            tell("You decided to abandon your hiding place and you tried your luck escaping...");
            tell("It wasn't the best idea. The horde got you.");
        } else {
            tell("You didn't return to your hiding place in time...");
            tell("The horde got you.");
        }
    }

    void liveFence() {
        if (!_data.fenceIsLive()) return;
        tell("The fence was your first line of defence. Powered by the generator, it fried " + ileZombich(CURRENT) +
             " to crisps before the electricity went out.");
    }

    void fence() {
        if (!_data.fenceRepaired) return tell("The broken fence didn't stop anyone...");
        const char* opening = _data.fenceIsLive() ? "After the generator went silent, the fence stopped "
                                                  : "The fence was your first line of defence. It stopped ";
        tell(opening + ileZombich(FENCE) + " before the rest of them took it down.");
    }

    void trap() {
        // Both must be tested first, or a pit with sticks would be told as sticks alone and take
        // 15 instead of 20.
        if (_data.holeDig && _data.trapDone) {
            tell(ileZombich(PIT_AND_STICKS) +
                 " fell into the hole, piercing themselves against the pointy sticks placed inside.");
        } else if (_data.trapDone) {
            tell(ileZombich(PIT_OR_STICKS) + " got stuck on the trap, piercing themselves against the pointy sticks.");
        } else if (_data.holeDig) {
            tell(ileZombich(PIT_OR_STICKS) + " fell inside the hole and were unable to crawl out.");
        } else {
            tell("There was nothing in their way in the front yard.");
        }
    }

    void bait() {
        // Set before the early return, so that an open door skips the window with or without bait.
        if (_data.baseDoorOpen) _data.endText = step::BeforeDoor;
        if (!_data.friend1Hole && !_data.friend2Hole) return;
        const bool both = _data.friend1Hole && _data.friend2Hole;
        std::string victims = _data.friend1Hole ? "Jeremy" : "Father Bernard";
        if (both) victims += " and Father Bernard";
        tell("You will never forget the screams of dying " + victims + ", eaten alive by the horde.");
        tell(both ? ileZombich(BOTH_AS_BAIT) + " fully committed to devouring them, leaving you alone."
                  : ileZombich(ONE_AS_BAIT) + " fully committed to devouring him, leaving you alone.");
    }

    void window() {
        if (_data.windowBricked()) {
            tell("Bricking up the window was a good idea. " + ileZombich(BRICKS) +
                 " tried to enter your hideout through the window but ended up helplessly scratching the bricks.");
        } else {
            tell("The broken window didn't stop any of the attackers.");
            _data.endText = step::BeforeBill;  // they have no need of the door
        }
    }

    // An open door takes nobody, even if baseDoorLocked is set; a locked one takes up to 10 and a
    // closed one up to 5.
    void door() {
        if (_data.baseDoorOpen) {
            tell(_data.zombies > 1 ? "The door was wide open, attackers simply entered your hideout..."
                                   : "The remaining attacker slowly entered your hideout through the open door...");
        } else if (_data.baseDoorLocked) {
            tell("The locked door held up long enough to make " + ileZombich(LOCKED_DOOR) +
                 " lose interest and wander off.");
        } else {
            tell("The closed door held up long enough to make " + ileZombich(CLOSED_DOOR) +
                 " lose interest and wander off.");
        }
    }

    void bill() {
        if (!_data.friendKilled) {
            // run() sends even a beaten horde to this step, so with 0 left Bill alone makes it 1
            // and the night goes on.
            ++_data.zombies;
            tell(
                "Bill had not been giving any signs of life for a while now... Until that moment, when he suddenly "
                "stood up, joining the ranks of the undead.");
        }
        // Zero is possible here only if friendKilled was set, since Bill would otherwise have been
        // added; nobody is left for the later steps.
        if (_data.zombies == 0) _data.endText = step::Survived;
    }

    void beforeCellar() {
        if (_data.endLocation == "Piwnica") {
            spacer();
        } else {
            // The hatch matters only to a player who ended up in Piwnica; for the others its step
            // is skipped.
            _data.endText = step::Gun;
        }
    }

    void closedHatch() {
        tell(
            "You were hiding in the cellar, hearing angry growls above your head. The hatch was squeaking under the "
            "feet of the undead.");
        // Taken before the test because the number left decides the ending: of 5 none remain and
        // the hatch is said to hold, of 6 one more falls in, of 7 the other 2 do.
        const std::string fallen = ileZombich(CLOSED_HATCH);
        if (_data.zombies == 0) {
            return tell(
                "There weren't enough of them to collapse the hatch. After several hours the moaning stopped as "
                "the undead wandered away.");
        }
        tell("It finally broke and " + fallen +
             " fell inside the cellar, instantly breaking their necks - they were no longer a threat.");
        restFallIn("However, the remaining one fell inside, safely landing on the corpses of its predecessors.");
    }

    void openHatch() {
        tell(
            "You were hiding in the cellar, hearing angry growls above your head. The hatch was left open for some "
            "weird reason...");
        const std::string fallen = ileZombich(OPEN_HATCH);
        // Just one is taken only when the horde was down to one, and ileZombich() then returns
        // "the single remaining undead", which would not fit the plural sentence.
        tell(_liczba == 1
                 ? "One undead fell inside the cellar, instantly breaking its neck."
                 : fallen + " fell inside the cellar, instantly breaking their necks - they were no longer a threat.");
        restFallIn("However, the remaining one fell inside, safely landing on the corpses of his predecessors.");
    }

    // Takes nobody from the horde: those who land unhurt are left for the steps that follow. With
    // none left it adds nothing.
    void restFallIn(const char* ifOnlyOne) {
        if (_data.zombies == 1) {
            tell(ifOnlyOne);
        } else if (_data.zombies > 1) {
            tell("However, the remaining " + std::to_string(_data.zombies) +
                 ", one by one, fell inside, safely landing on the corpses of their predecessors.");
        }
    }

    void gun() {
        const int rounds = _data.ammo + _data.bullets;
        if (!_data.gotGun) return mention("You didn't have a gun to defend yourself...");
        if (rounds <= 0) return mention("Your gun was out of ammo...");

        // With 3 rounds against 5 attackers there are 3 shots, 2 attackers left and a gun that ran
        // dry; with 6 rounds against 4 there are 4 shots and no click.
        const std::string shot = ileZombich(rounds);
        _data.bezStrzelania = false;
        _paragraph.shots = _liczba;
        _paragraph.gunRanDry = _data.zombies > 0;
        tell("Facing the enemy, you drew your gun.");
        for (int i = 0; i < _paragraph.shots; ++i) _paragraph.text += "Blam! ";
        tell("You shot " + shot + " right in the head.");
        if (_paragraph.gunRanDry) tell("Click! You ran out of ammo...");
    }

    void jeremy() {
        // A friend used as bait has had his end told in bait(), so he must not fall again here.
        if (_data.friend1 != FriendState::Joined || _data.friend1Hole) return;
        // silence() and survivors() read this in the morning, and it rules out savior in
        // medalsEarned().
        _data.friend1 = FriendState::KilledAtNight;
        std::string attackers = ileZombich(FRIEND);
        attackers.front() = static_cast<char>(std::toupper(attackers.front()));
        tell(attackers + " attacked Jeremy, tearing him to pieces...");
    }

    void bernard() {
        if (_data.friend2 != FriendState::Joined || _data.friend2Hole) return;
        _data.friend2 = FriendState::KilledAtNight;
        tell("Father Bernard covered you with his own body and " + ileZombich(FRIEND) +
             " started biting and eating him alive...");
    }

    void axe() {
        if (!_data.gotAxe) return;
        // Worded before the axe falls, while the count still includes its victim. The text that
        // ileZombich() returns is not needed.
        tell(_data.zombies > 1 ? "You managed to chop one head off the attackers with your axe."
                               : "You managed to chop the head off the last attacker with your axe.");
        ileZombich(AXE);
    }

    void overrun() {
        _paragraph.text += "No place to run, no place to hide... ";
        _paragraph.text +=
            _data.zombies == 1
                ? "Only one monster was still alive... But it was enough. You didn't manage to fight him "
                  "off in time and ended up being bitten."
                : std::to_string(_data.zombies) +
                      " of them attacked you, knocked you down and slowly ate you, piece by piece.";
        // Set by hand because the text is appended without tell() and its line break. The horde is
        // not reduced, so run() leaves the step after this one in place.
        _executed = true;
    }

    GameData& _data;
    const std::function<double()>& _random;
    Paragraph _paragraph;
    bool _executed = false;
    int _liczba = 0;  ///< How many `ileZombich` last took.
};

// Looks for KilledAtNight, not for a friend's mere absence, so one who was shot at his site is not
// named.
std::string silence(const GameData& data) {
    const bool jeremy = data.friend1 == FriendState::KilledAtNight;
    const bool bernard = data.friend2 == FriendState::KilledAtNight;
    if (jeremy && bernard) return "You quietly sneaked past the monsters devouring your friends.";
    if (jeremy) return "You quietly sneaked past the monsters devouring Jeremy.";
    if (bernard) return "You quietly sneaked past the monsters devouring Father Bernard.";
    return "And then... There was silence.";
}

std::string survivors(const GameData& data) {
    const bool jeremy = data.friend1 == FriendState::Joined;
    const bool bernard = data.friend2 == FriendState::Joined;
    if (jeremy && bernard) return "You, Jeremy and Father Bernard";
    if (jeremy) return "You and Jeremy";
    return bernard ? "You and Father Bernard" : "You";
}

}  // namespace

Paragraph tellAttack(GameData& data, const std::function<double()>& random) {
    return Attack(data, random).run();
}

std::string tellMorning(GameData& data) {
    // Each call tells one step and moves endText on by one; a step other than Silence and
    // Survivors gets the closing words.
    switch (data.endText++) {
        case step::Silence:
            return silence(data) + '\n';
        case step::Survivors:
            return survivors(data) + " have survived the night.\n";
        default:
            return "It's time to move on and leave this place.\n \n";
    }
}

// shadow and savior can still be lost during the attack, so asking too early may grant too much.
// governor needs just one friend as bait, while savior needs both still Joined.
Medals medalsEarned(const GameData& data) {
    return {
        .merciful = data.friendKilled && data.friendHealed && data.friendDrunk && !data.friendAxe,
        .shadow = data.bezStrzelania,
        .savior = data.friend1 == FriendState::Joined && data.friend2 == FriendState::Joined,
        .governor = data.friend1Hole || data.friend2Hole,
        .loneWolf = neverJoined(data.friend1) && neverJoined(data.friend2) && !data.friendHealed,
    };
}

}  // namespace gh::gravenhold2
