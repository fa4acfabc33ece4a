/*
 * Runs the dialog that starts a battle on one tower floor. The floor, side and stage come in
 * through sm_Floor, sm_IsAngelTower and sm_TryStageData, which must be set before Start. Awake
 * collects the card widgets of each formation, Start fills in the stage, and UpdateChangeTroopNo
 * lays out the deck and ends with the power comparison. A start passes from
 * OnClick_StartInfiDungeon, which wants a hero in the deck, to StartInfiDungeon, which checks the
 * key and the attribute and sends the request.
 */
#include "client/modes/towers/NStartInfiGameDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/gui/NOkMessageBox.h"
#include "client/net/session/NPopupManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/modes/NStartAdventureGameDlg.h"
#include "client/modes/adventure/NStageMonsterFrame.h"
#include "client/modes/towers/NInfiniteRewardBlock.h"
#include "client/modes/towers/NInfiniteSelectManager.h"
#include "client/modes/towers/NSceneInfiniteSelectRootGui.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

TroopType NStartInfiGameDlg::GetTroopType() {
    // The troop follows the tower state, while the dialog's texts and the request follow
    // sm_IsAngelTower, so the two must name the same tower. Without tower state the angel troop is
    // used.
    const NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
    return !towers || towers->IsAngelTower ? TroopType::Troop_Tower : TroopType::Troop_Dragon;
}

void NStartInfiGameDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NStartInfiGameDlg>(this);
    InitCampList();
}

void NStartInfiGameDlg::InitCampList() {
    if (m_CampDecks.empty()) {
        return;
    }
    // One entry for each group, even a missing one, so an index into m_CampDecks also fits
    // m_CampCardList.
    m_CampCardList.assign(m_CampDecks.size(), {});
    for (std::size_t i = 0; i < m_CampDecks.size(); ++i) {
        eng::SceneObject* group = m_CampDecks[i].Get();
        if (!group) {
            continue;
        }
        // Switched on only for the search and off again after it, so no group shows until
        // UpdateChangeTroopNo picks one.
        group->SetActive(true);
        for (NUpdateCardInstInfo* card : group->GetComponentsInChildren<NUpdateCardInstInfo>()) {
            m_CampCardList[i].emplace_back(card);
        }
        group->SetActive(false);
    }
}

void NStartInfiGameDlg::Start() {
    NGuiBase::Start();
    if (eng::GuiLabel* troop = m_TroopName.Get()) {
        troop->SetText(NUtil::Localize(sm_IsAngelTower ? "Label_Infi_AngelTower" : "Label_Infi_DragonTower"));
    }
    // The local copy shares ownership, so the stage lives through this block even if
    // sm_TryStageData is reset.
    if (const std::shared_ptr<const NStageData> stage = sm_TryStageData) {
        if (eng::GuiLabel* name = m_StageName.Get()) {
            // Floors count from 0 inside and from 1 on screen: sm_Floor 4 reads as floor 5.
            name->SetText(
                eng::TextFormat::Format(NUtil::Localize(sm_IsAngelTower ? "Fomat_Infi_AngelTower_Floor"
                                                                        : "Fomat_Infi_DragonTower_Floor"),
                                        sm_Floor + 1));
        }
        if (NStageMonsterFrame* monsters = m_StageMonsterFrame.Get()) {
            monsters->m_StageData = stage;
            monsters->StartUpdateGui();
        }
        if (NInfiniteRewardBlock* reward = m_RewardBlock.Get()) {
            reward->SetStageData(stage, false);
        }
        // Needed before UpdateChangeTroopNo below, which compares the deck against this value.
        // Without stage data it keeps the value it had.
        m_EnemyTotalPower = NStartAdventureGameDlg::EstimateFirstWavePower(*stage);
    }
    m_SelectTroopCamp = NCardTroopInven::GetCampFormation(GetTroopType(), NTroopsNo::TroopsNo_1, 0);
    UpdateChangeTroopNo();
    if (eng::SceneObject* macro = m_SkillMacro.Get()) {
        macro->SetActive(!NUserInstance::IsLockContent(NPolicyLockContent::Skill_Macro, false));
    }
}

void NStartInfiGameDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A dialog that a newer one has replaced must not clear the newer one's instance or its stage.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
        sm_TryStageData.reset();
    }
}

void NStartInfiGameDlg::UpdateChangeTroopNo() {
    m_Troop.Fill(GetTroopType(), NTroopsNo::TroopsNo_1);
    if (eng::GuiLabel* label = m_lbCampName.Get()) {
        label->SetText(eng::TextFormat::Format("{0} Lv.{1}", NConstants::GetCampName(m_Troop.m_Formation),
                                               std::max(m_Troop.m_FormationLevel, 1)));
    }
    // The formation's group: the hero widgets under it, including those an earlier pass hid.
    const std::size_t group =
        static_cast<std::size_t>(std::clamp(static_cast<int>(m_SelectTroopCamp) - 1, 0, 4));
    // The group is the formation's number less one, held within 0 to 4: formation 3 shows group 2,
    // and 0 shows group 0.
    for (std::size_t i = 0; i < m_CampDecks.size(); ++i) {
        eng::SceneObject* deck = m_CampDecks[i].Get();
        if (!deck) {
            continue;
        }
        deck->SetActive(i == group);
        if (i == group) {
            m_CardInfos.clear();
            for (NUpdateCardInstInfo* card : deck->GetComponentsInChildren<NUpdateCardInstInfo>()) {
                m_CardInfos.emplace_back(card);
            }
        }
    }
    // The widgets gathered in InitCampList take precedence over those just found; the search above
    // matters only when that list has no entry for the group.
    if (group < m_CampCardList.size()) {
        m_CardInfos = m_CampCardList[group];
    }
    // Every widget is emptied and hidden first, so a slot without a hero doesn't keep the card of
    // an earlier pass.
    for (const eng::Ref<NUpdateCardInstInfo>& widget : m_CardInfos) {
        if (NUpdateCardInstInfo* card = widget.Get()) {
            card->SetCard_Inst(nullptr);
            card->InitCardInfo();
            card->Owner().SetActive(false);
        }
    }
    const TroopType type = GetTroopType();
    for (const NTroopDic::CardPtr& hero :
         NCardTroopInven::TroopDic().GetDeckCardArray(type, NTroopsNo::TroopsNo_1)) {
        // Slots count from 1 and widgets from 0, so slot 3 fills widget 2. A missing hero gets
        // slot 0 and drops out, as does a slot beyond the formation's widgets.
        const std::size_t slot = hero ? hero->GetDeckSlotPos(type, NTroopsNo::TroopsNo_1) : 0;
        if (slot >= 1 && slot <= m_CardInfos.size()) {
            if (NUpdateCardInstInfo* card = m_CardInfos[slot - 1].Get()) {
                card->Owner().SetActive(true);
                card->SetCard_Inst(hero);
            }
        }
    }
    UpdateDeckPowerInfo();
}

void NStartInfiGameDlg::UpdateDeckPowerInfo() {
    const auto deck = NCardTroopInven::TroopDic().GetDeckCardArray(GetTroopType(), NTroopsNo::TroopsNo_1);
    // An empty deck counts as 0 without asking for its power.
    const int my =
        deck.empty() ? 0 : NCardManager::GetTotalDeckBattleAbility(deck, {}, true, NTeamFlag::User);
    NUtil::ShowPowerComparison(my, m_EnemyTotalPower, m_lbMyDeckTroopPower.Get(), m_spPowerArrow.Get(),
                               m_lbDeckTotalPower.Get());
}

void NStartInfiGameDlg::OnClick_StartInfiDungeon() {
    NCardTroopInven::SetSelectedTroopsNo(static_cast<int>(NTroopsNo::TroopsNo_1));
    if (NCardTroopInven::TroopDic().GetDeckCardArray(GetTroopType(), NTroopsNo::TroopsNo_1).empty()) {
        // The box is given the name of OnNotifyNoDeckInfinityGame, the method that leads to the
        // deck scene, so renaming that method means changing this string too.
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Label_InfiDungeon_Arrange"), this,
                                      "OnNotifyNoDeckInfinityGame");
        return;
    }
    // A start needs one of the two screens that can lead to it, the tower select or the battle
    // result; otherwise the press does nothing.
    if (NInfiniteSelectManager::sm_Instance.Get() || NGameResultButtonContainer::sm_Instance.Get()) {
        StartInfiDungeon();
    }
}

