/*
 * Runs the dialog that prepares an adventure stage: it shows the tried stage with its monsters,
 * rewards and cost, lets the player pick a base troop, and sends the start request. The stage
 * lives in NStageInstance's try data and the troop number in NCardTroopInven; UpdateGui redraws
 * from both after Start or a step to a neighbouring stage. A troop choice passes from the toggles
 * through OnChange_Troop to ShowTroop, which places the heroes on cards and compares their power
 * with an estimate made from the stage's waves. RegisterTemplate builds the widgets in the order
 * the index-based lookups rely on.
 */
#include "client/modes/NStartAdventureGameDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NLobbyGate.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NPolicyLockContent.h"
#include "client/data/NRewardData.h"
#include "client/data/NSpawnTroopData.h"
#include "client/data/NStageData.h"
#include "client/data/NTroopData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/net/session/NPopupManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NStageDepth.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NCrystalInven.h"
#include "client/model/social/NEventInven.h"
#include "client/modes/adventure/NAdventureDropItemDlgGui.h"
#include "client/modes/adventure/NAdventureManager.h"
#include "client/modes/adventure/NPanelAdvClearTicketPopup.h"
#include "client/modes/adventure/NStageMonsterFrame.h"
#include "client/modes/adventure/NStageRewadFrame.h"
#include "client/net/session/NSession.h"
#include "client/wire/NAccount1st.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/math/Saturate.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr GameLoad::CachingType kCaching = GameLoad::CachingType::Mortality_LoadStep;

void SetDialogPartShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* live = object.Get()) {
        live->SetActive(shown);
    }
}

void SetText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* live = label.Get()) {
        live->SetText(text);
    }
}

void Notify(const char* caption, const char* message) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize(caption), NUtil::Localize(message), nullptr, "");
}

eng::SceneObject* Push(const char* path) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    return manager ? manager->PushDialog(path, kCaching) : nullptr;
}

// A neighbouring index can exist and yet belong to another chapter or difficulty; UpdateGui hides
// the step buttons by this test and StepStage refuses the move by it.
bool SameChapterAndDifficulty(const NStageData& a, const NStageData& b) {
    return a.m_Chapter == b.m_Chapter && a.m_LevelOfDifficulty == b.m_LevelOfDifficulty;
}

NFormationType BaseFormation(NTroopsNo troop) {
    return NCardTroopInven::GetCampFormation(TroopType::Troop_Base, troop, 0);
}

// Looks at the user's last difficulty, not at the tried stage. UpdateGui and UpdateDeckPowerInfo
// must share this test, because the comparison labels hang under the objects UpdateGui shows or
// hides by it.
bool IsLastDifficultyEpic() {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    return user && user->LastLevelOfDifficulty() == NLevelOfDifficulty::Epic;
}

}  // namespace

void NStartAdventureGameDlg::Awake() {
    sm_Instance = eng::Ref<NStartAdventureGameDlg>(this);
}

void NStartAdventureGameDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A later dialog may have taken over sm_Instance in its own Awake; an unconditional reset
    // would make that dialog unreachable through it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Prepares what UpdateGui depends on before calling it: UpdateDeckPowerInfo reads
// m_ShowDebugPower, and ShowTroop fills its cards from the lists InitCampList has just emptied.
void NStartAdventureGameDlg::Start() {
    NGuiBase::Start();
    // Staff are known by the account type the server sent, never by a setting on the device.
    m_ShowDebugPower = NLobbyGate::IsStaff();
    for (const auto* label : {&m_DebugEnemyCombat, &m_DebugDeckCombat}) {
        if (eng::GuiLabel* live = label->Get()) {
            live->Owner().SetActive(m_ShowDebugPower);
        }
    }
    InitCampList();
    UpdateGui();
    SetDialogPartShown(m_SkillMacro, !NUserInstance::IsLockContent(NPolicyLockContent::Skill_Macro, false));
    // One lock decides three buttons: the ticket button and the short start button show together,
    // or the long start button shows without them.
    const bool ticketLocked = NUserInstance::IsLockContent(NPolicyLockContent::AdvClearTicket, false);
    SetDialogPartShown(m_BtnAdvClear, !ticketLocked);
    SetDialogPartShown(m_BtnAdvStartShort, !ticketLocked);
    SetDialogPartShown(m_BtnAdvStartLong, ticketLocked);
}

// Null both without a stage instance and without a chosen stage. A non-null result therefore also
// proves that NStageInstance::sm_Instance exists, and StepStage and OnStartAdventureGame use the
// instance unchecked on that ground.
std::shared_ptr<const NStageData> NStartAdventureGameDlg::TriedStage() const {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    return stage ? stage->TryGameData().TryStageData() : nullptr;
}

void NStartAdventureGameDlg::InitCampList() {
    // A group's cards are made the first time its formation shows: a troop seldom changes formation, and
    // the other groups' cards would be built and destroyed with every dialog unseen.
    m_CampCardList.assign(m_CampDecks.size(), {});
}

