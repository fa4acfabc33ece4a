#pragma once

#include "client/heroes/growth/NSceneGrowthRootGui.h"

#include <memory>
#include <vector>

class NCardInstance;
class NItemInstance;
class NUpdateItemInfo;

// The potential stage's root screen: the material items the player picks from the item slots, whether the
// selected hero's potential can rise now, and the points the presentation counts from. The awakening, the
// price and the hero material picker come with the potential screen's own work.
class NSceneCardPotentialRootGui : public NSceneGrowthRootGui {
    ENG_CLASS(NSceneCardPotentialRootGui, NSceneGrowthRootGui)
public:
    static inline eng::Ref<NSceneCardPotentialRootGui> sm_Instance;

    // The potential can be raised now (the hero has one and it is below its highest level).
    bool m_PotentialPosiible = false;
    // The material item slots, filled first-free in order.
    std::vector<eng::Ref<NUpdateItemInfo>> m_MatItemSlots;
    // The selected hero's potential points and level.
    eng::Ref<eng::GuiLabel> m_lbPotentialPoint;

    void Awake() override;
    void OnDestroy() override;

    // Another material fits the step's maximum.
    bool PossibleAddMat() const;
    void AddMat(const std::shared_ptr<NItemInstance>& item);
    void RemoveMat(const std::shared_ptr<NItemInstance>& item);
    // The material heroes the screen shows (the session's list is the card's to change).
    std::vector<std::shared_ptr<NCardInstance>> m_MatCards;
    void AddMat(const std::shared_ptr<NCardInstance>& hero);
    void RemoveMat(const std::shared_ptr<NCardInstance>& hero);
    // Re-reads the selected hero's potential: the label and m_PotentialPosiible.
    void UpdateHerPotentialGui();
    // The presentation starts: the points before the step.
    void DirectStart();

protected:
    // Items and heroes count alike against the potential step's maximum.
    int MaterialCount() const override;
    int MaxMaterialCount() const override;
};

ENG_OPERATIONS(NSceneCardPotentialRootGui)
