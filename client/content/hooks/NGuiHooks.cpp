/*
 * Carries the shared widgets' questions and events to the hero, lobby, tower and daily dungeon
 * screens. A hero drag passes through three hooks: a query tells whether the object carries a
 * hero, the clone event gives the dragged copy its card, and the drop event hands that card to a
 * slot or takes it out of the selected deck. Entry events write the chosen stage where the start
 * dialogs read it. InstallGui clears the query pointers before anything is set, and screens are
 * looked up only when a hook runs.
 */
#include "client/content/NContentHooks.h"

#include "client/app/NCameraDragGui.h"
#include "client/app/NGameOptionGui.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/effects/NParamComp.h"
#include "client/data/NDataManager.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NGuiDragDropItem.h"
#include "client/gui/NOkMessageBox.h"
#include "client/net/session/NPopupManager.h"
#include "client/gui/NToggle.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NPanelHeroOverlapDlg.h"
#include "client/heroes/NPlayerSelectGui.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/guild/NGuildInven.h"
#include "client/modes/daily/NDailyDungeonManager.h"
#include "client/modes/daily/NSceneDailyDungeonRootGui.h"
#include "client/modes/daily/NStartDailyGameDlg.h"
#include "client/modes/towers/NInfiniteSelectManager.h"
#include "client/modes/towers/NStartInfiGameDlg.h"
#include "client/net/session/NSession.h"
#include "client/shop/packages/NPackageDlg.h"
#include "client/social/achievements/NAdventureSchoolDlgGui.h"
#include "client/social/chat/NChatWindowGui.h"
#include "client/social/post/NPostBoxGui.h"
#include "engine/core/Log.h"

namespace {

// The deck hero dropped on the 3D view leaves the selected deck, after the guild castle checks.
void ReleaseOnSceneView(eng::SceneObject& dragged) {
    auto* card = dragged.GetComponent<NUpdateCardInstInfo>();
    if (!card || !card->Card_Inst()) {
        return;
    }
    // The deck is the one selected at the moment of the drop; the dragged object does not say
    // which deck it came from.
    TroopType troopType = NCardTroopInven::SelectedTroopType();
    auto troopsNo = static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo());
    // Position 0 means that the hero is not in this deck, so there is nothing to take out and no
    // request is sent.
    if (card->Card_Inst()->GetDeckSlotPos(troopType, troopsNo) == 0) {
        return;
    }
    NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    // Both checks below apply only while the guild castle is being edited. Any other deck change
    // goes straight on to the request.
    if (session->SessionAction() == NSessionAction::SessionAction_GuildCastleEdit) {
        NGuildInven* guild = NGuildInven::sm_Instance.Get();
        // A missing guild inventory is treated like a member who is not the master: the change is
        // refused with the same message.
        if (!guild || !guild->IsMaster()) {
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                          NUtil::Localize("Guild_Troop_Auth_Master"), nullptr, "");
            return;
        }
        if (NGuildInstance* mine = guild->MyGuildInst();
            mine && mine->BaseInfo().guild_war_state == NGuildWarState::War) {
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                          NUtil::Localize("Guild_Troop_Impossible_GuildWar"), nullptr, "");
            return;
        }
    }
    if (NHeroManager* heroes = NHeroManager::sm_Instance.Get()) {
        // Set before the task starts, so that the flag is already in place for whatever the change
        // brings about. The deck change goes ahead even without a hero manager.
        heroes->m_SkipCameraForDirectDetail = true;
    }
    // The 0 is the position asked for, the same value that stood for "not in the deck" in the test
    // above.
    session->StartTask(session->Process_TroopsCardChange(card->Card_Inst(), troopType, troopsNo, 0, true));
}

void InstallGuiDragDropHooks() {
    NGuiDragDropItem::sm_CarriesHeroQuery = [](eng::SceneObject& object) {
        auto* slot = object.GetComponent<NPlayerSelectGui>();
        // A select slot with no card to send does not count as carrying a hero.
        return slot && slot->SendCardInst();
    };
    NGuiDragDropItem::sm_OnClone.Add([](eng::SceneObject& copy, eng::SceneObject& original) {
        // Without a card component the copy cannot show a hero, and the callback ends before it
        // touches the overlap dialog.
        auto* card = copy.GetComponent<NUpdateCardInstInfo>();
        if (!card) {
            return;
        }
        if (auto* originalCard = original.GetComponent<NUpdateCardInstInfo>()) {
            card->SetCard_Inst(originalCard->Card_Inst());
        }
        // The original may be a card widget, a select slot or both. This runs second, so the
        // slot's card wins when both are present.
        if (auto* originalSlot = original.GetComponent<NPlayerSelectGui>()) {
            card->SetCard_Inst(originalSlot->SendCardInst());
        }
        if (NPanelHeroOverlapDlg* overlap = NPanelHeroOverlapDlg::sm_Instance.Get()) {
            overlap->OnClick_Close();
        }
    });
    NGuiDragDropItem::sm_OnDropped.Add([](eng::SceneObject& dragged, eng::SceneObject& surface) {
        auto* card = dragged.GetComponent<NUpdateCardInstInfo>();
        auto* slot = surface.GetComponent<NPlayerSelectGui>();
        // The surface decides what the drop means, and a select slot comes before the camera view.
        // If the dragged object has no card, the camera branch may still be entered, but
        // ReleaseOnSceneView then returns at its own card check.
        if (slot && card) {
            slot->OnDragDropRelease(card->Card_Inst());
        } else if (surface.GetComponent<NCameraDragGui>()) {
            ReleaseOnSceneView(dragged);
        }
    });
}

