// The travel map, on which every trip is paid for in daylight.

#include "gravenhold2/kinds/Place.h"

namespace gh::gravenhold2 {
namespace {

/// A place to travel to. While the player stands here, its sheet shows the way to the place under the pointer.
class Destination : public Own<> {
public:
    struct Setup {
        std::string name;
        MapPoint point;
        PictureName routes;
        HitMapName hitMap;
        std::string_view entry;
        std::string_view title;
        Flag discovered;  ///< None for a place that is known from the start.
        Pace pace = Pace::Fast;
        walk::Sound footsteps = walk::Gravel;
    };

    // The base class takes a copy of the name before setup is moved from, so the body must read
    // _setup.
    Destination(Location& location, Setup setup) : Own<>(location, setup.name), _setup(std::move(setup)) {
        // The routes are in the order of the map points.
        setSheet(_setup.routes, {{"base", 0, 0, 2},
                                 {"shop", 1, 1, 2},
                                 {"gas", 2, 2, 2},
                                 {"church", 3, 3, 2},
                                 {"crash", 4, 4, 1},
                                 {"blank", 5, 5, 2}});
        setHitMap(_setup.hitMap);
        active = autoAction = true;
    }

    // mapHover is set first because updateElements() makes the place where the player stands
    // redraw its route from it. A press on the current place goes straight back in and costs no
    // time, while a press on another place is a trip that travel() charges for.
    void action(Point /*at*/, bool press) override {
        data().mapHover = _setup.point;
        if (!press) {
            say(caption());
            locationReference.updateElements();
        } else if (isHere()) {
            depart(Pace::Fast);
        } else {
            travel();
        }
    }

    // With the player at the base and the pointer on the church, the base's element draws the
    // route: goal is the church, so it shows the fourth sequence, and the other destinations show
    // blank. A mapHover of None falls back on the place's own sequence. The map point serves as an
    // index, so its values and the list given to setSheet() must keep the same order.
    void update() override {
        if (!isHere()) return show("blank");
        const MapPoint goal = data().mapHover == MapPoint::None ? _setup.point : data().mapHover;
        show(framesSet->sequences.at(static_cast<std::size_t>(goal)).name);
    }

private:
    bool isHere() const { return data().currentMapLocation == _setup.point; }

    // A place without a flag counts as known; one whose flag is still unset hides its title but
    // quotes the time all the same. travel() passes the same travelTime() to the clock, so the
    // caption and the price agree.
    std::string caption() const {
        if (isHere()) return "Go back...";
        const bool known = !_setup.discovered || _setup.discovered.in(data());
        return "Travel to " + std::string(known ? _setup.title : "unknown location") + " (" +
               std::to_string(travelTime(data(), _setup.point)) + " minutes)";
    }

    void travel() {
        // If the sun sets on the way, even on the way home, it finds the player out in the open.
        data().returnLocation = locationReference.name();
        // A result of 0 stops the trip: the map location stays as it was, and depart() neither
        // changes the screen nor saves.
        if (game.passTime(travelTime(data(), _setup.point)) == 0) return;
        data().currentMapLocation = _setup.point;
        depart(_setup.pace);
    }

    // savedLocation has to be set before save(), or the save would name an earlier screen. For the
    // same reason travel() changes currentMapLocation before it calls this. The screen is stored
    // by index, not by name.
    void depart(Pace pace) {
        game.setNextLocation(_setup.entry, pace);
        data().savedLocation = game.indexOf(_setup.entry);
        game.save();
        game.playWalkSound(data().gotCar ? walk::CarDrive : _setup.footsteps);
    }

    Setup _setup;
};

/// A question mark until the site has been visited, and then a sketch of it.
class SiteIcon : public Own<> {
public:
    SiteIcon(Location& location, std::string iconName, PictureName sheet, Flag discovered)
        : Own<>(location, std::move(iconName)), _discovered(discovered) {
        setSheet(sheet, {{"undiscovered", 0, 0, 2}, {"discovered", 1, 1, 2}});
    }

    void update() override { show(_discovered.in(data()) ? "discovered" : "undiscovered"); }

private:
    Flag _discovered;
};

class Map : public Place {
public:
    explicit Map(Game& episode)
        : Place(episode,
                {.name = "Map", .picture = "map"_pic, .lightType = 1, .ambientLight = 0.9, .inventoryEnabled = false}) {
        // No flag is given, so the caption names the base from the start.
        add<Destination>({.name = "MapBase",
                          .point = MapPoint::Base,
                          .routes = "base_travel"_pic,
                          .hitMap = "base_HM"_hit,
                          .entry = "Outside2",
                          .title = "base",
                          .footsteps = walk::Dirt});
        // Fields left out keep the defaults of Setup: the shop asks for a slow pace but is still
        // reached over gravel.
        add<Destination>({.name = "MapShop",
                          .point = MapPoint::Shop,
                          .routes = "shop_travel"_pic,
                          .hitMap = "shop_HM"_hit,
                          .entry = "Shop1",
                          .title = "shop",
                          .discovered = &GameData::discoveredShop,
                          .pace = Pace::Slow});
        add<Destination>({.name = "MapGas",
                          .point = MapPoint::GasStation,
                          .routes = "gas_travel"_pic,
                          .hitMap = "gasstation_HM"_hit,
                          .entry = "Gasstation1",
                          .title = "the gas station",
                          .discovered = &GameData::discoveredGas});
        add<Destination>({.name = "MapChurch",
                          .point = MapPoint::Church,
                          .routes = "church_travel"_pic,
                          .hitMap = "church_SM"_hit,
                          .entry = "Church1",
                          .title = "the church",
                          .discovered = &GameData::discoveredChurch});
        add<Destination>({.name = "MapCrash",
                          .point = MapPoint::CrashSite,
                          .routes = "crash_travel"_pic,
                          .hitMap = "crashsite_HM"_hit,
                          .entry = "Crashsite",
                          .title = "the crash site",
                          .discovered = &GameData::discoveredCrash,
                          .pace = Pace::Slow,
                          .footsteps = walk::Dirt});
        // Each icon shares its flag with the destination of the same site, so the sketch and the
        // title in the caption appear together.
        add<SiteIcon>("MapShopIcon", "map/shop"_pic, &GameData::discoveredShop);
        add<SiteIcon>("MapGasIcon", "map/gasstation"_pic, &GameData::discoveredGas);
        add<SiteIcon>("MapChurchIcon", "map/church"_pic, &GameData::discoveredChurch);
        add<SiteIcon>("MapCrashIcon", "map/crashsite"_pic, &GameData::discoveredCrash);
    }

private:
    // Place::init() calls this before updateElements(), so update() does not see a goal left over
    // from the last visit. With None, the place where the player stands shows its own sequence.
    void arrive() override {
        Place::arrive();
        data().mapHover = MapPoint::None;  // no route is pencilled in until the pointer asks for one
    }
};

}  // namespace

LocationPtr makeMap(Game& game) {
    return std::make_unique<Map>(game);
}

}  // namespace gh::gravenhold2
