#pragma once

#include "client/items/screens/NItemSelectionGui.h"

#include <cstdint>
#include <vector>

class NUpdateItemInfo;
namespace eng {
class GuiLabel;
}

// The item screen's decomposition panel: the items picked to dismantle, sent in batches of
// ItemDecompositionCount after the choice of gold or ruby; each batch's reply takes its items out of the
// selection and starts the next one.
class NItemDecompositionGui : public NItemSelectionGui {
    ENG_CLASS(NItemDecompositionGui, NItemSelectionGui)
public:
    static inline eng::Ref<NItemDecompositionGui> sm_Instance;

    eng::Ref<eng::GuiLabel> m_item_count;

    void Awake() override;
    void OnDestroy() override;

    // Adds the slot's item when it can be decomposed and has no period (true when it is, or already was,
    // selected); otherwise false with a notice saying why (none during a selection by grade).
    bool AddDecompositionItemInfo(NUpdateItemInfo* itemInfo, bool bItemGradeSelect);
    void RemoveDecompositionItemInfo(NUpdateItemInfo* itemInfo);
    void RemoveDecompositionItemInfo(std::uint64_t seq);
    void UpdateCount();
    void OnSelectionChanged() override { UpdateCount(); }
    // Opens the choice of gold or ruby for the selection; an empty one is refused.
    void OnClick_StartItemDecomposition();
    // Sends the next batch: the wait message, a second, then at most ItemDecompositionCount seqs.
    eng::Task StartDecompositionCo(bool bRuby);
    // Starts StartDecompositionCo on this panel.
    void StartDecomposition(bool bRuby);
};

ENG_OPERATIONS(NItemDecompositionGui, ENG_OP(OnClick_StartItemDecomposition))
