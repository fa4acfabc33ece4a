#pragma once

#include "engine/core/Component.h"

// Takes the player's answers to the inventory's charm questions: the yes/no boxes call these operations by
// name, and each hands the answer to the inventory. One lives on a persistent object while a question may
// be asked.
class NItemInvenCharmAnswer : public eng::Component {
    ENG_CLASS(NItemInvenCharmAnswer, eng::Component)
public:
    // The answering component, made on first use.
    static NItemInvenCharmAnswer& Get();

    void AskEquipCharm();
    void SendEquipCharm();
    void CancleEquipCharm();

private:
    static inline eng::Ref<NItemInvenCharmAnswer> sm_Instance;
};

ENG_OPERATIONS(NItemInvenCharmAnswer, ENG_OP(AskEquipCharm), ENG_OP(SendEquipCharm), ENG_OP(CancleEquipCharm))
