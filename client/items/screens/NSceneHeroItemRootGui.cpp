/*
 * Shows one hero with equipment, item list and stats, and offers a row for equipping an item that
 * was picked. UpdateGui finds the hero through NHeroItemManager and fills the widgets;
 * TryItemEquip later takes the hero from the card widget, so it depends on UpdateGui having run.
 * Back and the recommendation dialog are passed on to the manager.
 */
#include "client/items/screens/NSceneHeroItemRootGui.h"

#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/heroes/detail/NItemInvenGui.h"
#include "client/items/screens/NHeroItemManager.h"
#include "client/items/screens/NPanelEquipSelectGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void NSceneHeroItemRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneHeroItemRootGui>(this);
}

void NSceneHeroItemRootGui::Start() {
    NSceneRootGuiBase::Start();
    if (NHeroItemManager* manager = NHeroItemManager::sm_Instance.Get()) {
        manager->UpdatePlayer();
    }
}

void NSceneHeroItemRootGui::OnDestroy() {
    // Clears the reference only if it is still this screen's, so a newer screen stays registered.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NSceneRootGuiBase::OnDestroy();
}

void NSceneHeroItemRootGui::OnClick_Back() {
    if (NHeroItemManager* manager = NHeroItemManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NSceneHeroItemRootGui::OnClick_OpenRecommendItem() {
    NHeroItemManager* manager = NHeroItemManager::sm_Instance.Get();
    // Without a manager or a dialog prefab the press does nothing.
    if (manager && m_RecommandItemPreFab) {
        manager->PushDialog(m_RecommandItemPreFab);
    }
}

void NSceneHeroItemRootGui::ClearPanelEquipSelectGuiList() {
    for (const eng::Ref<NPanelEquipSelectGui>& ref : m_PanelEquipSelectGuiList) {
        if (NPanelEquipSelectGui* row = ref.Get()) {
            // Destroys the row's whole object, not just its component. The list is emptied
            // afterwards, since its references would name destroyed rows.
            eng::World::Destroy(&row->Owner());
        }
    }
    m_PanelEquipSelectGuiList.clear();
}

void NSceneHeroItemRootGui::TryItemEquip(const std::shared_ptr<NItemInstance>& itemInst) {
    // Old rows go first, even if no panel is found below, so at most one row is on offer and it
    // belongs to the latest item.
    ClearPanelEquipSelectGuiList();
    eng::SceneObject* child = Owner().FindChild(kItemInvenChild);
    NItemInvenGui* panel = child ? child->GetComponent<NItemInvenGui>() : nullptr;
    if (!panel) {
        eng::Log::Warning("NSceneHeroItemRootGui::TryItemEquip: no equipment panel under \"HeroItemInven\"");
        return;
    }
    const NUpdateCardInstInfo* hero = m_NUpdateCardInstInfo.Get();
    if (NPanelEquipSelectGui* row = panel->AddPanelEquipSelectGui(itemInst)) {
        // The row gets the hero now on display, or null when the card widget is missing or empty.
        row->m_CardInst = hero ? hero->Card_Inst() : nullptr;
        row->m_ItemInst = itemInst;
        m_PanelEquipSelectGuiList.emplace_back(row);
    }
}

void NSceneHeroItemRootGui::UpdateGui() {
    const NHeroItemManager* manager = NHeroItemManager::sm_Instance.Get();
    // The scene's hero model, when there is one, names the hero and carries its stats.
    NPlayer* model = manager ? manager->m_HeroItemPlayer.Get() : nullptr;
    std::shared_ptr<NCardInstance> hero = manager ? manager->ShownHero() : nullptr;
    // The model gives only the guid; the hero itself is taken from the troop dictionary. If that
    // lookup finds nothing, it replaces the manager's hero with null and the screen stays as it
    // was.
    if (model && model->CardInstPtr()) {
        hero = NCardTroopInven::TroopDic().FindCardInst(model->CardInst()->CardGuid());
    }
    if (!hero) {
        return;
    }
    // Filled only while the panel has no hero, so later redraws neither replace its hero nor
    // reload its list.
    if (NItemInvenGui* panel = m_NItemInvenGui.Get(); panel && !panel->CardInst()) {
        panel->SetCardInst(hero);
        panel->ReflashItemInven();
    }
    if (NUpdateCardInstInfo* widget = m_NUpdateCardInstInfo.Get()) {
        widget->SetCard_Inst(hero);
    }
    // Stats need the model, so without one the widget keeps what it showed while the card is still
    // updated.
    if (NUpdateAbilityInfo* stats = m_NUpdateAbilityInfo.Get(); stats && model) {
        stats->SetAbility(model->m_Ability.Get());
    }
}