// Returns the cards of one formation group, collecting or creating them on first use. The group
// must be below m_CampDecks.size(). A deck that already has children supplies its own cards, an
// empty one gets kDeckSlots new ones, and without a deck object the list stays empty.
const std::vector<eng::Ref<NUpdateCardInstInfo>>& NStartAdventureGameDlg::CampCards(std::size_t group) {
    if (m_CampCardList.size() < m_CampDecks.size()) {
        m_CampCardList.resize(m_CampDecks.size());
    }
    std::vector<eng::Ref<NUpdateCardInstInfo>>& cards = m_CampCardList[group];
    eng::SceneObject* deck = m_CampDecks[group].Get();
    if (!cards.empty() || !deck) {
        return cards;
    }
    if (deck->ChildCount() > 0) {
        for (NUpdateCardInstInfo* card : deck->GetComponentsInChildren<NUpdateCardInstInfo>(true)) {
            cards.emplace_back(card);
        }
        return cards;
    }
    for (int slot = 1; slot <= kDeckSlots; ++slot) {
        eng::SceneObject* card = eng::SceneObject::Create("Card_" + std::to_string(slot), deck);
        // Cards stand 120 apart: slot 1 at -240, slot 3 at 0, slot 5 at 240. They are stored in
        // slot order, since ShowTroop looks for a hero's card at element slot - 1.
        card->SetLocalPosition({-240.0f + 120.0f * static_cast<float>(slot - 1), -120.0f, 0.0f});
        auto* info = card->AddComponent<NUpdateCardInstInfo>();
        info->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*card, "TxName", 0.0f));
        cards.emplace_back(info);
    }
    return cards;
}

// Redraws the stage part if a stage is being tried, and then the troop part in either case. Two
// separate epic tests are in use: the user's last difficulty switches m_objEpicMode and
// m_objNoEpicMode, while the stage itself switches m_EpicMode and m_AdventureMode.
void NStartAdventureGameDlg::UpdateGui() {
    const bool lastEpic = IsLastDifficultyEpic();
    SetDialogPartShown(m_objEpicMode, lastEpic);
    SetDialogPartShown(m_objNoEpicMode, !lastEpic);
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (std::shared_ptr<const NStageData> stage = TriedStage()) {
        const NStageData& s = *stage;
        // StepStage counts from this index and ShowTroop looks it up among the event's stages, so
        // it has to be current before Init_Troop runs below.
        m_CurrentStageIndex = s.m_StageIndex;
        if (NCrystalInven* crystals = NCrystalInven::sm_Instance.Get()) {
            const int charge = crystals->GetCrystalChargePoint(s.m_Chapter);
            SetText(m_CrystalCharge, NCrystalInven::ChargeText(charge));
            // The bar takes a fraction: a charge of 45 becomes 0.45. It is moved only while the
            // last difficulty is epic; the text above changes in both cases.
            if (eng::GuiProgressBar* slider = m_CrystalChargeSlider.Get(); slider && lastEpic) {
                slider->SetValue(static_cast<float>(charge) / 100.0f);
            }
        }
        const bool epic = s.CheckEpic();
        SetText(
            m_StageName,
            // The label reads "[[" as the bracket that opens no tag: the bracket before the coloured name
            // is doubled, or it would swallow the name's colour tag and show it.
            epic ? eng::TextFormat::Format("{0} [[{1}]", s.GetChapterName(), s.GetLevelOfDifficultyName(true))
                 : eng::TextFormat::Format("{0} [{1}]{2}-{3}", s.GetChapterName(),
                                           s.GetLevelOfDifficultyName(false), s.m_Chapter, s.m_Slot));
        SetDialogPartShown(m_AdventureMode, !epic);
        SetDialogPartShown(m_EpicMode, epic);
        if (NStageMonsterFrame* monsters = m_StageMonsterFrame.Get()) {
            monsters->m_StageData = stage;
            monsters->StartUpdateGui();
        }
        const std::shared_ptr<const NRewardData> reward = s.RewardData();
        const std::array<NRewardWay, 1> first{NRewardWay::First};
        // Without a reward row the ordinary frame is chosen, so the two frames always receive
        // opposite flags.
        const bool firstClear = reward && reward->GetReward(first, nullptr) != nullptr;
        for (auto [frame, shown] : {std::pair{m_StageRewardFrameInFirstClear.Get(), firstClear},
                                    std::pair{m_StageRewardFrame.Get(), !firstClear}}) {
            if (!frame) {
                continue;
            }
            frame->Owner().SetActive(shown);
            if (shown) {
                frame->m_StageData = stage;
                frame->StartUpdateGui();
            }
        }
        const std::string cost = eng::TextFormat::Format("X {0}", s.m_NeedCrystal);
        for (const eng::Ref<eng::GuiLabel>& label : m_StaminaCnts) {
            SetText(label, cost);
        }
        SetText(m_EpicStaminaCnt, cost);
        if (eng::GuiToggle* story = m_TgShowStory.Get()) {
            const auto waves = s.SpawnWaveTroopList();
            const bool hasStory = std::any_of(waves.begin(), waves.end(), [](const NSpawnTroopData& wave) {
                return wave.m_WaveCutSceneDataId > 0;
            });
            story->Owner().SetActive(hasStory);
            // The story plays by default until the stage is cleared.
            story->Set(!(user && user->IsClearStage(s.m_StageIndex)));
        }
        UpdateDeckPowerInfo();
        NDataManager* data = NDataManager::sm_Instance.Get();
        if (epic || !data) {
            SetDialogPartShown(m_btnAfterStage, false);
            SetDialogPartShown(m_btnBeforeStage, false);
        } else {
            // Neighbours are plain index steps: from stage 12, stages 13 and 11. Going forward
            // also needs stage 12 cleared; going back needs no more than the same chapter and
            // difficulty.
            const auto next = data->FindStageData(s.m_StageIndex + 1);
            const auto prev = data->FindStageData(s.m_StageIndex - 1);
            SetDialogPartShown(m_btnAfterStage,
                               next && SameChapterAndDifficulty(*next, s) && user &&
                                   user->IsClearStage(NStageDepth::Adventure, s.m_StageIndex));
            SetDialogPartShown(m_btnBeforeStage, prev && SameChapterAndDifficulty(*prev, s));
        }
    }
    m_SelectTroop = static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo());
    m_SelectTroopCamp = BaseFormation(m_SelectTroop);
    Init_Troop();
}

