#pragma once

#include "client/items/screens/NItemSelectionGui.h"

#include <cstdint>
#include <vector>

class NUpdateItemInfo;
namespace eng {
class GuiLabel;
}

// The item screen's bulk-sell panel: the items picked to sell whole, with their total price, sent in batches
// of ItemSellCount; each batch's reply takes its items out of the selection and starts the next one.
class NItemSellInfoGui : public NItemSelectionGui {
    ENG_CLASS(NItemSellInfoGui, NItemSelectionGui)
public:
    static inline eng::Ref<NItemSellInfoGui> sm_Instance;

    eng::Ref<eng::GuiLabel> m_lbSellCount;
    // The slot whose addition waits for the gold-cap question's answer.
    eng::Ref<NUpdateItemInfo> m_AddSelItemInfo;
    eng::Ref<eng::GuiLabel> m_lbTotalPrice;

    void Awake() override;
    void OnDestroy() override;

    // Adds the slot's item (true when it is, or already was, selected). False without an item, or, for a
    // single pick, when selling it too would take the gold past its cap: then the cap warning opens. A
    // batch by grade asks the cap question once for the whole batch instead.
    bool AddSellItemInfo(NUpdateItemInfo* itemInfo, bool bSaleByBulk);
    // The gold-cap question's yes: the slot it was asked for joins the selection, marked.
    void OnAddSelItemInfo();
    // Drops the item from the selection, clears its slot's mark and recounts.
    void RemoveSellItemInfo(NUpdateItemInfo* itemInfo);
    void RemoveSellItemInfo(std::uint64_t seq);
    void RemoveAllSellItemInfo() { UnSelectedItemListAll(); }
    // The gold the held items of the selection bring.
    std::int64_t TotalSellPrice() const;
    void UpdateCount();
    void OnSelectionChanged() override { UpdateCount(); }
    // Asks before selling the selection; an empty one is refused.
    void OnClick_StartItemSell();
    // Sends the next batch: the wait message, a second, then at most ItemSellCount seqs.
    void StartItemSell();
};

ENG_OPERATIONS(NItemSellInfoGui, ENG_OP(OnClick_StartItemSell), ENG_OP(StartItemSell),
               ENG_OP(RemoveAllSellItemInfo), ENG_OP(OnAddSelItemInfo))