// An empty result lets the deck through. Otherwise one hero of another attribute is enough, and
// the text names the attribute the pattern asks for, not the hero's.
std::string NStartInfiGameDlg::DifferentAttributeText() {
    const NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
    if (!towers || !towers->TowerData() || towers->TowerData()->m_Attribute == NAttribute::None) {
        return {};
    }
    const NAttribute attribute = towers->TowerData()->m_Attribute;
    for (const auto& hero :
         NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_Dragon, NTroopsNo::TroopsNo_1)) {
        const auto& row = hero ? hero->CardData() : nullptr;
        // Heroes of these two countries fit any pattern, and one without card data is passed over.
        if (!row || row->m_Country == NCountry::Nanuki || row->m_Country == NCountry::Collabo ||
            row->m_Attribute == attribute) {
            continue;
        }
        return NSceneInfiniteSelectRootGui::AttributeName(attribute);
    }
    return {};
}

void NStartInfiGameDlg::StartInfiDungeon() {
    std::string name;
    std::string error;
    // One key must be in hand. This is only a check on the balance, and on failure the box shows
    // the two texts passed in to be filled.
    if (!NUserInstance::CheckWealthBalance(WealthType::LightKey, 1, name, error)) {
        NOkMessageBox::OpenMessageBox(name, error, nullptr, "");
        return;
    }
    NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
    int offset = 0;
    if (const NInfiniteSelectManager* select = NInfiniteSelectManager::sm_Instance.Get()) {
        offset = select->GetPatternStageIndex(sm_IsAngelTower);
        // Remembered for a start from the battle result, where no select manager is there to work
        // it out.
        if (towers) {
            towers->m_StageOffset = offset;
        }
    } else if (towers) {
        // A start from the battle result: the pattern's first stage remembered at the last start.
        offset = towers->m_StageOffset;
    }
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (!stage) {
        return;
    }
    if (towers) {
        towers->SetLastTryFloor(sm_Floor);
    }
    // The stage's index across patterns: an offset of 20 and floor 3 give 23.
    const int stageIndex = offset + sm_Floor;
    if (sm_IsAngelTower) {
        stage->SendStartInfinityTowerGame(stageIndex);
        return;
    }
    // Reached for the dragon tower alone, as the angel tower has returned above and takes heroes
    // of any attribute.
    if (const std::string attribute = DifferentAttributeText(); !attribute.empty()) {
        NOkMessageBox::OpenMessageBox(
            NUtil::Localize("Label_Common_Notify"),
            eng::TextFormat::Format(NUtil::Localize("Infinity_Different_Attr"), attribute), nullptr, "");
        return;
    }
    stage->SendStartInfinityDragonGame(stageIndex);
}

void NStartInfiGameDlg::OnClick_ChangeHero() {
    const NSession* session = NSession::Existing();
    // The deck can't be changed from within the battle scene, so only a notice opens there.
    if (session && session->CurrentStage() == NSceneStage::SceneStage_Game) {
        NOkMessageBox::OpenNotice("Message_InGame_Cant_To_Hero");
        return;
    }
    if (NPopupManager* popups = NPopupManager::sm_Instance.Get()) {
        // The dialog opens again from its own template when the tower select is back.
        popups->Add_Infinite(kPath, sm_IsAngelTower, sm_Floor, 0.2f);
    }
    // Comes after the popup is registered, so the way back to this dialog is in place before the
    // scene is asked to change.
    if (NInfiniteSelectManager* select = NInfiniteSelectManager::sm_Instance.Get()) {
        select->ChangeTowerDeck();
    }
}

void NStartInfiGameDlg::OnNotifyNoDeckInfinityGame() {
    if (NSession* session = NSession::Existing()) {
        // LoadToSceneStage takes no target, so the session has to hold it beforehand.
        session->SetToSceneStage(NSceneStage::SceneStage_InfinityDeck);
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->LoadToSceneStage();
    }
}

void NStartInfiGameDlg::OnClick_SkillMacro() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(NConstants::NPanelSkillMacroDlg_Path, GameLoad::CachingType::Mortality_LoadStep);
    }
}