// Shows the selected troop by way of its toggle: switching it on fires onChange, which calls
// OnChange_Troop. Troop n sits at index n - 1, and a selection of 0 falls back to the first
// toggle.
void NStartAdventureGameDlg::Init_Troop() {
    const int i = std::max(static_cast<int>(m_SelectTroop) - 1, 0);
    if (i >= static_cast<int>(m_TogglesDeckSelect.size())) {
        return;
    }
    eng::GuiToggle* toggle = m_TogglesDeckSelect[static_cast<std::size_t>(i)].Get();
    if (!toggle) {
        return;
    }
    if (toggle->Value()) {
        // An already-on toggle reports nothing: the troop is shown here instead.
        OnChange_Troop(m_SelectTroop);
        return;
    }
    toggle->Set(true);
}

// Reached from a toggle's change and from Init_Troop. The choice is frozen while a start request
// is pending, so that the troop on show remains the one that was sent.
void NStartAdventureGameDlg::OnChange_Troop(NTroopsNo troopNo) {
    if (m_WaitForServer) {
        return;
    }
    int number = static_cast<int>(troopNo);
    const int i = std::max(number - 1, 0);
    if (i >= static_cast<int>(m_TogglesDeckSelect.size())) {
        return;
    }
    eng::GuiToggle* toggle = m_TogglesDeckSelect[static_cast<std::size_t>(i)].Get();
    // The callback does not say which way the toggle went, so its value is read here; a toggle
    // that was switched off must not select its troop.
    if (!toggle || !toggle->Value()) {
        return;
    }
    number = std::max(number, 1);
    if (number >= 4) {
        eng::Log::Info("OnChange_Troop::troopIdxs({}) over limit.", number);
        return;
    }
    m_SelectTroop = static_cast<NTroopsNo>(number);
    m_SelectTroopCamp = BaseFormation(m_SelectTroop);
    NCardTroopInven::SetSelectedTroopsNo(number);
    if (!NCardTroopInven::Request_TroopsInfo(TroopType::Troop_Base)) {
        // Up to date: shown now, its power worked out once with it.
        ShowTroop();
        return;
    }
    // The troops-information answer shows the heroes; until then the power of what is held.
    UpdateDeckPowerInfo();
}

// Setting the cached troop number to 0 makes it differ from troops 1 to 3, so the power update at
// the end of ShowTroop computes the sum anew although the selected number is unchanged.
void NStartAdventureGameDlg::UpdateChangeTroopNo() {
    // Called by the troop replies: the troop's heroes may have changed.
    m_MyDeckPowerTroop = 0;
    ShowTroop();
}

// Maps formation values, counted from 1, to group positions from 0 and clamps the rest: with 4
// groups, 1 gives 0, 4 gives 3, 7 gives 3 and a value below 1 gives 0. With no groups the result
// is still 0, so the caller must check it against the size.
int NStartAdventureGameDlg::FormationGroupIndex(NFormationType formation, std::size_t groupCount) {
    if (groupCount == 0) {
        return 0;
    }
    return std::clamp(static_cast<int>(formation) - 1, 0, static_cast<int>(groupCount) - 1);
}

