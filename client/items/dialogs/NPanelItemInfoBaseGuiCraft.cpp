// The item action dialog's crafting actions: they lead to the enhance, awaken and make screens.
#include "client/gui/NManagerBase.h"
#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemData.h"
#include "client/data/NJobType.h"
#include "client/data/NSkillData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/detail/NDetailManager.h"
#include "client/items/crafting/NDevilCrystalManager.h"
#include "client/items/crafting/NItemCombineManager.h"
#include "client/items/crafting/NpanelAwakenItemGui.h"
#include "client/items/dialogs/NPanelItemInfoBaseGui.h"
#include "client/items/screens/NHeroItemManager.h"
#include "client/items/screens/NItemManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"

namespace {

// Grade 3 is the first that passes the awaken check, so an item of grade 2 is refused.
constexpr int kLeastAwakenGrade = 3;
constexpr int kMaxEnhance = NConstantsCS::ItemEnhanceDefine::MAX_ITEM_ENHANCE_LEVEL;

// A devil crystal's enhance is its skill's, on the devil crystal screen; a core hero's crystal skill is
// not enhanced.
void EnhanceCrystalSkill(const NItemInstance& crystal, NDevilCrystalManager& devil) {
    // Both the crystal's data row and the session are needed to store the skill index. Without
    // either, the step is skipped and the method still goes on to the wearer check.
    NSession* session = NSession::Existing();
    if (const auto& row = crystal.ItemData(); row && session) {
        if (const auto skill = row->m_SkillData()) {
            session->m_SelectSkillIndex = skill->m_SkillIndex;
        }
    }
    // Only a wearer that is found and has the Core job is refused. When no hero is found for the
    // guid, the crystal goes on to the skill screen. The skill index has already been stored by
    // now, so a refusal leaves it selected.
    const auto wearer = NCardTroopInven::TroopDic().FindCardInst(std::string_view(crystal.m_EquipCardGuid()));
    if (wearer && wearer->GetJobType() == NJobType::Core) {
        NOkMessageBox::OpenNotice("Message_Core_SkillEnhance_Not");
        return;
    }
    devil.ChangeToSkillEnhance();
}

}  // namespace

void NPanelItemInfoBaseGui::Try_Enhance(std::shared_ptr<NItemInstance> item) {
    if (!item) {
        return;
    }
    // Crystals branch off before the enhance cap, which applies to other items. The return stands
    // outside the manager check, so a crystal never reaches the ordinary enhance screen, even when
    // no crystal manager is alive.
    if (item->IsDevilCrystal()) {
        if (NDevilCrystalManager* devil = NDevilCrystalManager::sm_Instance.Get()) {
            EnhanceCrystalSkill(*item, *devil);
        }
        return;
    }
    // An item at exactly kMaxEnhance is refused; one level below it still goes on.
    if (item->GetItemEnhance() >= kMaxEnhance) {
        Notice("CantEnhanceItemNoMore");
        return;
    }
    // The item is recorded before any scene manager is called, because ChangeToItemEnhance is
    // given no item.
    if (NSession* session = NSession::Existing()) {
        session->SetTryItemDetailGuid(item->ItemGuid(), item->m_ItemIndex());
    }
    // The enhance screen is reached through the first scene manager alive that leads to it.
    if (NItemManager* items = NItemManager::sm_Instance.Get()) {
        items->ChangeToItemEnhance();
    } else if (NItemCombineManager* crafting = NItemCombineManager::sm_Instance.Get()) {
        crafting->ChangeToItemEnhance();
    } else if (NHeroItemManager* heroItems = NHeroItemManager::sm_Instance.Get()) {
        heroItems->ChangeToItemEnhance();
    } else if (NDetailManager* detail = NDetailManager::sm_Instance.Get()) {
        detail->ChangeToItemEnhance();
    } else if (NHeroManager* heroes = NHeroManager::sm_Instance.Get()) {
        heroes->ChangeToItemEnhance();
    }
}

