/*
 * Plays the shop and the church, where two companions can be won and heavy goods carried off. A
 * companion joins in exchange for an item, glasses for Jeremy and a photo for Father Bernard, and
 * then stands in the bar right after the time. Loads too heavy for the hands need the cart or the
 * car. The last tests hold or slide a press across elements and check that a single press is
 * answered once.
 */
#include "gravenhold2/Game.h"
#include "support/Playing.h"

namespace gh::gravenhold2 {

using Shop = Playing<Game>;
using Church = Playing<Game>;

// The undead guards the glasses: they cannot be taken until it is dealt with, and No leaves it in
// place. The blow breaks the shovel, which is missing from the bar at the end. The walk through
// Shop4 and back shows that Jeremy does not reappear in the shop.
TEST_F(Shop, TheGlassesFromTheStockroomWinJeremy) {
    enter("gravenhold2", "Shop1", {"time", "shovel"});
    play(R"(
        click Shop1Waypoint2
        await Shop2
        click ShopVodka
        click ShopRegister
        expect said "Empty."
        click Shop2Waypoint2
        await Shop3
        click ShopGlasses
        expect lacks glasses
        use shovel on ShopZombie
        click No
        await Shop3
        expect hot ShopZombie
        use shovel on ShopZombie
        click Yes
        await Shop3
        expect data shovelBusted true
        click ShopGlasses
        click Shop3Waypoint1
        click Shop2Waypoint1
        await Shop1
        use glasses on ShopFriend
        expect said "- Jeremy has joined you - "
        click Shop1Waypoint3
        click Shop4Waypoint1
        await Shop1
        expect cold ShopFriend
    )");
    EXPECT_EQ(bar(), (std::vector<std::string>{"options", "time", "friend1", "vodka"}));
}

TEST_F(Shop, ShootingTheUndeadTakesALoadedBullet) {
    enter("gravenhold2", "Shop3", {"time", "gun"});
    play(R"(
        use gun on ShopZombie
        expect said "The gun has no ammo..."
        set ammo 1
        use gun on ShopZombie
        click Yes
        await Shop3
        expect data ammo 0
        expect cold ShopZombie
        expect holds gun
    )");
}

// The reel is refused by hand and the cart is chained until the coin is used. The coin is spent,
// while the cart stays in the bar beside the wire.
TEST_F(Shop, ACoinFreesTheCartAndTheCartCarriesTheReel) {
    enter("gravenhold2", "Shop1", {"time", "coin"});
    play(R"(
        click ShopWireframe
        expect said "It's too heavy"
        sweep ShopCart
        expect said "held in place with a chain"
        use coin on ShopCart
        expect data coinUsed true
        use cart on ShopWireframe
        expect unsaid "Jeremy"
    )");
    EXPECT_EQ(bar(), (std::vector<std::string>{"options", "time", "cart", "wire"}));
}

// With the car at hand, cutting the chain yields no cart, and the reel can be taken with a plain
// click. ShopCar is cold until gotCar is set, and reacts to the change without a new entry.
TEST_F(Shop, TheCarMakesTheCartNeedless) {
    enter("gravenhold2", "Shop1", {"time", "mcutter"});
    play(R"(
        expect cold ShopCar
        set gotCar true
        use mcutter on ShopCart
        expect lacks cart
        click ShopWireframe
        expect holds wire
        click ShopCar
        await Map
    )");
    EXPECT_EQ(heard("car_start"), 1);
}

// Batteries turn camera into camera2, a different item, and taking the picture uses that up: just
// the photo remains.
TEST_F(Shop, OnlyACameraWithBatteriesTakesThePhoto) {
    enter("gravenhold2", "Shop2", {"time", "batteries"});
    play(R"(
        click ShopCamera
        click Shop2Waypoint1
        click Shop1Waypoint3
        await Shop4
        use camera on Picture
        expect said "It has no batteries..."
        combine camera batteries
        use camera2 on Picture
    )");
    EXPECT_EQ(bar(), (std::vector<std::string>{"options", "time", "photo"}));
}

// The drag stays on Jeremy and is one press, so it may bring out his first line but not the
// second, which waits for a new click.
TEST_F(Shop, AHeldPressGetsOneLine) {
    enter("gravenhold2", "Shop1");
    play(R"(
        hover 162,90
        drag 162,90 162,120
        expect said "I'm Jeremy."
        expect unsaid "Err.."
        click ShopFriend
        expect said "Err.."
    )");
}

// The gun is loaded so that a lack of ammo cannot be what stops the shot. The wait then gives a
// wrongly opened question time to appear.
TEST_F(Shop, AFriendWhoHasJustJoinedIgnoresTheGun) {
    enter("gravenhold2", "Shop1", {"time", "glasses", "gun"});
    play(R"(
        set ammo 1
        use glasses on ShopFriend
        use gun on ShopFriend
        expect said "Well, let's go!"
        wait 60
        expect location Shop1
        expect data friend1 1
    )");
}

// The axe can be carried by hand, the bricks need the cart, and once gotCar is set the cement goes
// by car, with a different remark. The photo is given away and Father Bernard takes his place
// before the cart.
TEST_F(Church, TheCartCarriesWhatHandsCannotAndThePhotoWinsFatherBernard) {
    enter("gravenhold2", "Church1", {"time", "cart", "photo"});
    play(R"(
        click ChurchAxe
        click ChurchBricks
        expect lacks bricks
        use cart on ChurchBricks
        expect said "I have a cart"
        set gotCar true
        click ChurchCement
        expect said "I have a car to"
        click ChurchBullet
        expect data bullets 1
        click ChurchWaypoint2
        await Church2
        use photo on ChurchFriend
        click Church2Waypoint1
        click ChurchCar
        await Map
    )");
    EXPECT_EQ(bar(),
              (std::vector<std::string>{"options", "time", "friend2", "cart", "axe", "bricks", "cement", "bullets"}));
}

// Two bullets pay for two deaths, so ammo falls from 2 to 0 and friend1 leaves the bar. holeDig is
// set to show that a dug hole changes nothing here: the friends end as 3 and 2. A photo offered to
// the dead man is kept.
TEST_F(Church, TheWitnessOfAShotAtTheSiteIsKilledEvenIfTheTrapWantsBait) {
    enter("gravenhold2", "Church2", {"time", "friend1", "gun", "photo"});
    play(R"(
        set friend1 1
        set ammo 2
        set holeDig true
        use gun on ChurchFriend
        click Yes
        reach Black
        await Decision
        expect said "Jeremy saw what you did"
        click Yes
        await Church2
        expect data friend1 3
        expect data friend2 2
        expect data ammo 0
        expect lacks friend1
        use photo on ChurchFriend
        expect said "He's dead."
        expect holds photo
    )");
}

TEST_F(Church, TheFlickerNeverDrifts) {
    enter("gravenhold2", "Church2");
    double darkest = 1;
    double brightest = 0;
    // Both limits have to be reached as well as respected over 600 single steps. With a tolerance
    // of 1e-9, a flicker that added up small errors or wandered off would fail.
    for (int tick = 0; tick < 600; ++tick) {
        play("wait 1");
        darkest = std::min(darkest, game().location().ambientLight);
        brightest = std::max(brightest, game().location().ambientLight);
    }
    EXPECT_NEAR(darkest, 0.848, 1e-9);
    EXPECT_NEAR(brightest, 0.9, 1e-9);
}

TEST_F(Shop, TheCartRattlesOnceAPressAndKeepsItsLineUpWhileThePressLasts) {
    enter("gravenhold2", "Shop1");
    const Point cart = on("ShopCart");
    for (const bool slides : {false, true}) {
        restOn({cart});
        // Counted after the pointer has come to rest, so the difference below belongs to this
        // press alone.
        const long rattles = heard("cart_sound");
        slide(slides ? offEverything() : cart, cart, 90);
        EXPECT_EQ(heard("cart_sound"), rattles + 1) << slides;
        EXPECT_EQ(game().mainLabel.text(), "The cart is held in place with a chain...") << slides;
        // After a press of 90 the line still has nearly its full hold time, which means it is
        // renewed for as long as the press lasts. Hence the check before letGo.
        EXPECT_GE(game().mainLabel.time(), Label::DEFAULT_HOLD - 1) << slides;
        letGo();
    }
}

TEST_F(Shop, APressThatSlidesFromTheCartOntoJeremyHasAWordFromHimToo) {
    enter("gravenhold2", "Shop1");
    const Point cart = on("ShopCart");
    const Point jeremy = on("ShopFriend");
    restOn({jeremy, cart});
    const long rattles = heard("cart_sound");
    // The press starts on the cart and ends on Jeremy. Both must answer: one rattle from the cart,
    // and his greeting.
    slide(cart, jeremy, 3);
    letGo();
    EXPECT_EQ(heard("cart_sound"), rattles + 1);
    EXPECT_TRUE(session.said("Hi there. I'm Jeremy."));
}

}  // namespace gh::gravenhold2