// Redraws the formation caption, card group, heroes, event marks and power for m_SelectTroop. The
// deck is walked twice: the first pass finds out which cards will be used, the second fills them,
// with the unused cards emptied in between and hidden at the end.
void NStartAdventureGameDlg::ShowTroop() {
    NFormationType formation = BaseFormation(m_SelectTroop);
    if (formation == NFormationType::FormationType_None) {
        formation = NFormationType::FormationType_32;
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const int level = std::max(user ? user->GetCampTypeLevel(formation) : 1, 1);
    SetText(m_lbCampName, eng::TextFormat::Format("{0} Lv.{1}", NConstants::GetCampName(formation), level));
    m_Troop.Fill(TroopType::Troop_Base, m_SelectTroop);
    const NTroopDic::CardList deck =
        NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_Base, m_SelectTroop);

    const int c = FormationGroupIndex(m_SelectTroopCamp, m_CampDecks.size());
    m_CardInfos.clear();
    for (std::size_t i = 0; i < m_CampDecks.size(); ++i) {
        eng::SceneObject* group = m_CampDecks[i].Get();
        if (!group) {
            continue;
        }
        group->SetActive(static_cast<int>(i) == c);
    }
    // FormationGroupIndex gives 0 for an empty list too, which this size test catches; m_CardInfos
    // then stays empty and no hero finds a card.
    if (c >= 0 && static_cast<std::size_t>(c) < m_CampDecks.size()) {
        m_CardInfos = CampCards(static_cast<std::size_t>(c));
    }
    // Marks from the previous draw may still hang under another formation's cards, so all are
    // hidden before any is placed again.
    for (const eng::Ref<eng::SceneObject>& mark : m_EventHeroMark) {
        SetDialogPartShown(mark, false);
    }
    // The cards the heroes go to are known first: only the others are emptied, since a hero's refresh starts
    // from the blank layout itself. Those left without a hero are hidden after the heroes are placed, so a
    // card that shows a hero again is never hidden and shown in between (hiding a card changes nothing of
    // it).
    const auto cardOf = [this](const NTroopDic::CardPtr& hero) -> NUpdateCardInstInfo* {
        // Deck slots count from 1, and 0 means that the hero has no place here. With five cards,
        // slot 5 gives element 4 and slot 6 gives null.
        const int slot = hero ? hero->GetDeckSlotPos(TroopType::Troop_Base, m_SelectTroop) : 0;
        if (slot == 0 || slot > static_cast<int>(m_CardInfos.size())) {
            return nullptr;
        }
        return m_CardInfos[static_cast<std::size_t>(slot - 1)].Get();
    };
    std::vector<bool> placed(m_CardInfos.size(), false);
    for (const NTroopDic::CardPtr& hero : deck) {
        if (cardOf(hero)) {
            placed[static_cast<std::size_t>(hero->GetDeckSlotPos(TroopType::Troop_Base, m_SelectTroop) - 1)] =
                true;
        }
    }
    for (std::size_t i = 0; i < m_CardInfos.size(); ++i) {
        if (NUpdateCardInstInfo* card = m_CardInfos[i].Get(); card && !placed[i]) {
            card->SetCard_Inst(nullptr);
            card->InitCardInfo();
        }
    }

    // Stays empty unless the merit event names the stage on show, so no hero is marked for any
    // other stage.
    std::optional<std::vector<int>> favouredGroups;
    if (NEventInven* events = NEventInven::sm_Instance.Get()) {
        const auto stages = events->GetEvent_StageDataIndex(NEventType::SpecialMerit);
        if (stages && std::find(stages->begin(), stages->end(), m_CurrentStageIndex) != stages->end()) {
            favouredGroups = events->GetEvent_HeroGroupIndex(NEventType::SpecialMerit);
        }
    }
    for (const NTroopDic::CardPtr& hero : deck) {
        NUpdateCardInstInfo* card = cardOf(hero);
        if (!card) {
            continue;
        }
        const int slot = hero->GetDeckSlotPos(TroopType::Troop_Base, m_SelectTroop);
        const int group = hero->CardData() ? hero->CardData()->m_CardGroup : 0;
        // The slot is at least 1 here, because cardOf returned a card for it; only the upper end
        // has to be checked against the marks, whose number can differ from that of the cards.
        if (favouredGroups && slot <= static_cast<int>(m_EventHeroMark.size()) &&
            std::find(favouredGroups->begin(), favouredGroups->end(), group) != favouredGroups->end()) {
            if (eng::SceneObject* mark = m_EventHeroMark[static_cast<std::size_t>(slot - 1)].Get()) {
                // The mark moves under the hero's card and has its local transform reset, so it
                // sits on that card's origin whatever card held it before.
                mark->SetParent(&card->Owner());
                mark->SetLocalPosition({0.0f, 0.0f, 0.0f});
                mark->SetLocalRotation(eng::Quaternion::Identity());
                mark->SetLocalScale({1.0f, 1.0f, 1.0f});
                mark->SetActive(true);
            }
        }
        card->Owner().SetActive(true);
        card->SetCard_Inst(hero);
    }
    for (std::size_t i = 0; i < m_CardInfos.size(); ++i) {
        if (NUpdateCardInstInfo* card = m_CardInfos[i].Get(); card && !placed[i]) {
            card->Owner().SetActive(false);
        }
    }
    UpdateDeckPowerInfo(&deck);
}

void NStartAdventureGameDlg::UpdateDeckPowerInfo() {
    UpdateDeckPowerInfo(nullptr);
}

// Refreshes both power figures and their comparison. The player's sum is kept per troop number:
// while the selected number equals m_MyDeckPowerTroop the stored sum is used, so a change of
// heroes within the troop must first reset that number, as UpdateChangeTroopNo does.
void NStartAdventureGameDlg::UpdateDeckPowerInfo(const NTroopDic::CardList* shownDeck) {
    const int troop = NCardTroopInven::SelectedTroopsNo();
    if (m_MyDeckPowerTroop != troop) {
        // The heroes just shown serve when they are the chosen troop's: the list is not asked for again.
        m_MyDeckPower =
            shownDeck && troop == static_cast<int>(m_SelectTroop) ? DeckPower(*shownDeck) : GetMyDeckPower();
        m_MyDeckPowerTroop = troop;
    }
    const int my = m_MyDeckPower;
    const int enemy = m_EnemyTotalPower = GetEnemyDeckPower();
    // One index picks both colour and wording: an index of 2 looks up the text
    // Combat_LevelOfDifficulty_2.
    const int index = NUtil::ComparePowerIndex(my, enemy);
    const eng::Color color = NUtil::PowerColor(index);
    if (eng::GuiLabel* label = m_lbMyDeckTroopPower.Get()) {
        label->SetText(NUtil::GetMoneyString(std::to_string(my)));
        label->SetColor(color);
    }
    if (eng::GuiSprite* arrow = m_spPowerArrow.Get()) {
        arrow->Owner().SetActive(false);
    }
    eng::GuiLabel* comparison =
        (IsLastDifficultyEpic() ? m_lbDeckTotalPower_Epic : m_lbDeckTotalPower_Adv).Get();
    if (comparison) {
        comparison->SetText(NUtil::Localize(eng::TextFormat::Format("Combat_LevelOfDifficulty_{0}", index)));
        comparison->SetColor(color);
    }
    if (m_ShowDebugPower) {
        SetText(m_DebugEnemyCombat, std::to_string(m_EnemyTotalPower));
        SetText(m_DebugDeckCombat, std::to_string(my));
    }
}

