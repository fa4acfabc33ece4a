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

    // ---- The training slots a hero card tap fills (needed by the card taps) ----
    // The slots the guild has open; those past the held training records are empty.
    int m_OpenSlotCount = 0;
    eng::Ref<eng::SceneObject> m_HeroDeckInvenGuiObj;
    bool IsSetTrainning(const NCardInstance& hero) const;
    // The first empty slot, or -1.
    int GetEmptyTrainingSlot() const;
    // Puts the hero into the first empty slot; false when there is none.
    bool SetTrainning(const std::shared_ptr<NCardInstance>& hero);
};

ENG_OPERATIONS(NGuildTrainingGui)
