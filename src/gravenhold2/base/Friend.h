#pragma once

#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

/// Bill, who has been bitten. He can be eased, made drunk, or kept from ever rising.
class Friend : public Own<HotSpot> {
public:
    explicit Friend(Location& room);

    void action(Point at, bool press) override;
    void held(Point at) override;
    void update() override;

private:
    /// While he is eased and sober, each tick that the pointer rests on him keeps him awake.
    void stir();
    void hover() override;
    void use(Point at) override;
    void takeOffer(Point at);
    void swallow(std::string_view item, bool& effect);
    void askToShoot(Point at);
    void askToUseAxe(Point at);
    void askToKill(InventoryItem& weapon, Point at, std::string_view plea, std::string_view question, Callback blow);
    void answer();
};

}  // namespace gh::gravenhold2
