#pragma once

#include <string>
#include <vector>

#include "engine/AssetName.h"
#include "platform/Geometry.h"

namespace gh {

/// Something the player can carry. Its icon glides towards its slot in the bar a few pixels a tick.
struct InventoryItem {
    static constexpr int ICON_SIZE = 20;
    static constexpr int SLOT_SIZE = 16;

    /// Puts the item at `from`, bound for `slot`, and drops it from the pointer.
    void aquire(Point from, Point slot);
    /// One step of the flight; none while the item is on the pointer.
    void control();
    bool isBusy() const { return position != target; }
    /// Whether the point is strictly inside the slot that the item sits in or flies to.
    bool slotHolds(PointF point) const { return boxHolds(target, point); }
    bool iconHolds(PointF point) const { return boxHolds(position, point); }

    std::string name;   ///< The id by which the story knows the item.
    std::string label;  ///< Shown while the pointer rests on it.
    PictureName bitmapData;
    SoundName pickSound;
    Point position;
    Point target;
    int normalInventoryX = 0;
    int shiftX = 0;  ///< How far a crowded bar has spread under the pointer.
    bool selected = false;

private:
    static bool boxHolds(Point corner, PointF point);
};

/// How a module's bar gives out its slots. Item 0 is always the options, at the right end.
struct SlotRule {
    int optionsX = 224;
    int optionsStartSlot = 14;
    std::string_view leftItem;  ///< Item 1 is pinned to the left end if it has this id, or if this is empty.
    int pinnedItems = 2;        ///< These neither squeeze nor spread.
    int squeezedFrom = 14;      ///< The item count at which slots start to overlap...
    int roomFor = 13;           ///< ...by `squeezePerItem` for each item beyond this many.
    double squeezePerItem = 0.05;
};

/// The bar of held items along the top of the scene. It refers to items that the game owns.
class Inventory {
public:
    static constexpr int HEIGHT = 16;

    explicit Inventory(SlotRule rule) : _rule(rule) {}

    /// The item flies in from the given scene point.
    void addItem(InventoryItem& item, Point from);
    bool removeItem(std::string_view name);
    InventoryItem* find(std::string_view name) const;
    /// Squeezes the bar to its item count and sends every item to its slot.
    void arrangeItems();

    void show();
    /// Slides the bar away once nothing has moved for a while; call it every tick that the pointer is elsewhere.
    void hide();
    /// Opens a crowded bar round the pointer.
    void spread(PointF pointer);

    bool hidden() const { return _y != 0; }

    std::vector<InventoryItem*> items;

private:
    void changeCompression();
    int slotX(std::size_t index) const;

    SlotRule _rule;
    int _y = 0;
    double _compression = 0.6;
    int _hideDelay = 20;
};

}  // namespace gh
