#pragma once

#include "gravenhold2/Locations.h"
#include "gravenhold2/night/Night.h"
#include "shell/kinds/Narration.h"

namespace gh::gravenhold2 {

/// Tells the night, from wherever `GameData::endText` stands. It is also the last element of the rooms of the base and
/// the yard, unseen by day.
class ResultText : public Own<Narration> {
public:
    /// The rooms in which a night can be taken up again. The values are those of `GameData::endScreen`.
    enum class Room { Outside2 = 1, Outside1, Base2, Base1, Base3, Piwnica };

    explicit ResultText(Location& location);

    /// Goes on with the night from the defence that stands in that room.
    void takeUpNight(Room room);
    /// Takes no clicks for that long, and then tells the first paragraph unasked.
    void beginAfter(double seconds, step::Step first);

    void update() override;

private:
    void nextParagraph() override;
    void present(const std::string& typed) override;
    void attack();
    void morning();
    void fire(const Paragraph& paragraph);
    void awardMedals();
    void leaveFor(std::string_view location);

    StoryCounter _displayedZombies;
};

}  // namespace gh::gravenhold2
