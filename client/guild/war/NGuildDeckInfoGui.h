#pragma once

#include "client/model/NTroopDic.h"
#include "engine/core/Component.h"

#include <vector>

// One gate deck laid out by its formation: one camp object per formation, each holding its slots' cards.
class NGuildDeckInfoGui : public eng::Component {
    ENG_CLASS(NGuildDeckInfoGui, eng::Component)
public:
    std::vector<eng::Ref<eng::SceneObject>> m_Camps;

    // Shows the camp of camp_idx; its j-th card shows the hero standing in gate-deck slot j + 1, or none.
    void UpdateGui(int camp_idx, const NTroopDic::CardList& insts);
};

ENG_OPERATIONS(NGuildDeckInfoGui)
