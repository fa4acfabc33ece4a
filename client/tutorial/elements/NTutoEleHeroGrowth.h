#pragma once

#include "client/tutorial/NTutoElementGui.h"

#include <memory>

class NCardInstance;
class NItemInstance;
class NSkillInvenGui;
class NUpdateCardInstInfo;
class NUpdateItemInfo;

// The hero growth elements: from the hero list through the hero's details to a growth screen, and the item
// inventory's detail of a devil crystal. Each frame keeps the next pointer on the control to touch and jumps
// ahead when the player got there by hand; the element's next performs the touch.
class NTutoEle_ToDevil : public NTutoElementGui {
    ENG_CLASS(NTutoEle_ToDevil, NTutoElementGui)
public:
    eng::Ref<NUpdateCardInstInfo> m_CardInstInfo;
    std::shared_ptr<NCardInstance> m_AttCardInst;

    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    void OnFinishTutorial() override;
    bool DoNextTutoElement() override;

protected:
    // The detail tab this road opens and the control touched at element 3.
    virtual int DetailTab() const { return 2; }
    virtual bool TouchGrowthButton();
    virtual void MoveToGrowthButton();
    // Element 0's candidate widget of the hero list.
    virtual NUpdateCardInstInfo* CandidateCard() const;
    // Element 0's frame: pick the hero, scroll the list to it, point at it, follow an opened detail.
    virtual void UpdatePick();
    bool TouchCard();
};

class NTutoEle_ToEnhance25 : public NTutoEle_ToDevil {
    ENG_CLASS(NTutoEle_ToEnhance25, NTutoEle_ToDevil)
public:
    int m_CardGroup = 0;

    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;

protected:
    int DetailTab() const override { return 0; }
    bool TouchGrowthButton() override;
    void MoveToGrowthButton() override;
    void UpdatePick() override;
};

class NTutoEle_ToSkillEnhance : public NTutoEle_ToDevil {
    ENG_CLASS(NTutoEle_ToSkillEnhance, NTutoEle_ToDevil)
public:
    // The pick passes over these card groups.
    static constexpr int kSkipGroupFirst = 9001;
    static constexpr int kSkipGroupLast = 9071;

    std::shared_ptr<NItemInstance> m_SkillEnhanceItemInst;
    eng::Ref<NSkillInvenGui> m_SkillInvenGui;

    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;

protected:
    bool TouchGrowthButton() override;
    void MoveToGrowthButton() override {}
    NUpdateCardInstInfo* CandidateCard() const override;
};

class NTutoEle_SkillEnhance : public NTutoElementGui {
    ENG_CLASS(NTutoEle_SkillEnhance, NTutoElementGui)
public:
    eng::Ref<NUpdateItemInfo> m_UpdateItemInfo;
    std::shared_ptr<NItemInstance> m_ItemInst;

    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    bool DoNextTutoElement() override;
};

ENG_OPERATIONS(NTutoEle_ToDevil)
ENG_OPERATIONS(NTutoEle_ToEnhance25)
ENG_OPERATIONS(NTutoEle_ToSkillEnhance)
ENG_OPERATIONS(NTutoEle_SkillEnhance)