// Goes by the inventory's selected troop rather than m_SelectTroop, because UpdateGui asks for the
// power before it has taken that number over.
int NStartAdventureGameDlg::GetMyDeckPower() const {
    return DeckPower(NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_Base,
                                                                  NCardTroopInven::SelectedTroopsNo()));
}

int NStartAdventureGameDlg::DeckPower(const NTroopDic::CardList& deck) {
    return NCardManager::GetTotalDeckBattleAbility(deck, {}, true, NTeamFlag::User);
}

// The estimate is kept for one stage, which is recognised by its pointer. Holding the shared
// pointer keeps that row alive, so no other row can turn up at the same address and pass for it.
// Without a stage the answer is 0.
int NStartAdventureGameDlg::GetEnemyDeckPower() {
    std::shared_ptr<const NStageData> stage = TriedStage();
    if (!stage) {
        return 0;
    }
    // 75 heroes built and equipped for one figure: worked out once per stage, not at every redraw.
    if (stage != m_EnemyPowerStage) {
        m_EnemyTotalPower = EstimateEnemyPower(*stage);
        m_EnemyPowerStage = std::move(stage);
    }
    return m_EnemyTotalPower;
}

// Builds the wave's heroes just for the count and returns their summed power with the number of
// troops found, leaving the averaging to the callers. Without the data manager the purpose fields
// alone are filled.
NStartAdventureGameDlg::WavePower NStartAdventureGameDlg::MeasureWave(const NSpawnTroopData& wave,
                                                                      int stageLevel) {
    WavePower power;
    power.purpose = wave.m_WavePurpose;
    power.purposeValue = wave.m_PurposeValue;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return power;
    }
    for (int troopId : wave.TroopList()) {
        const auto troop = data->FindTroopData(troopId);
        // An unknown troop is left out of the count as well as the sum: of three ids with one
        // unknown, the average is taken over two.
        if (!troop) {
            continue;
        }
        std::vector<std::shared_ptr<NCardInstance>> heroes;
        int front = 0;
        int back = 0;
        for (int cardIndex : troop->CardList()) {
            auto row = data->FindCardData(cardIndex);
            if (!row) {
                continue;
            }
            // Slots follow the heroes actually made, so an unknown card leaves no gap: if the
            // second of three cards is missing, the third takes slot 2.
            const auto slot = static_cast<std::uint8_t>(heroes.size() + 1);
            auto hero = std::make_shared<NCardInstance>(std::shared_ptr<const NCardData>(row));
            hero->SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, slot);
            hero->SetLevel(stageLevel);
            // Front and back line are counted separately. EquipPlayer is given the number of
            // heroes placed earlier in the same line, so the counter rises after the call: the
            // second front hero is equipped with 1.
            int& running = NCardManager::IsFrontLine(troop->m_CampType, slot) ? front : back;
            NCardManager::EquipPlayer(troop.get(), hero.get(), slot, running, nullptr);
            ++running;
            heroes.push_back(std::move(hero));
        }
        power.sum += NCardManager::GetTotalDeckBattleAbility(heroes, {}, true, NTeamFlag::Enemy);
        ++power.troops;
    }
    return power;
}

int NStartAdventureGameDlg::CombineWavePowers(const std::vector<WavePower>& waves) {
    std::int64_t total = 0;
    for (const WavePower& wave : waves) {
        // A survival wave counts as many times as its purpose value, from 2 upwards; otherwise the
        // factor is 1, which also keeps the division in the next step away from zero and negative
        // numbers.
        const std::int64_t times =
            wave.purpose == NWavePurpose::SurvivalWave && wave.purposeValue >= 2 ? wave.purposeValue : 1;
        // The limit is compared before multiplying, because signed overflow is undefined; a
        // product that would be too large becomes INT64_MAX.
        std::int64_t value = wave.sum > INT64_MAX / times ? INT64_MAX : wave.sum * times;
        // A wave in which no troop was found has nothing to average and must not divide by zero.
        if (wave.troops > 0) {
            value /= wave.troops;
        }
        total = eng::SaturatingAdd(total, value);
    }
    const auto count = static_cast<std::int64_t>(waves.size());
    if (count > 0) {
        // Held in the int range before the float step, which would overflow a wider value.
        total = std::min<std::int64_t>(total / count, std::numeric_limits<int>::max());
        // Single precision as the game has it: each wave adds 2 % to the average wave.
        total =
            static_cast<std::int64_t>(static_cast<float>(total) * (static_cast<float>(count) * 0.02f + 1.0f));
    }
    // The wave bonus can lift a capped average above the int range again, so the result is
    // narrowed with saturation.
    return eng::SaturateCast<int>(total);
}

