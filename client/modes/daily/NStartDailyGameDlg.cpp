/*
 * Runs the dialog that starts a daily dungeon: it shows the stage, the payment and both powers,
 * lets the player change troop, and hands the stage to the current NStageInstance. sm_TryStageData
 * has to be filled before Start, which reads it for the labels and the enemy estimate;
 * SetGameStage reads it again when the run begins. The troop number is kept in m_SelectTroop and
 * in NCardTroopInven, and both must change together, because the troop is filled from the first
 * and the deck power from the second.
 */
#include "client/modes/daily/NStartDailyGameDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/data/NConstants.h"
#include "client/gui/NOkMessageBox.h"
#include "client/net/session/NPopupManager.h"
#include "client/modes/daily/NPanelEnterGameUseFreeTicketGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/modes/NStartAdventureGameDlg.h"
#include "client/modes/adventure/NStageMonsterFrame.h"
#include "client/modes/adventure/NStageRewadFrame.h"
#include "client/modes/daily/NDailyDungeonManager.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

namespace {

// Indexed by the difficulty's number, so the order has to follow the enum. Start guards the index
// with a literal 4, which must change along with the number of terms.
constexpr const char* kDifficultyTerms[] = {"Label_Difficulty_Easy_Color", "Label_Difficulty_Normal_Color",
                                            "Label_Difficulty_Hard_Color", "Label_Difficulty_Hell_Color"};

void DailyDlgSetShown(eng::Component* widget, bool shown) {
    if (widget) {
        widget->Owner().SetActive(shown);
    }
}

}  // namespace

void NStartDailyGameDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NStartDailyGameDlg>(this);
}

void NStartDailyGameDlg::Start() {
    NGuiBase::Start();
    NDailyDungeonManager* daily = NDailyDungeonManager::sm_Instance.Get();
    // The local copy shares ownership, so the stage stays alive through this block whatever
    // happens to the class-level value.
    if (const std::shared_ptr<const NStageData> stage = sm_TryStageData) {
        if (eng::GuiLabel* name = m_StageName.Get(); name && daily && daily->m_SendData.m_selectDaily) {
            const auto difficulty = static_cast<int>(daily->m_SendData.m_Difficulty);
            const std::string suffix =
                difficulty >= 0 && difficulty < 4 ? "(" + NUtil::Localize(kDifficultyTerms[difficulty]) + ")" : "";
            // The dungeon's name is itself the format text and the bracketed term its argument. A
            // difficulty outside 0 to 3 gives an empty argument, so the table is not read out of
            // range.
            name->SetText(eng::TextFormat::Format(daily->m_SendData.m_selectDaily->GetNameNS(), suffix));
        }
        if (NStageMonsterFrame* monsters = m_StageMonsterFrame.Get()) {
            monsters->m_StageData = stage;
            monsters->StartUpdateGui();
        }
        if (NStageRewadFrame* reward = m_StageReward.Get(); reward && stage->RewardData()) {
            reward->m_StageData = stage;
            reward->StartUpdateGui();
        }
        if (daily) {
            m_needRubyCnt = NDailyDungeonManager::GetUseRuby();
            // One flag drives the whole payment display: with the free run open, the daily icon,
            // "x1" and a left pivot; otherwise the ruby icon, no count and a centred label.
            const bool free = NDailyDungeonManager::CanFreeStart();
            DailyDlgSetShown(m_spDaily.Get(), free);
            DailyDlgSetShown(m_spRuby.Get(), !free);
            if (eng::GuiLabel* count = m_lbWealCnt.Get()) {
                count->SetText(free ? "x1" : "");
            }
            if (eng::GuiLabel* enter = m_EnterLabel.Get()) {
                enter->SetText(NUtil::Localize("Label_Adventure_Enter"));
                enter->SetPivot(free ? eng::GuiPivot::Left : eng::GuiPivot::Center);
            }
        }
    }
    m_SelectTroop = static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo());
    m_SelectTroopCamp = NCardTroopInven::GetCampFormation(TroopType::Troop_Base, m_SelectTroop, 0);
    // Has to come before UpdateChangeTroopNo, which ends in the comparison against
    // m_EnemyTotalPower. Without a stage the enemy power stays at its initial 0.
    if (sm_TryStageData) {
        m_EnemyTotalPower = NStartAdventureGameDlg::EstimateFirstWavePower(*sm_TryStageData);
        if (eng::GuiLabel* total = m_lbDeckTotalPower.Get()) {
            total->SetText(NUtil::GetMoneyString(std::to_string(m_EnemyTotalPower)));
        }
    }
    UpdateChangeTroopNo();
    Init_Troop();
    if (eng::SceneObject* macro = m_SkillMacro.Get()) {
        macro->SetActive(!NUserInstance::IsLockContent(NPolicyLockContent::Skill_Macro, false));
    }
}

void NStartDailyGameDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // If another dialog has registered itself by now, both the reference and the stage that dialog
    // is to start are left alone.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
        sm_TryStageData.reset();
    }
}

void NStartDailyGameDlg::Init_Troop() {
    // Troop numbers start at 1 and toggle positions at 0, so troop 3 is toggle 2. Number 0 is held
    // at the first toggle instead of wrapping to a huge index.
    const auto index = static_cast<std::size_t>(std::max(static_cast<int>(m_SelectTroop) - 1, 0));
    if (index < m_TogglesDeckSelect.size()) {
        if (eng::GuiToggle* toggle = m_TogglesDeckSelect[index].Get()) {
            toggle->Set(true);
        }
    }
}

void NStartDailyGameDlg::OnChange_Troop(int TroopNo) {
    const auto index = static_cast<std::size_t>(std::max(TroopNo - 1, 0));
    const eng::GuiToggle* toggle = index < m_TogglesDeckSelect.size() ? m_TogglesDeckSelect[index].Get() : nullptr;
    // A call for a toggle that is off is dropped, so a change of troop is handled once, for the
    // toggle now on.
    if (!toggle || !toggle->Value()) {
        return;
    }
    if (TroopNo == 0) {
        TroopNo = 1;
    }
    // Troop numbers run 1 to 4 (TroopsNo_4 is a troop of its own); only TroopsNo_Max and above are none.
    if (TroopNo >= static_cast<int>(NTroopsNo::TroopsNo_Max) || TroopNo < 0) {
        eng::Log::Warning("OnChange_Troop::troopIdxs({}) over limit.", TroopNo);
        return;
    }
    m_SelectTroop = static_cast<NTroopsNo>(TroopNo);
    m_SelectTroopCamp = NCardTroopInven::GetCampFormation(TroopType::Troop_Base, m_SelectTroop, 0);
    // Stored before the power update, because UpdateDeckPowerInfo takes the number from
    // NCardTroopInven and not from m_SelectTroop.
    NCardTroopInven::SetSelectedTroopsNo(TroopNo);
    // On false the troop is refilled at once from the data at hand. On true only the power is
    // updated here, and the formation label keeps its text until UpdateChangeTroopNo is called.
    if (!NCardTroopInven::Request_TroopsInfo(TroopType::Troop_Base)) {
        UpdateChangeTroopNo();
    }
    UpdateDeckPowerInfo();
}

void NStartDailyGameDlg::UpdateChangeTroopNo() {
    // Fill must run first, as the formation and level below are read from m_Troop. A level of 0 is
    // shown as Lv.1.
    m_Troop.Fill(TroopType::Troop_Base, m_SelectTroop);
    const NFormationType camp = m_Troop.m_Formation;
    if (eng::GuiLabel* label = m_lbCampName.Get()) {
        label->SetText(eng::TextFormat::Format("{0} Lv.{1}", NConstants::GetCampName(camp),
                                               std::max(m_Troop.m_FormationLevel, 1)));
    }
    UpdateDeckPowerInfo();
}

