#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "client/heroes/GameSort.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class GuiLabel;
class GuiPopupList;
class GuiToggle;
}  // namespace eng
class NCardInstance;
class NPlayer;

// The guild's pool of sent heroes as a sorted list of hero cards, with its counter against the pool's room
// and its empty message. Its hero cards show each hero's owner while it is open.
class NGuildSendTroopListGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildSendTroopListGui, NAddScrollViewItem)
public:
    using SortType = GameSort::SortType;
    static inline eng::Ref<NGuildSendTroopListGui> sm_Instance;
    // The sort direction, shared by the class; the toggle's value at every redraw.
    static inline bool m_IsLow = false;

    eng::Ref<eng::GuiLabel> m_lbEmptyMessage;
    eng::Ref<eng::GuiLabel> m_Counter;
    eng::Ref<eng::GuiPopupList> m_PopupSort;
    eng::Ref<eng::SceneObject> m_ToggleParent;
    eng::Ref<eng::GuiToggle> m_ToggleHighLow;
    std::vector<std::string> m_CardInvenSortName;
    std::vector<SortType> m_SortTypes;
    SortType m_SelectSort = SortType::None;
    // Units that compare total stats; built once per hero they are asked about (none: the table's values).
    eng::Ref<NPlayer> m_ComparePlayerA;
    eng::Ref<NPlayer> m_ComparePlayerB;
    bool m_ChildCollitionDisable = false;

    const std::string& EmptyMessage() const { return m_EmptyMessage; }
    void SetEmptyMessage(std::string text) { m_EmptyMessage = std::move(text); }

    void Awake() override;
    void OnDestroy() override;

    void SetPoupList(const std::vector<SortType>* array);
    void UpdateGuildSendTroopListGui();
    void UpdateGuildSendTroopListGuiBySession();
    void UpdateGuildSendTroopListGuiByCardSeq(std::uint64_t card_seq);
    void OnToggleHighLow();
    // The row order: the sort type's key, then grade, enhance step, level and table index; with m_IsLow the
    // greater value first. 0 for equal heroes or when either hero or its table row is missing.
    int CardSort(const NCardInstance* c1, const NCardInstance* c2);

    static NGuildSendTroopListGui* AddTo(eng::SceneObject& parent, float x, float y);

private:
    // The total of the sort's stat of the hero, from the unit built from it without a model; none for a
    // sort type without a stat total.
    std::optional<double> TotalStat(std::shared_ptr<const NCardInstance> hero, NPlayer& unit) const;
    std::string m_EmptyMessage;
    // A redraw's stat totals by card seq: each hero's unit is built once per redraw, not once per
    // comparison.
    std::map<std::uint64_t, double> m_StatTotals;
};

ENG_OPERATIONS(NGuildSendTroopListGui, ENG_OP(UpdateGuildSendTroopListGui), ENG_OP(OnToggleHighLow))
