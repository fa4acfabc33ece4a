#pragma once

#include "client/tutorial/NTutoElementGui.h"

class NHeroTroopInGui;
class NUpdateCardInstInfo;

// The hero screen lessons: a hero into base troop 1, and a hero enhancement. Each skips to its end when the
// player has done the task already, so a repeated tutorial only shows its closing talk and clear.
class NTutoEle_DeckIn20 : public NTutoElementGui {
    ENG_CLASS(NTutoEle_DeckIn20, NTutoElementGui)
public:
    int m_DeckSlot = 0;
    int m_CardGroup = 0;
    eng::Ref<NHeroTroopInGui> m_HeroTroopInGui;
    eng::Ref<NUpdateCardInstInfo> m_CardInstInfo;

    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    void OnFinishTutorial() override;
    bool DoNextTutoElement() override;
};

class NTutoEle_Enhance25 : public NTutoElementGui {
    ENG_CLASS(NTutoEle_Enhance25, NTutoElementGui)
public:
    // The done test's jump target: the closing element.
    static constexpr int kLastElement = 6;

    // Tried as a card index first, then as a card group.
    int m_CardGroup = 0;
    eng::Ref<NUpdateCardInstInfo> m_CardInstInfo;

    void Update() override;
    void OnFinishTutorial() override;
    bool DoNextTutoElement() override;
};

ENG_OPERATIONS(NTutoEle_DeckIn20)
ENG_OPERATIONS(NTutoEle_Enhance25)
