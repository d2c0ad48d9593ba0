#pragma once

#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

/// The front door from inside. It sets the light of the location that holds it.
class Door1 : public Own<HotSpot> {
public:
    explicit Door1(Location& location);

    void update() override;

private:
    void hover() override;
    void use(Point at) override;
    void turnKey();
    void open();
    void close();
};

}  // namespace gh::gravenhold2
