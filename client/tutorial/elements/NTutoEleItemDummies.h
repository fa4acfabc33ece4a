#pragma once

#include "client/tutorial/NTutoElementGui.h"

#include <memory>
#include <vector>

class NCardInstance;
class NItemInstance;
class NItemInvenGui;
class NUpdateItemInfo;
namespace eng {
class GuiLabel;
class GuiWidget;
}  // namespace eng

// The item screen lessons that show made-up records: a charm on a made-up hero, and a potential item that
// fits the selected hero's grade. The dummies are built from table rows on first use and kept by their
// element object; they only fill display widgets and never reach a request or an inventory.
class NTutoEle_Charm : public NTutoElementGui {
    ENG_CLASS(NTutoEle_Charm, NTutoElementGui)
public:
    eng::Ref<eng::GuiWidget> m_TabCharm;
    int m_DummyCharmIndex = 0;
    eng::Ref<NUpdateItemInfo> m_CharmItemInfo;
    std::shared_ptr<NItemInstance> m_DummyCharmItem;
    int m_DummyCardIndex = 0;
    std::shared_ptr<NCardInstance> m_DummyCard;
    // The tutorial's own hero equipment widget, laid over the screen's first one.
    eng::Ref<NItemInvenGui> m_ItemInvenGui;
    int m_DummyEquipItemIndex = 0;
    std::shared_ptr<NItemInstance> m_DummyEquipItem;
    eng::Ref<eng::SceneObject> m_BtnEquip;

    // Made on first use while a row exists: the charm bound to the dummy hero's group, the hero, its item.
    const std::shared_ptr<NItemInstance>& DummyCharmItem();
    const std::shared_ptr<NCardInstance>& DummyCard();
    const std::shared_ptr<NItemInstance>& DummyEquipItem();

    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    bool DoNextTutoElement() override;
};

class NTutoEle_Potential : public NTutoElementGui {
    ENG_CLASS(NTutoEle_Potential, NTutoElementGui)
public:
    // The dummy's item id by hero grade: entry g - 1 for grade g.
    std::vector<int> m_PotentialItemIndexs;
    eng::Ref<NUpdateItemInfo> m_PotentialItemInfo;
    std::shared_ptr<NItemInstance> m_DummyPotentialItem;
    std::shared_ptr<NCardInstance> m_OwnerCardInst;
    eng::Ref<eng::GuiLabel> m_NeedGold;

    // The session's selected hero in the collection, found on first use.
    const std::shared_ptr<NCardInstance>& OwnerCardInst();
    // Made on first use for the owner's grade, bound to the owner's group.
    const std::shared_ptr<NItemInstance>& DummyPotentialItem();

    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    bool DoNextTutoElement() override;
};

ENG_OPERATIONS(NTutoEle_Charm)
ENG_OPERATIONS(NTutoEle_Potential)
