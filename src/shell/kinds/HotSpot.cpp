/*
 * Sorts the calls that reach a spot into hovering and use, and gives the derived kinds their own
 * `use`: a remark speaks, a way changes the location, a pick-up fills the bar. Those three pass no
 * effect to the base, since only the base `use` runs it.
 */
#include "shell/kinds/HotSpot.h"

namespace gh {

HotSpot::HotSpot(Location& location, Setup setup)
    : GameElement(location, std::move(setup.name)),
      _caption(std::move(setup.caption)),
      _captionHold(setup.captionHold),
      _when(std::move(setup.when)),
      _effect(std::move(setup.effect)) {
    setHitMap(setup.hitMap);
    active = true;
    autoAction = setup.onPress || setup.pressing != Pressing::EveryTick || !_caption.empty();
    pressing = setup.pressing;
}

void HotSpot::action(Point at, bool press) {
    // Without `autoAction` a call is itself the click, whatever `press` says. With it, a call
    // without a press is mere hovering.
    if (press || !autoAction) {
        use(at);
    } else {
        hover();
    }
}

void HotSpot::update() {
    if (_when) active = _when();
}

void HotSpot::showCaption(std::string_view caption) {
    if (!caption.empty()) gameReference.showCaption(*this, caption, _captionHold);
}

Remark::Remark(Location& location, Setup setup)
    : HotSpot(location, {.name = setup.name, .hitMap = setup.hitMap, .caption = setup.caption, .when = setup.when}),
      _text(std::move(setup.text)),
      _hold(setup.hold) {}

void Remark::use(Point /*at*/) {
    say(_text, _hold);
    disableLabel();
}

Way::Way(Location& location, Setup setup)
    : HotSpot(location, {.name = setup.name, .hitMap = setup.hitMap, .caption = setup.caption, .when = setup.when}),
      _way(std::move(setup)) {}

void Way::use(Point /*at*/) {
    // A reason ends the attempt here, before `onLeave` can change anything. It is only a view, so
    // its text must outlive the call that returned it.
    if (const std::string_view reason = _way.refusal ? _way.refusal() : ""; !reason.empty()) {
        say(reason);
        return;
    }
    if (_way.onLeave) _way.onLeave();
    gameReference.setNextLocation(_way.target, _way.pace);
    if (_way.walkSound != 0) gameReference.playWalkSound(_way.walkSound);
}

// The base gets copies because it is built before `_thing` takes over the whole setup. `when` is
// not passed on, as `update` here weighs it together with `taken` and `visible`.
PickUp::PickUp(Location& location, Setup setup)
    : HotSpot(location,
              {.name = setup.name, .hitMap = setup.hitMap, .caption = setup.caption, .captionHold = setup.captionHold}),
      _thing(std::move(setup)) {
    if (_thing.sheet) setSheet(_thing.sheet, {{"present", 0, 0, _thing.frameTime}, {"taken", 1, 1, _thing.frameTime}});
}

void PickUp::update() {
    const bool present = !_thing.taken.in(gameReference.gameData()) && (!_thing.visible || _thing.visible());
    show(present ? "present" : "taken");
    active = present && (!_thing.when || _thing.when());
}

void PickUp::use(Point at) {
    // The flag must be set before the updates below, which read it to show the empty place and
    // make the spot inactive.
    _thing.taken.in(gameReference.gameData()) = true;
    give(_thing.from.value_or(at));
    gameReference.play(_thing.sound);
    say(_thing.text);
    if (_thing.updatesRoom) {
        locationReference.updateElements();
    } else {
        update();
    }
}

}  // namespace gh
