/*
 * Repairs a saved record whose values no page or puzzle could work with, and finds the flag that
 * belongs to a pad log. Single values out of range are reset in place, while damage to the sizes
 * of stored lists is reported to the caller by returning false.
 */
#include "gravenhold3/GameData.h"

#include "shell/RecordOf.h"

namespace gh {
// This explicit instantiation places the template's member definitions in this source file.
template struct RecordOf<gravenhold3::GameData>;
}  // namespace gh

namespace gh::gravenhold3 {

bool GameData::mend() {
    for (const auto digit : CODE) resetUnlessWithin(*this, digit, 0, 9);
    // Unlike the code itself, a typed place may also hold NO_DIGIT.
    for (const auto typed : CODE_ENTRY) resetUnlessWithin(*this, typed, NO_DIGIT, 9);
    resetUnlessWithin(*this, &GameData::knownCodeNumbers, 0, CODE_LENGTH);
    resetUnlessWithin(*this, &GameData::dispenserOption, DispenserPage::Off, DispenserPage::AlcoholServed);
    resetUnlessWithin(*this, &GameData::escComputer, PodPage::Off, PodPage::Menu);
    resetUnlessWithin(*this, &GameData::labOption, MixerPage::Off, MixerPage::Done);
    // A page that does not exist would have no way back.
    resetUnlessWithin(*this, &GameData::bridgeComputer, BridgePage::Off, BridgePage::Protocols);
    // The range check above still lets through the values between these two pages, so the gap is
    // closed separately.
    if (bridgeComputer > BridgePage::Menu && bridgeComputer < BridgePage::SelfDestruct) bridgeComputer = {};
    resetUnlessWithin(*this, &GameData::lifeControlOption, LifePage::Off, LifePage::Section3Sprayed);
    if (lifeControlOption > LifePage::Sprinklers && lifeControlOption < LifePage::Section2Sprayed)
        lifeControlOption = {};
    resetUnlessWithin(*this, &GameData::workshopOption, WorkshopPage::Off, WorkshopPage::Printing);
    if (workshopOption > WorkshopPage::Filter && workshopOption < WorkshopPage::Done) workshopOption = {};
    // The memory runs on timers, so it can be entered only at its start.
    if (!bedroomAstronaut) bedroomMemory = MemoryStep::Helmet;
    for (int& camera : locationsCameras) {
        // The sign is ignored: 3 and -3 are kept, while 1 and 6 become 0.
        if (std::abs(camera) < 2 || std::abs(camera) > 5) camera = 0;
    }

    const auto isFormula = [](const Formula& formula) { return formula.size() == NOTHING.size(); };
    return locationsCameras.size() == LOCATION_COUNT && isFormula(component1) && isFormula(component2) &&
           isFormula(component3) && isFormula(mixture);
}

bool& GameData::downloaded(PadPage log) {
    // The position is the distance from Log1, so Log3 gives index 2 and log3. This relies on the
    // log pages being consecutive; at() throws for anything outside the six.
    const std::array logs{&log1, &log2, &log3, &log4, &log5, &log6};
    return *logs.at(static_cast<int>(log) - static_cast<int>(PadPage::Log1));
}

}  // namespace gh::gravenhold3