int NStartAdventureGameDlg::EstimateEnemyPower(const NStageData& stage) {
    std::vector<WavePower> waves;
    for (const NSpawnTroopData& wave : stage.SpawnWaveTroopList()) {
        waves.push_back(MeasureWave(wave, stage.m_StageLevel));
    }
    return CombineWavePowers(waves);
}

// Lets the first wave stand for all: its average per troop is raised by 2 % for each wave of the
// stage, without the survival factor. An average of 1000 in a stage of 5 waves gives 1100.
int NStartAdventureGameDlg::EstimateFirstWavePower(const NStageData& stage) {
    const int waves = stage.SpawnWaveCount();
    if (waves == 0) {
        return 0;
    }
    const WavePower first = MeasureWave(*stage.SpawnWaveTroop(0), stage.m_StageLevel);
    std::int64_t power = first.troops > 0 ? first.sum / first.troops : first.sum;
    power = std::min<std::int64_t>(power, std::numeric_limits<int>::max());
    return eng::SaturateCast<int>(
        static_cast<std::int64_t>(static_cast<float>(power) * (static_cast<float>(waves) * 0.02f + 1.0f)));
}

void NStartAdventureGameDlg::OnClick_StartAdventureGame() {
    if (NStageInstance::sm_Instance) {
        OnStartAdventureGame();
    }
}

// Sends the start request for the tried stage and the chosen troop. m_WaitForServer is raised
// before sending: a second click then ends at the test above it, and OnChange_Troop ignores the
// toggles meanwhile.
void NStartAdventureGameDlg::OnStartAdventureGame() {
    const std::shared_ptr<const NStageData> stage = TriedStage();
    if (!stage) {
        eng::Log::Warning("OnClick_StartAdventureGame:: no try stage data");
        return;
    }
    if (m_WaitForServer) {
        return;
    }
    m_WaitForServer = true;
    // Troop, stage and crystal chapter are stored before the send call, so the attempt is complete
    // when the request is made.
    NCardTroopInven::SetSelectedTroopsNo(static_cast<int>(m_SelectTroop));
    NStageInstance* attempt = NStageInstance::sm_Instance.Get();
    attempt->TryGameData().SetTryStageData(stage);
    attempt->SetTryCrystalChapter(stage->m_Chapter);
    if (stage->m_GameMode == NGameMode::CrystalDungeon) {
        attempt->SendStartCrystalDungeonGame();
    } else {
        attempt->SendStartAdventureGame();
    }
    if (stage->m_StageIndex == 4) {
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->Account1stDone(NAccount1st::Adventure);
        }
    }
}

// Moves the tried stage by an index step and redraws the dialog. From stage 12, +1 looks up stage
// 13: if there is no such row nothing happens, and if it belongs to another chapter or difficulty
// a notice appears and stage 12 remains.
void NStartAdventureGameDlg::StepStage(int step) {
    const std::shared_ptr<const NStageData> tried = TriedStage();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!tried || !data) {
        return;
    }
    std::shared_ptr<const NStageData> stage = data->FindStageData(m_CurrentStageIndex + step);
    if (!stage) {
        return;
    }
    if (!SameChapterAndDifficulty(*stage, *tried)) {
        Notify("Label_Common_Notify", "Message_Adventure_0001");
        return;
    }
    // The new stage is stored first, as UpdateGui reads it back through TriedStage and updates
    // m_CurrentStageIndex from it.
    NStageInstance::sm_Instance->TryGameData().SetTryStageData(std::move(stage));
    UpdateGui();
}

void NStartAdventureGameDlg::OnClick_BeforeStage() {
    StepStage(-1);
}

void NStartAdventureGameDlg::OnClick_AfterStage() {
    StepStage(+1);
}

namespace {
// The tried stage's best clear stars; 0 without a stage.
int TriedStageStars(const NUserInstance& user, const NStageData* stage) {
    return stage ? user.GetStageClearStar(stage->m_StageIndex) : 0;
}
}  // namespace

// Two conditions stand before the continue dialog, and each has its own notice. The adventure
// depth is tested first, so a player who also lacks the stars sees the depth notice alone.
void NStartAdventureGameDlg::OnClick_Continue() {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        return;
    }
    if (user->GetStageDepth(NStageDepth::Adventure) <= 4) {
        Notify("Label_Common_Notify", "Message_Adventure_NoContinue");
        return;
    }
    if (TriedStageStars(*user, TriedStage().get()) >= NConstantsCS::AdventureDefine::MAX_CLEAR_STAR) {
        Push(kContinuePath);
        return;
    }
    Notify("Message_Adv_EndlessBattle_Name", "Message_Adventure_Need_ThreeStar");
}

void NStartAdventureGameDlg::OnClick_AdvTicket() {
    if (NUserInstance::IsLockContent(NPolicyLockContent::AdvClearTicket, true)) {
        return;
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        return;
    }
    if (TriedStageStars(*user, TriedStage().get()) >= NConstantsCS::AdventureDefine::MAX_CLEAR_STAR) {
        // An open popup is left as it is; a second click would otherwise push another one.
        if (!NPanelAdvClearTicketPopup::sm_Instance) {
            Push(NPanelAdvClearTicketPopup::kPath);
        }
        return;
    }
    Notify("Message_Adv_EndlessBattle_Name", "AdvClearTicket_Need_ThreeStar");
}

