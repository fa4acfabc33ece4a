#pragma once

#include "client/tutorial/NTutoElementGui.h"
#include "client/tutorial/elements/NTutoEleHeroGrowth.h"

#include <memory>

class NItemCombineObject;
class NItemInstance;
class NPanelEquipSelectGui;
class NUpdateItemInfo;

// The item screen lessons on the player's own items: equipping an item of a material on a hero, the details
// of a devil crystal, and the first recipe of the item making screen. Each frame keeps the pointer on the
// control to touch; the element's next performs the touch through the screen's own handler.
class NTutoEle_Item30 : public NTutoElementGui {
    ENG_CLASS(NTutoEle_Item30, NTutoElementGui)
public:
    // The material key of the item to equip and the card group of the hero that wears it.
    int m_ItemMaterial = 0;
    int m_CardGroup = 0;
    // The inventory slot of the item and the hero's equip choice, looked up while empty.
    eng::Ref<NUpdateItemInfo> m_UpdateItemInfo;
    eng::Ref<NPanelEquipSelectGui> m_EquipSelectGui;

    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    void OnFinishTutorial() override;
    bool DoNextTutoElement() override;

private:
    // The hero of the card group in base troop 1 already wears an item of the material.
    bool AlreadyWorn() const;
};

// The item screen's own crystal lesson: the same detail opened and closed as the hero screen's, on the
// crystal the inventory panel would list first, with the list scrolled to it.
class NTutoEle_Devil : public NTutoEle_SkillEnhance {
    ENG_CLASS(NTutoEle_Devil, NTutoEle_SkillEnhance)
public:
    // A widget this close to the list's left edge scrolls by its own offset, one further by its offset past
    // this margin.
    static constexpr float kScrollMargin = 120.0f;

    // The inventory slot that shows the same item as the pointer's slot (m_UpdateItemInfo).
    eng::Ref<NUpdateItemInfo> m_InvenItem;

    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;

    // The horizontal scroll value that brings a widget at local x into a list of content width w.
    static float ScrollValueFor(float x, float w);
};

class NTutoEle_ItemCombine : public NTutoElementGui {
    ENG_CLASS(NTutoEle_ItemCombine, NTutoElementGui)
public:
    int m_ItemCombineId = 0;
    // The recipe row drawn on the pointer and the making screen's first row.
    eng::Ref<NItemCombineObject> m_BtnCombineObjectGui;
    eng::Ref<NItemCombineObject> m_ItemCombineObjectGui;

    void Start() override;
    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    bool DoNextTutoElement() override;
};

ENG_OPERATIONS(NTutoEle_Item30)
ENG_OPERATIONS(NTutoEle_Devil)
ENG_OPERATIONS(NTutoEle_ItemCombine)
