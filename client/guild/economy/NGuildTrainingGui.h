#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/NTroopDic.h"

// The guild training screen: the heroes in the guild's training slots, and the picker of the heroes that
// may go into one (neither training nor sent to the guild).
class NGuildTrainingGui : public NGuiBase {
    ENG_CLASS(NGuildTrainingGui, NGuiBase)
public:
    static inline eng::Ref<NGuildTrainingGui> sm_Instance;

    // One entry per training record of the guild, in its order; empty where the hero is not held.
    NTroopDic::CardList m_SlotCards;
    NTroopDic::CardList m_PickCards;

    void Awake() override;
    void OnDestroy() override;

    // Builds the slots and the picker again from the guild model and the player's collection.
    void UpdateGuildTrainingGui();
};

ENG_OPERATIONS(NGuildTrainingGui)