// Grade is tested before enhancement, so an item failing both gets only the grade notice. For
// example, grade 2 at any level shows Amplify_0038, while grade 3 one level below kMaxEnhance is
// asked for full enhancement.
void NPanelItemInfoBaseGui::Try_Awaken(std::shared_ptr<NItemInstance> item) {
    if (!item) {
        return;
    }
    if (item->GetItemGrade() < kLeastAwakenGrade) {
        Notice("Amplify_0038");
        return;
    }
    if (item->GetItemEnhance() < kMaxEnhance) {
        Notice("Message_Item_Full_Enhant_For_Awaken");
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetTryItemDetailGuid(item->ItemGuid(), item->m_ItemIndex());
    }
    // This dialog closes before the awaken dialog is pushed. The item parameter is a shared
    // pointer held by this call, so the item stays alive whatever closing does to the dialog's own
    // references.
    OnClick_Close();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* object = manager ? manager->PushDialog(NConstants::NAwakenItemGui_Path,
                                                             GameLoad::CachingType::Mortality_LoadStep)
                                       : nullptr;
    // The task is started on the new panel, not on this dialog, which has just been asked to
    // close. Without a manager or a panel, nothing more happens.
    if (NpanelAwakenItemGui* panel = object ? object->GetComponent<NpanelAwakenItemGui>() : nullptr) {
        panel->StartTask(panel->UpdatePanelItemInfoCo(item, 0));
    }
}

namespace {

// Selects the recipe for the make screen; without an active recipe the player is told there is nothing to
// make.
bool SelectRecipe(int key, bool needKey) {
    // The recipe stays null when there is no data manager, or when needKey is set and the key is
    // not positive. That null is then selected and the result is true. With key 0, needKey true
    // skips the lookup, while needKey false looks up 0 and may end in the notice.
    std::shared_ptr<const NItemCombineData> recipe;
    if (NDataManager* data = NDataManager::sm_Instance.Get(); data && (!needKey || key > 0)) {
        recipe = data->FindItemCombineDataMap(key);
        if (!recipe || !recipe->m_Activity) {
            NOkMessageBox::OpenNotice("Message_ItemBook_NoInfo_ItemMake");
            return false;
        }
    }
    // Reached with an active recipe or with null; either one replaces the earlier selection.
    NItemInven::Instance().SelectCombineData(std::move(recipe));
    return true;
}

void GoToMakeScreen(NPanelItemInfoBaseGui& dialog) {
    NSession* session = NSession::Existing();
    // On the make stage already, nothing is loaded and the dialog stays open.
    if (!session || session->CurrentStage() == NSceneStage::SceneStage_ItemMake) {
        return;
    }
    // LoadToSceneStage takes no stage, so the session must be given the target first.
    session->SetToSceneStage(NSceneStage::SceneStage_ItemMake);
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->LoadToSceneStage();
    }
    dialog.OnClick_Close();
}

}  // namespace

void NPanelItemInfoBaseGui::Try_Combine(std::shared_ptr<NItemInstance> item) {
    // The recipe is settled first, so a refusal leaves the session's tried item unchanged.
    if (!item || !SelectRecipe(item->m_ItemIndex(), false)) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->SetTryItemDetailGuid(item->ItemGuid(), item->m_ItemIndex());
    }
    GoToMakeScreen(*this);
}

// Works from a table row with no owned item behind it, so unlike Try_Combine it writes no item
// guid to the session.
void NPanelItemInfoBaseGui::Try_CombineData(std::shared_ptr<const NItemData> itemData) {
    if (!itemData) {
        return;
    }
    // A charm is made by the recipe of its grade, not by one of its own.
    const int key = itemData->m_ItemGroup == NItemGroup::Charm
                        ? NItemCombineManager::CharmCombineIndex(itemData->m_ItemGrade)
                        : itemData->m_ItemIndex;
    if (SelectRecipe(key, true)) {
        GoToMakeScreen(*this);
    }
}