void NStartAdventureGameDlg::OnClick_ChangeHero() {
    if (NAdventureManager* manager = NAdventureManager::sm_Instance.Get()) {
        manager->ChangeToHero();
    }
}

// Leaves for the hero scene, which is refused from within the game scene. The return to this
// dialog is queued before the scene change; if the popup manager or the stage is missing, the
// change is still asked for, without that return.
void NStartAdventureGameDlg::OnClick_ChangeHeroDetail() {
    NSession* session = NSession::sm_Session();
    if (session && session->CurrentStage() == NSceneStage::SceneStage_Game) {
        Notify("Label_Common_Notify", "Message_InGame_Cant_To_Hero");
        return;
    }
    NPopupManager* popups = NPopupManager::sm_Instance.Get();
    const std::shared_ptr<const NStageData> stage = TriedStage();
    if (popups && stage) {
        // This dialog opens again over the map when the player comes back.
        popups->Add_Adventure(kPath, stage, 0.2f);
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_Hero);
    }
}

// The stage is checked before the push, so no drop list opens without a stage to fill it.
void NStartAdventureGameDlg::OnClick_DropItemDlg() {
    const std::shared_ptr<const NStageData> stage = TriedStage();
    if (!stage) {
        return;
    }
    if (eng::SceneObject* dialog = Push(NAdventureDropItemDlgGui::kPath)) {
        if (auto* drops = dialog->GetComponent<NAdventureDropItemDlgGui>()) {
            drops->SetDropItem(stage, true);
        }
    }
}

void NStartAdventureGameDlg::OnClick_SkillMacro() {
    Push(NConstants::NPanelSkillMacroDlg_Path);
}

// m_MercenaryDlg remembers the opened dialog and blocks a second one. If the push yields nothing
// the reference stays empty, so the next click tries again.
void NStartAdventureGameDlg::OnClick_Mecenary() {
    if (NUserInstance::IsLockContent(NPolicyLockContent::Mercenary, true) || m_MercenaryDlg) {
        return;
    }
    m_MercenaryDlg = eng::Ref<eng::SceneObject>(Push(kMercenaryPath));
}

// Runs from the toggle's onChange and carries its state into the attempt's try data; the default
// that UpdateGui sets takes the same path when it changes the value.
void NStartAdventureGameDlg::OnToggle_ShowStory() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    eng::GuiToggle* toggle = m_TgShowStory.Get();
    if (stage && toggle) {
        stage->TryGameData().m_ShowStory = toggle->Value();
    }
}

