#include "client/heroes/NSceneHeroV3RootGui.h"

#include "client/app/NUtil.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/GameSort.h"
#include "client/heroes/NHeroDeckAbilityGui.h"
#include "client/heroes/NHeroDeckEditDlg.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NHeroDecompositionGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NHeroSellInfoGui.h"
#include "client/heroes/NPanelAutoDeckDlg.h"
#include "client/heroes/NPanelLeaderDlg.h"
#include "client/heroes/detail/NHeroDetailMenuGui.h"
#include "client/heroes/detail/NSkillInvenGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>
#include <string_view>
#include <utility>

namespace {

template <class T>
T* Push(std::string_view path) {
    NHeroManager* manager = NHeroManager::sm_Instance.Get();
    eng::SceneObject* object =
        manager ? manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

NTroopDic::CardPtr SelectedHero() {
    return NCardTroopInven::FindSelectCardInst();
}

void Notify(std::string_view key) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(key), nullptr, "");
}

}  // namespace

NSceneHeroV3RootGui* NSceneHeroV3RootGui::Live() {
    return dynamic_cast<NSceneHeroV3RootGui*>(NSceneHeroRootGui::sm_Instance.Get());
}

void NSceneHeroV3RootGui::Start() {
    NSceneHeroRootGui::Start();
    if (NHeroDeckInvenGui* list = m_HeroDeckInvenGui.Get()) {
        list->SetPoupList(&GameSort::SortTool::CardInvenDefault);
    }
}

void NSceneHeroV3RootGui::UpdateGui() {
    if (NHeroDeckAbilityGui* ability = m_HeroDeckAbilityGui.Get()) {
        const NHeroManager* manager = NHeroManager::sm_Instance.Get();
        ability->UpdateHeroDeckAbilityGui(manager ? manager->GetTroopType() : TroopType::Troop_Base, false);
    }
    UpdateCampType();
}

void NSceneHeroV3RootGui::UpdateCampType() {
    const NFormationType formation = NCardTroopInven::GetCampFormation();
    if (eng::GuiLabel* name = m_HeroCampType.Get()) {
        name->SetText(NConstants::GetCampName(formation));
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (eng::GuiLabel* level = m_HeroCampLevel.Get(); level && user) {
        // No formation is shown and levelled as 3-2.
        const NFormationType shown =
            formation == NFormationType::FormationType_None ? NFormationType::FormationType_32 : formation;
        level->SetText(std::to_string(user->CampTypeLevel(shown)));
    }
}

void NSceneHeroV3RootGui::OpenDeckEditdlg() {
    const NTroopDic::CardPtr hero = SelectedHero();
    if (!hero) {
        return;
    }
    if (auto* dialog = Push<NHeroDeckEditDlg>(kDeckEditDlgPath)) {
        const NHeroManager* manager = NHeroManager::sm_Instance.Get();
        dialog->Init(manager ? manager->GetTroopType() : TroopType::Troop_Base, hero);
    }
}

void NSceneHeroV3RootGui::BuildDetailGui() {
    const NTroopDic::CardPtr hero = SelectedHero();
    if (!hero) {
        return;
    }
    if (hero->DirtyFlag) {
        if (NSession* session = NSession::sm_Session()) {
            session->StartTask(session->Process_CardDetailInfo(hero->Card_Seq()), "Process_CardDetailInfo");
        }
        return;
    }
    NHeroDetailMenuGui* menu = CurHeroDetailMenuGui.Get();
    if (NSkillInvenGui* skills = menu ? menu->m_SkillInvenGui.Get() : nullptr) {
        const NHeroManager* manager = NHeroManager::sm_Instance.Get();
        skills->m_Player = eng::Ref<NPlayer>(manager ? manager->PlayerDetail() : nullptr);
        skills->UpdateSkillInvenGui();
        menu->UpdateSkillExtra();
    }
}

void NSceneHeroV3RootGui::OpenLeaderDlg(std::shared_ptr<NCardInstance> hero) {
    if (auto* dialog = Push<NPanelLeaderDlg>(kLeaderDlgPath)) {
        dialog->UpdateLeaderDlg(std::move(hero));
    }
}

void NSceneHeroV3RootGui::ShowDeckEdit(bool shown) {
    if (eng::SceneObject* part = m_DeckEditObj.Get()) {
        part->SetActive(shown);
    }
}

void NSceneHeroV3RootGui::OnClick_AutoTroop() {
    if (NHeroSellInfoGui::sm_Instance) {
        Notify("ERROR_SELL_TROOP_AUTO");
        return;
    }
    if (NHeroDecompositionGui::sm_Instance) {
        Notify("ERROR_DECOMPOSITION_TROOP_AUTO");
        return;
    }
    if (auto* dialog = Push<NPanelAutoDeckDlg>(NConstants::NPanelAutoDeckDlg_Path)) {
        dialog->SetSelectedTroopsNo(NCardTroopInven::GetTroopsNo());
    }
}
