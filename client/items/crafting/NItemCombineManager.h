#pragma once

#include "client/app/NManagerBase.h"

// The crafting scene's manager. It holds the make recipe keys of the charms, which have no item of their own
// to key a recipe by.
class NItemCombineManager : public NManagerBase {
    ENG_CLASS(NItemCombineManager, NManagerBase)
public:
    static constexpr int COMBINE_CHARM_INDEX_4 = 5697;
    static constexpr int COMBINE_CHARM_INDEX_5 = 5698;
    static constexpr int COMBINE_CHARM_INDEX_6 = 5699;

    static inline eng::Ref<NItemCombineManager> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Goes to the item enhance screen for the item the session selected.
    virtual void ChangeToItemEnhance();
    // The make recipe key of a charm of that grade; 0 for grades that have none.
    static int CharmCombineIndex(int grade);
};

ENG_OPERATIONS(NItemCombineManager, ENG_OP(ChangeToItemEnhance))
