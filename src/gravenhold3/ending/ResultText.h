#pragma once

#include "gravenhold3/Locations.h"
#include "gravenhold3/ending/Ending.h"
#include "shell/kinds/Narration.h"

namespace gh::gravenhold3 {

/// Tells the pilot's own story under the contamination level, or the epilogue without it.
class ResultText : public Own<Narration> {
public:
    /// `first` is `step::Opening` or `step::Rescue`.
    ResultText(Location& location, step::Step first);

    /// Takes no clicks for a moment, and then tells the first paragraph unasked.
    void begin();

private:
    void nextParagraph() override;
    void present(const std::string& typed) override;
    void awardMedals();
    void finish();
    void leaveFor(std::string_view location);

    step::Step _first;
    StoryCounter _displayedZombies;
};

}  // namespace gh::gravenhold3