void NStartDailyGameDlg::UpdateDeckPowerInfo() {
    const auto deck =
        NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_Base, NCardTroopInven::SelectedTroopsNo());
    // An empty deck counts as power 0 without asking NCardManager.
    const int my = deck.empty() ? 0 : NCardManager::GetTotalDeckBattleAbility(deck, {}, true, NTeamFlag::User);
    NUtil::ShowPowerComparison(my, m_EnemyTotalPower, m_lbMyDeckTroopPower.Get(), m_spPowerArrow.Get(),
                               m_lbDeckTotalPower.Get());
}

void NStartDailyGameDlg::OnClick_StartDailyDungeon() {
    NCardTroopInven::SetSelectedTroopsNo(static_cast<int>(m_SelectTroop));
    NDailyDungeonManager* daily = NDailyDungeonManager::sm_Instance.Get();
    if (!daily) {
        return;
    }
    // Three outcomes: the day fits and the free run is open, so it starts at once; the free run is
    // open but the day does not fit, so only a notice appears; the free run is used, so the paid
    // panel opens whatever the day.
    const bool today = daily->IsDayOfWeak();
    const bool free = NDailyDungeonManager::CanFreeStart();
    if (today && free) {
        StartDailyDungeon();
        return;
    }
    if (free) {
        NOkMessageBox::OpenNotice("Fomat_Message_DailyDungeon_NeedClear");
        return;
    }
    // The stage is handed over before the panel opens, so the attempt already holds it when the
    // player picks a way to pay.
    if (SetGameStage()) {
        NPanelEnterGameUseFreeTicketGui::OpenUseFreeTicketGui(NGameMode::DailyDungeon);
    }
}

bool NStartDailyGameDlg::SetGameStage() {
    const NDailyDungeonManager* daily = NDailyDungeonManager::sm_Instance.Get();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (!daily || !daily->m_SendData.m_selectDaily || !stage) {
        return false;
    }
    // Goes from the dialog to the attempt: the class-level stage is written into the stage
    // instance's try data. True means the manager, a choice and the instance exist;
    // sm_TryStageData itself is not checked.
    stage->TryGameData().SetTryStageData(sm_TryStageData);
    return true;
}

void NStartDailyGameDlg::StartDailyDungeon() {
    // Sets the stage again by itself, so this method does not depend on an earlier SetGameStage
    // call.
    if (!SetGameStage()) {
        return;
    }
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        stage->SendStartDailyDungeonGame();
    }
}

void NStartDailyGameDlg::OnClick_ChangeHero() {
    if (NDailyDungeonManager* daily = NDailyDungeonManager::sm_Instance.Get()) {
        daily->ChangeToHero();
    }
}

void NStartDailyGameDlg::OnClick_ChangeHeroDetail() {
    const NSession* session = NSession::Existing();
    // During a running game the hero scene is refused with a notice, and nothing is queued.
    if (session && session->CurrentStage() == NSceneStage::SceneStage_Game) {
        NOkMessageBox::OpenNotice("Message_InGame_Cant_To_Hero");
        return;
    }
    NPopupManager* popups = NPopupManager::sm_Instance.Get();
    const NDailyDungeonManager* daily = NDailyDungeonManager::sm_Instance.Get();
    if (!popups || !daily) {
        return;
    }
    // Queues this dialog's path with the dungeon and difficulty before the scene change is
    // requested, while the daily manager's choice can still be read.
    popups->Add_Daily(kPath, daily->m_SendData.m_selectDaily, daily->m_SendData.m_Difficulty, 0.2f);
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_Hero);
    }
}

// Goes through the base manager, so it needs no daily manager; without a current manager the click
// does nothing.
void NStartDailyGameDlg::OnClick_SkillMacro() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(NConstants::NPanelSkillMacroDlg_Path, GameLoad::CachingType::Mortality_LoadStep);
    }
}