// Registers a builder that creates the dialog and fills its widget fields. Lists are filled in
// ascending order because other methods index them by troop, formation or slot minus 1, and parent
// objects are made before the labels placed under them.
void NStartAdventureGameDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NStartAdventureGameDlg>();
        // Callbacks capture this reference rather than the raw pointer, so a toggle that fires
        // after the dialog is gone does nothing.
        const eng::Ref<NStartAdventureGameDlg> self(dialog);
        NMessageBoxSlots::BuildFrame(root, *dialog, 1000, 640);
        const auto label = [](eng::SceneObject& parent, const char* name, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(parent, name, y));
        };
        const auto object = [](eng::SceneObject& parent, const char* name) {
            return eng::Ref<eng::SceneObject>(eng::SceneObject::Create(name, &parent));
        };
        const auto toggle = [](eng::SceneObject& parent, const std::string& name, float x, float y,
                               int group) {
            eng::SceneObject* made = eng::SceneObject::Create(name, &parent);
            made->SetLocalPosition({x, y, 0.0f});
            auto* box = made->AddComponent<eng::GuiSprite>();
            box->SetDimensions(120, 60);
            box->SetCollider(true);
            auto* tg = made->AddComponent<eng::GuiToggle>();
            tg->SetGroup(group);
            return tg;
        };
        dialog->m_StageName = label(root, "StageName", 290.0f);
        dialog->m_objEpicMode = object(root, "objEpicMode");
        dialog->m_objNoEpicMode = object(root, "objNoEpicMode");
        dialog->m_AdventureMode = object(root, "AdventureMode");
        dialog->m_EpicMode = object(root, "EpicMode");
        dialog->m_CrystalCharge = label(root, "CrystalCharge", 250.0f);
        dialog->m_CrystalChargeSlider = eng::Ref<eng::GuiProgressBar>(
            eng::SceneObject::Create("CrystalChargeSlider", &root)->AddComponent<eng::GuiSlider>());
        constexpr float kRewardFrameY = 30.0f;
        dialog->m_StageMonsterFrame =
            eng::Ref<NStageMonsterFrame>(NStageMonsterFrame::AddTo(root, "StageMonsterFrame", 160.0f, 600.0f));
        // The first clear's frame and the cleared stage's stand in one place: only one shows at a time.
        dialog->m_StageRewardFrameInFirstClear = eng::Ref<NStageRewadFrame>(
            NStageRewadFrame::AddTo(root, kRewardFrameY, "StageRewardFrameInFirstClear"));
        dialog->m_StageRewardFrame = eng::Ref<NStageRewadFrame>(NStageRewadFrame::AddTo(root, kRewardFrameY));
        constexpr int kTroopGroup = 33;
        // The offset puts troop 1 at x -150, troop 2 at 0 and troop 3 at 150.
        for (int troop = 1; troop <= NCardTroopInven::Base_Troop_Max; ++troop) {
            eng::GuiToggle* tg =
                toggle(root, "TgDeck" + std::to_string(troop), -300.0f + 150.0f * troop, -40.0f, kTroopGroup);
            NMessageBoxSlots::AddTroopCaption(tg->Owner(), troop);
            tg->onChange.emplace_back([self, troop] {
                if (NStartAdventureGameDlg* live = self.Get()) {
                    live->OnChange_Troop(static_cast<NTroopsNo>(troop));
                }
            });
            dialog->m_TogglesDeckSelect.emplace_back(tg);
        }
        for (int formation = 1; formation <= kFormationGroups; ++formation) {
            // Its cards are made when the formation first shows (CampCards).
            eng::SceneObject* group =
                eng::SceneObject::Create("CampDeck_" + std::to_string(formation), &root);
            group->SetActive(false);
            dialog->m_CampDecks.emplace_back(group);
        }
        eng::SceneObject* marks = eng::SceneObject::Create("EventHeroMarks", &root);
        // Marks begin under a common parent and move to the hero cards in ShowTroop, mark n
        // serving deck slot n.
        for (int slot = 1; slot <= kDeckSlots; ++slot) {
            eng::SceneObject* mark = eng::SceneObject::Create("EventHeroMark_" + std::to_string(slot), marks);
            mark->AddComponent<eng::GuiSprite>()->SetSpriteName("EventHeroMark");
            mark->SetActive(false);
            dialog->m_EventHeroMark.emplace_back(mark);
        }
        dialog->m_lbCampName = label(root, "lbCampName", -190.0f);
        dialog->m_lbMyDeckTroopPower = label(root, "lbMyDeckTroopPower", -215.0f);
        dialog->m_lbDeckTotalPower_Adv =
            label(*dialog->m_objNoEpicMode.Get(), "lbDeckTotalPower_Adv", -240.0f);
        dialog->m_lbDeckTotalPower_Epic =
            label(*dialog->m_objEpicMode.Get(), "lbDeckTotalPower_Epic", -240.0f);
        dialog->m_spPowerArrow = eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create("spPowerArrow", &root)->AddComponent<eng::GuiSprite>());
        dialog->m_StaminaCnts.push_back(label(*dialog->m_AdventureMode.Get(), "StaminaCnt", -270.0f));
        dialog->m_EpicStaminaCnt = label(*dialog->m_EpicMode.Get(), "EpicStaminaCnt", -270.0f);
        // Captioned: the toggle shows only for a stage with a story, whose scenes it turns on or off.
        eng::GuiToggle* story = NMessageBoxSlots::AddToggle(root, "TgShowStory", 400.0f, 200.0f, 0, "Label_Story");
        story->onChange.emplace_back([self] {
            if (NStartAdventureGameDlg* live = self.Get()) {
                live->OnToggle_ShowStory();
            }
        });
        dialog->m_TgShowStory = eng::Ref<eng::GuiToggle>(story);
        dialog->m_DebugEnemyCombat = label(root, "DebugEnemyCombat", 270.0f);
        dialog->m_DebugDeckCombat = label(root, "DebugDeckCombat", -160.0f);
        // Each button captioned with the term of its role.
        const auto button = [&root, dialog](const char* name, float x, float y, const char* operation,
                                            const char* term) {
            NMessageBoxSlots::AddButton(root, name, x, y, dialog, operation, "Label", term);
            return eng::Ref<eng::SceneObject>(root.FindChild(name));
        };
        dialog->m_btnBeforeStage =
            button("BtnBeforeStage", -460.0f, 0.0f, "OnClick_BeforeStage", "Label_Prev");
        dialog->m_btnAfterStage = button("BtnAfterStage", 460.0f, 0.0f, "OnClick_AfterStage", "Label_Next");
        dialog->m_SkillMacro =
            button("BtnSkillMacro", -100.0f, -290.0f, "OnClick_SkillMacro", "Label_SkillMacro");
        dialog->m_BtnAdvClear = button("BtnAdvClear", 140.0f, -290.0f, "OnClick_AdvTicket", "Label_Ticket");
        dialog->m_BtnAdvStartShort =
            button("BtnAdvStartShort", 340.0f, -290.0f, "OnClick_StartAdventureGame", "Label_Start");
        dialog->m_BtnAdvStartLong =
            button("BtnAdvStartLong", 300.0f, -290.0f, "OnClick_StartAdventureGame", "Label_Start");
        // The references returned from here on are dropped, since no method of the dialog shows or
        // hides these buttons.
        button("BtnContinue", 140.0f, -220.0f, "OnClick_Continue", "Label_Common_Continue");
        button("BtnChangeHero", -300.0f, -290.0f, "OnClick_ChangeHero", "Label_ChangeHero");
        button("BtnChangeHeroDetail", -300.0f, -220.0f, "OnClick_ChangeHeroDetail", "Label_HeroDetail");
        button("BtnDropItem", 400.0f, 120.0f, "OnClick_DropItemDlg", "Label_DropItem");
        button("BtnMecenary", -100.0f, -220.0f, "OnClick_Mecenary", "Mercenary_Hire");
        button("BtnClose", 460.0f, 290.0f, "OnClick_Close", "Tag_Close");
    });
}
