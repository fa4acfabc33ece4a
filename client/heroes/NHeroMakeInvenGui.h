#pragma once

#include "client/gui/NAddScrollViewItem.h"

#include <vector>

class NUpdateCardInstInfo;

// A list of hero cards made from table rows alone, with one card selected.
class NHeroMakeInvenGui : public NAddScrollViewItem {
    ENG_CLASS(NHeroMakeInvenGui, NAddScrollViewItem)
public:
    static inline eng::Ref<NHeroMakeInvenGui> sm_Instance;

    eng::Ref<NUpdateCardInstInfo> m_SelectCard;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_HeroCard;
    // Index of the selected card in m_HeroCard; -1 until one is selected.
    int m_SelectIdx = -1;

    void Awake() override;
    void OnDestroy() override;

    // Adds a card for the hero table row; a missing row adds nothing.
    void SetCardInfo(int cardIdx);
    // Selects one card of the list and no other.
    void SetSelectCard(NUpdateCardInstInfo* data);
};

ENG_OPERATIONS(NHeroMakeInvenGui)
