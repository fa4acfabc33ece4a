#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class NItemInstance;
class NUpdateItemInfo;
namespace eng {
class GuiButton;
class GuiGrid;
class GuiLabel;
}  // namespace eng

// The item inventory grid: one slot per held item of the current filter (0 all, 1 to 6 the six equipment
// types), the count against the capacity, and the extension bought with ruby.
class NPanelItemInvenGui : public NGuiBase {
    ENG_CLASS(NPanelItemInvenGui, NGuiBase)
public:
    static inline eng::Ref<NPanelItemInvenGui> sm_Instance;

    // The slots live under the grid's object; without a template a slot is a bare item slot.
    eng::Ref<eng::GuiGrid> m_Grid;
    std::optional<NObjectTemplate> m_ItemSlotPrefab;
    eng::Ref<eng::GuiLabel> m_lbItemCount;
    eng::Ref<eng::GuiLabel> m_lbItemMax;
    eng::Ref<eng::GuiButton> m_BtnExtend;

    void Awake() override;
    void OnDestroy() override;

    std::uint8_t SelectFilterType() const { return m_SelectFilterType; }
    // Shows the items of that filter; a filter above 6 shows everything.
    void OpenItemInven(std::uint8_t filter);
    // A dirty inventory is fetched again (its answer redraws the grid); otherwise the grid is redrawn.
    virtual void UpdateItemInven();
    // Rebuilds the slots from the inventory with the current filter, in the inventory's order.
    virtual void UpdateItemInvenGuiBySession();
    // Every slot showing an item of that seq takes the new instance, which redraws it.
    void UpdateItemInfo(const std::shared_ptr<NItemInstance>& item);
    // Takes the slot of that item's guid off the grid, repositions it and recounts; nothing for none.
    void RemoveItemInstToGrid(const std::shared_ptr<NItemInstance>& item);
    // Adds and removes one slot each when given, then redraws every slot.
    eng::Task ReflashItemInvenGuiCo(std::shared_ptr<NItemInstance> added,
                                    std::shared_ptr<NItemInstance> removed);
    // The slot showing that guid, or null.
    NUpdateItemInfo* FindItemInfo(std::string_view guid) const;
    // The active slots in grid order.
    std::vector<NUpdateItemInfo*> Slots() const;
    // The inventory's entry count and "/{0}" with the capacity; the extension only below the largest one.
    void UpdateItemCounter();
    // Asks the ruby price of ten more places; the answer extends.
    void OnClick_TryExtend();
    void TryExtend();

private:
    bool Shows(const NItemInstance& item) const;
    NUpdateItemInfo* AddSlot(const std::shared_ptr<NItemInstance>& item);
    void Reposition();

    std::uint8_t m_SelectFilterType = 0;
};

ENG_OPERATIONS(NPanelItemInvenGui, ENG_OP(OnClick_TryExtend), ENG_OP(TryExtend))