// Each dialog query returns a pair: whether the dialog exists now, and the path that belongs to
// it. The asker thus needs to know neither the dialog's class nor its path constant.
void InstallGuiShortcutHooks() {
    NGuiBase::sm_PostDlgQuery = [] {
        return NGuiBase::ShortcutDialog{static_cast<bool>(NPostBoxGui::sm_NPostBoxGui), NPostBoxGui::kPath};
    };
    NGuiBase::sm_ChatDlgQuery = [] {
        return NGuiBase::ShortcutDialog{static_cast<bool>(NChatWindowGui::sm_Instance),
                                        NChatWindowGui::kPath};
    };
    NGuiBase::sm_OptionDlgQuery = [] {
        return NGuiBase::ShortcutDialog{static_cast<bool>(NGameOptionGui::sm_Instance), NGameOptionGui::kPrefabPath};
    };
    NGuiBase::sm_OnShortcutOpened.Add([] {
        if (NSceneLobbyRootGui* lobby = NSceneLobbyRootGui::sm_Instance.Get()) {
            lobby->CloseTgFolder();
        }
    });
}

void InstallGuiPopupHooks() {
    NPopupManager::sm_InfinitePatternStageQuery = [](bool isAngelTower) {
        NInfiniteSelectManager* select = NInfiniteSelectManager::sm_Instance.Get();
        return select ? select->GetPatternStageIndex(isAngelTower) : 0;
    };
    NPopupManager::sm_AdvSchoolOpenQuery = [] {
        return static_cast<bool>(NAdventureSchoolDlgGui::sm_Instance);
    };
    NPopupManager::sm_OnInfiniteEntryOpening.Add(
        [](const std::shared_ptr<const NStageData>& row, bool isAngelTower, int floor) {
            // The dialog's inputs are static, so they can be set before an instance exists. They
            // keep their values until the next entry, so all three have to be written together.
            NStartInfiGameDlg::sm_TryStageData = row;
            NStartInfiGameDlg::sm_IsAngelTower = isAngelTower;
            NStartInfiGameDlg::sm_Floor = floor;
        });
    NPopupManager::sm_OnDailyEntryOpening.Add(
        [](const std::shared_ptr<const NDailyDungeonData>& dungeon, NLevelOfDifficulty difficulty) {
            if (NDailyDungeonManager* daily = NDailyDungeonManager::sm_Instance.Get()) {
                // This must stay a reference. The selection is written into the manager's own
                // data, and a copy would lose it when the callback ends.
                NDailyDungeonManager::DailyDungeonData& send = daily->m_SendData;
                send.m_selectDaily = dungeon;
                send.m_Difficulty = difficulty;
                // The screen is optional: the selection above is stored and the stage below is
                // looked up whether or not it is open.
                if (NSceneDailyDungeonRootGui* screen = NSceneDailyDungeonRootGui::sm_Instance.Get()) {
                    screen->UpdateDifficulty(dungeon, difficulty);
                    screen->Build_RewardInfo();
                }
                // A null dungeon is still stored as the selection, but no stage is looked up for
                // it.
                if (send.m_selectDaily) {
                    const NDailyDungeonStageData* stage = send.GetStageData();
                    // The selection has to be written before this call, since the stage is asked
                    // of the same data. The stage is accepted only if its own difficulty equals
                    // the chosen one. Otherwise the error is logged and the start dialog's stage
                    // is left as it was.
                    if (stage && stage->difficulty == send.m_Difficulty) {
                        NDataManager* data = NDataManager::sm_Instance.Get();
                        NStartDailyGameDlg::sm_TryStageData =
                            data ? data->FindStageData(stage->stageId) : nullptr;
                    } else {
                        eng::Log::Error("DailyDungeonStageData not matching difficulty");
                    }
                }
            }
        });
}

}  // namespace

void NContentHooks::InstallGui() {
    // Query hooks are plain functions that the hook lists' reset leaves alone.
    NPopupManager::sm_InfinitePatternStageQuery = nullptr;
    NPopupManager::sm_AdvSchoolOpenQuery = nullptr;
    NGuiBase::sm_PostDlgQuery = nullptr;
    NGuiBase::sm_ChatDlgQuery = nullptr;
    NGuiBase::sm_OptionDlgQuery = nullptr;
    NOkMessageBox::sm_PackageDlgOpenQuery = nullptr;
    NGuiDragDropItem::sm_CarriesHeroQuery = nullptr;

    NOkMessageBox::sm_PackageDlgOpenQuery = [] { return static_cast<bool>(NPackageDlg::sm_Instance); };
    // The number is kept in the toggle's parameter component; a toggle without one drops it.
    NToggle::sm_OnNameSet.Add([](NToggle& toggle, int param) {
        if (NParamComp* holder = toggle.m_Param.Get()) {
            holder->m_ParamA = param;
        }
    });
    InstallGuiShortcutHooks();
    InstallGuiDragDropHooks();
    InstallGuiPopupHooks();
}
