/*
 * Lays out the bar of held items and moves their icons. Adding, removing, showing and hiding set
 * targets through aquire(), and control() then brings the positions there step by step. The item
 * count gives a compression factor that sets how far apart the slots are. spread() writes a
 * sideways shift that control() adds to the target.
 */
#include "engine/Inventory.h"

#include <algorithm>
#include <cstdlib>

namespace gh {
namespace {

constexpr int SLOT = InventoryItem::SLOT_SIZE;
constexpr int HIDE_DELAY_AFTER_ADDING = 30;
constexpr double TIGHTEST = 0.1;
constexpr int SPREAD_ROWS = 20;

}  // namespace

bool InventoryItem::boxHolds(Point corner, PointF point) {
    return point.x > corner.x && point.x < corner.x + SLOT && point.y > corner.y && point.y < corner.y + SLOT;
}

void InventoryItem::aquire(Point from, Point slot) {
    position = from;
    target = slot;
    normalInventoryX = slot.x;
    selected = false;
}

void InventoryItem::control() {
    if (selected) return;
    target.x = normalInventoryX + shiftX;
    const int dx = std::abs(target.x - position.x);
    const int dy = std::abs(target.y - position.y);
    const int step = position.y <= 0 || target.y < 0 ? 2 : 6;

    // The shorter axis moves by one step and the longer keeps pace, so that both arrive together.
    Point move{dx > step ? step : 0, dy > step ? step : 0};
    // For 60 by 30 pixels and a step of 6, x moves 6 * 60 / 30 = 12 while y moves 6. Testing the
    // shorter axis also keeps the divisor above zero.
    if (dx > dy && dy > step) move.x = step * dx / dy;
    if (dx < dy && dx > step) move.y = step * dy / dx;
    position.x += position.x < target.x ? move.x : -move.x;
    position.y += position.y < target.y ? move.y : -move.y;

    // Closes the rest, as an axis within one step gets no move above; otherwise the item would
    // stay busy and hide() would keep waiting.
    if (std::abs(target.x - position.x) <= step + 1) position.x = target.x;
    if (std::abs(target.y - position.y) <= step + 1) position.y = target.y;
}

void Inventory::addItem(InventoryItem& item, Point from) {
    show();
    _hideDelay = HIDE_DELAY_AFTER_ADDING;
    items.push_back(&item);
    changeCompression();
    const auto squeezed = [this](int slots) { return static_cast<int>(slots * SLOT * _compression); };
    if (item.name == "options") {
        item.aquire({squeezed(_rule.optionsStartSlot), _y}, {SCENE_SIZE.width - SLOT, _y});
    } else {
        // Less two, for the options in item 0 and because the new item is already counted: the
        // third item goes to slot 1.
        item.aquire(from, {squeezed(static_cast<int>(items.size()) - 2), _y});
    }
}

bool Inventory::removeItem(std::string_view name) {
    const auto found = std::ranges::find(items, name, &InventoryItem::name);
    if (found == items.end()) return false;
    items.erase(found);
    arrangeItems();
    return true;
}

InventoryItem* Inventory::find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &InventoryItem::name);
    return found == items.end() ? nullptr : *found;
}

void Inventory::changeCompression() {
    const int count = static_cast<int>(items.size());
    // By the default rule 15 items give 1 - 0.05 * 2 = 0.9, and from 31 on the floor of 0.1 holds.
    _compression =
        count < _rule.squeezedFrom ? 1 : std::max(TIGHTEST, 1 - _rule.squeezePerItem * (count - _rule.roomFor));
}

int Inventory::slotX(std::size_t index) const {
    const int place = static_cast<int>(index);
    if (place == 0) return _rule.optionsX;
    if (place < _rule.pinnedItems) return (place - 1) * SLOT;
    // Squeezing counts from the left end, or from behind the pinned items where there are several of them.
    const int unsqueezed = _rule.pinnedItems > 2 ? _rule.pinnedItems - 1 : 0;
    // With 4 pinned items, item 4 starts at 3 * 16 = 48, right behind them, whatever the
    // compression.
    return static_cast<int>((place - 1 - unsqueezed) * SLOT * _compression + unsqueezed * SLOT);
}

void Inventory::arrangeItems() {
    changeCompression();
    for (std::size_t i = 0; i < items.size(); ++i) {
        InventoryItem& item = *items[i];
        if (i == 1 && !_rule.leftItem.empty() && item.name != _rule.leftItem) continue;
        // aquire() also clears `selected`, so rearranging takes a held item off the pointer.
        item.aquire(item.position, {slotX(i), _y});
    }
}

void Inventory::show() {
    if (!hidden()) return;
    _y = 0;
    arrangeItems();
}

void Inventory::hide() {
    if (hidden() || std::ranges::any_of(items, &InventoryItem::isBusy)) return;
    if (_hideDelay == 0) {
        // The bar counts as hidden from here on, though the icons still have to glide out of
        // sight.
        _y = -HEIGHT;
    } else {
        --_hideDelay;
    }
    arrangeItems();
}

void Inventory::spread(PointF pointer) {
    const double pitch = SLOT * _compression;
    const int lead = (pitch < 10 ? 1 : 0) + (pitch < 14.5 ? 1 : 0);
    for (int i = 0; i < std::ssize(items); ++i) {
        int& shift = items[i]->shiftX;
        const double left = pitch / 2 + (i - 1 + lead) * pitch;
        // With 15 items under the default rule the pitch is 14.4 and lead is 1, so item 3 answers
        // from 50.4 to 64.8. A pointer at 55 shifts it by 8, the items after it by 16 and those
        // before it not at all.
        const double right = pitch / 2 + (i + lead) * pitch;
        if (_compression == 1 || pointer.y > SPREAD_ROWS || i < _rule.pinnedItems || pointer.x >= right) {
            shift = 0;
        } else if (pointer.x > left) {
            shift = SLOT / 2;
        } else {
            shift = i == _rule.pinnedItems && _rule.pinnedItems > 2 ? 0 : SLOT;
        }
    }
}

}  // namespace gh
