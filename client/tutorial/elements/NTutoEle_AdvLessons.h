#pragma once

#include "client/tutorial/NTutoElementGui.h"

// The lobby lessons of the early adventure (a hero into the troop, an item equipped, a talk on the enhance
// screen, a visit to the adventure school), each of which starts the stage m_StageIdx when its tutorial
// finishes. Every element moves on.
class NTutoEle_AdvLesson : public NTutoElementGui {
    ENG_CLASS(NTutoEle_AdvLesson, NTutoElementGui)
public:
    // Stage started when the tutorial ends.
    int m_StageIdx = 0;

    void OnFinishTutorial() override;
};

// Puts the hero of m_CardGroup into base troop 1 at m_DeckSlot; a hero already in troop 1 skips to the end.
class NTutoEle_AdvDeckIn : public NTutoEle_AdvLesson {
    ENG_CLASS(NTutoEle_AdvDeckIn, NTutoEle_AdvLesson)
public:
    int m_DeckSlot = 0;
    int m_CardGroup = 0;

    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    bool DoNextTutoElement() override;
};

// Equips the first owned item of index m_ItemMaterial on the hero of m_CardGroup; a hero of troop 1 already
// wearing an item of that material skips to the end.
class NTutoEle_AdvItem : public NTutoEle_AdvLesson {
    ENG_CLASS(NTutoEle_AdvItem, NTutoEle_AdvLesson)
public:
    // As an item index when the item is chosen from the inventory, as a material when the hero's equipment
    // is tested.
    int m_ItemMaterial = 0;
    int m_CardGroup = 0;

    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    bool DoNextTutoElement() override;
};

// Element 0 hides the lobby; element 2 hides the enhance screen and ends the tutorial.
class NTutoEle_AdvEnhance : public NTutoEle_AdvLesson {
    ENG_CLASS(NTutoEle_AdvEnhance, NTutoEle_AdvLesson)
public:
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    bool DoNextTutoElement() override;
};

// Element 1 opens the adventure school; element 2 folds the lobby's right-hand menu and ends the tutorial.
class NTutoEle_AdvSchool : public NTutoEle_AdvLesson {
    ENG_CLASS(NTutoEle_AdvSchool, NTutoEle_AdvLesson)
public:
    bool DoNextTutoElement() override;
};

ENG_OPERATIONS(NTutoEle_AdvLesson)
ENG_OPERATIONS(NTutoEle_AdvDeckIn)
ENG_OPERATIONS(NTutoEle_AdvItem)
ENG_OPERATIONS(NTutoEle_AdvEnhance)
ENG_OPERATIONS(NTutoEle_AdvSchool)
