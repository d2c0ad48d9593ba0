#pragma once

#include "gravenhold2/Locations.h"

namespace gh::gravenhold2 {

/// A thing that can be taken only in the car or with the shopping cart.
class HeavyLoad : public Own<PickUp> {
public:
    using ElementOf::ElementOf;

protected:
    virtual void onLoaded() {
        say(data().gotCar ? "Good thing I have a car to transport this."
                          : "Good thing I have a cart to transport this.");
    }

private:
    void use(Point at) override {
        if (data().gotCar || game.holding("cart")) {
            PickUp::use(at);
            onLoaded();
        } else {
            remark("It's too heavy to carry around like that...");
        }
    }
};

}  // namespace gh::gravenhold2
