#pragma once

#include "client/gui/NGuiBase.h"

// The crafting screen's root. Its lists come with the crafting screens; so far it is the screen that
// the item list reply refreshes.
class NSceneItemMakeRootGuiV3 : public NGuiBase {
    ENG_CLASS(NSceneItemMakeRootGuiV3, NGuiBase)
public:
    static inline eng::Ref<NSceneItemMakeRootGuiV3> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Refreshes the marks of the categories with craftable items.
    virtual void UpdatePossibleCombineCategory();
    // Sorts the craftable list again.
    virtual void UpdateCombineDataSort(bool refresh);
};

ENG_OPERATIONS(NSceneItemMakeRootGuiV3)
