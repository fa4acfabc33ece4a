#pragma once

#include "client/gui/NGuiBase.h"
#include "client/wire/NetRewardData.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>
#include <vector>

namespace eng {
class SceneObject;
}

// The result of an item decomposition: what the batches brought, one slot per kind, the counts of one item
// added together across batches.
class NItemDecompositionReusltGui : public NGuiBase {
    ENG_CLASS(NItemDecompositionReusltGui, NGuiBase)
public:
    static inline eng::Ref<NItemDecompositionReusltGui> sm_Instance;

    // The slots live under this object; new ones come from the reward slot template (a bare slot without
    // one; a copy without a slot is dropped).
    eng::Ref<eng::SceneObject> m_grid;
    std::optional<NObjectTemplate> m_objReward;

    void Awake() override;
    void OnDestroy() override;

    // Merges the rewards into the shown ones and redraws the slots.
    void addReward(const std::vector<NetRewardData>& rewards);
    const std::vector<NetRewardData>& Rewards() const { return m_Rewards; }
    // Closes the result once the batches are over: no panel, an empty selection, or a chain that a failed
    // batch stopped. While batches are still going out it does nothing.
    void OnClick_CloseDecompos();

    // Opens a new result dialog on the dialog stack; null when it cannot be made.
    static NItemDecompositionReusltGui* Push();
    static void RegisterTemplate();

private:
    void RedrawSlots();

    std::vector<NetRewardData> m_Rewards;
};

ENG_OPERATIONS(NItemDecompositionReusltGui, ENG_OP(OnClick_CloseDecompos))
