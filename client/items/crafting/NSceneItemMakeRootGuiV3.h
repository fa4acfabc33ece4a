#pragma once

#include "client/data/NItemGroup.h"
#include "client/gui/NGuiBase.h"
#include "client/net/wire/NetRewardData.h"
#include "client/net/wire/NetUseMaterial.h"

#include <memory>
#include <set>
#include <vector>

struct NItemCombineData;

// The make screen: the recipe list with its makeable categories, the chosen recipe and materials, and the
// make request. One make is in flight at a time: SendDirty is cleared when a make goes out and set again by
// the failed reply (a good reply ends in the make presentation, which lets the player choose again).
class NSceneItemMakeRootGuiV3 : public NGuiBase {
    ENG_CLASS(NSceneItemMakeRootGuiV3, NGuiBase)
public:
    static inline eng::Ref<NSceneItemMakeRootGuiV3> sm_Instance;

    // True while the next make may be sent.
    bool SendDirty = true;
    // The materials last chosen for the selected recipe, as the make request sends them.
    std::vector<NetUseMaterial> m_NetUseMaterials;
    // The active recipes in list order (by sort index), as the last sort left them.
    std::vector<std::shared_ptr<const NItemCombineData>> m_CombineDataList;
    // The recipe tabs that hold a makeable recipe.
    std::set<NItemGroup> m_PossibleCategories;
    // The rewards the running make presentation shows; empty when none runs.
    std::vector<NetRewardData> m_DirectRewards;

    void Awake() override;
    void OnDestroy() override;

    virtual void ClearNetUserMat();
    // Marks the recipe tabs that hold a recipe the owned items can make now.
    virtual void UpdatePossibleCombineCategory();
    // Sorts the active recipes again and selects one (the inventory's choice while it is listed, else the
    // first). A dirty item inventory is fetched again first; its answer sorts again.
    virtual void UpdateCombineDataSort(bool refresh);
    // Picks the materials of the selected recipe again from what is owned now.
    virtual void RefreshLastCombineData();
    // Starts the make presentation with what the make produced.
    virtual void OnStart_Direct(const std::vector<NetRewardData>& rewards);

    // The make button: needs SendDirty, a selected recipe and materials, and the gold of the make count
    // (the balance check's box shows a shortage); then sends one make.
    void SendItemCombine();
};

ENG_OPERATIONS(NSceneItemMakeRootGuiV3, ENG_OP(SendItemCombine))
