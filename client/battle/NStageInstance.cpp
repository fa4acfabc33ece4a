/*
 * Takes a chosen battle from the button press to the loaded scene, and keeps the experience
 * snapshots behind the level-ups shown between waves. A SendStart method picks or reads the stage
 * row in m_TryGameData and refuses what it can at once. Most then run CheckGameStart, a task that
 * puts the remaining questions in message boxes and ends by calling a Start method by its name.
 * That method asks for the troop's details and sends the request through the session. StageStart
 * later loads the cutscene or the battle. m_bNextStep carries the answers of the boxes, and
 * m_currentRoutine holds the one running check.
 */
#include "client/model/battle/NStageInstance.h"

#include "client/battle/NBattleHooks.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/NSkipWealthDlg.h"
#include "client/battle/screen/NVitalGauge.h"
#include "client/battle/screen/NWealthChargeMsgBoxGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/data/NRewardData.h"
#include "client/data/NStoryData.h"
#include "client/gui/NEventDelegate.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NItemInven.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/model/modes/NMercenaryInven.h"
#include "client/model/modes/NQuestInven.h"
#include "client/model/modes/NRaidInven.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/model/modes/NVisitInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NNotifyInven.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionStores.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace {

// Stage rows of the modes whose battle does not depend on a stage the player picked; their
// SendStart methods look them up by these indices.
constexpr int kPvpStage = 5006;
constexpr int kGameViewStage = 4999;
constexpr int kSurvivalStage = 70000;
// Shop products handed to OfferCharge. The first reward of the product gives the amount shown in
// the offer, so a product put here needs a reward row with at least one entry.
constexpr int kCrystalChargeProduct = 10401;
constexpr int kSkullChargeProduct = 10404;

std::string Notify() {
    return NUtil::Localize("Label_Common_Notify");
}

// The callback is the name of an operation on the target, given as text. Renaming a method such as
// EndGameStart therefore means changing the strings that name it too, since the compiler does not
// compare them with the methods.
void ShowOk(std::string_view key, eng::Component* target, std::string_view callback) {
    NOkMessageBox::OpenMessageBox(Notify(), NUtil::Localize(key), target, callback);
}

void AskYesNo(std::string_view title, std::string_view message, eng::Component* target, std::string_view yes,
              std::string_view no) {
    NMessageBoxYesNo::OpenMessageBoxYesNo(title, message, NMessageBoxSlots::MakeRecord(target, yes),
                                          NMessageBoxSlots::MakeRecord(target, no));
}

std::shared_ptr<const NStageData> FindStage(int index) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindStageData(index) : nullptr;
}

// A stored selection of 0 or less becomes troop 1. CheckOverrideDeck takes troop number 0 as no
// troop at all, so the lower bound matters to the callers that pass this on.
NTroopsNo SelectedTroop() {
    return static_cast<NTroopsNo>(std::max(1, NCardTroopInven::SelectedTroopsNo()));
}

// The charge offer of a shop product for a short wealth; false when the product or its reward is missing.
bool OfferCharge(int productIndex, std::string_view caption, std::string_view formatKey, WealthType charge,
                 eng::Component* target, std::string_view confirm, std::string_view cancel) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NProductData> product = data ? data->FindProductData(productIndex) : nullptr;
    if (!product || !product->m_RewardData || product->m_RewardData->m_Rewards.empty() ||
        !product->m_RewardData->m_Rewards.front()) {
        return false;
    }
    const int count =
        product->m_RewardData->m_Rewards.front()->GetCount(NRewardData::NRewardBase::CountType::Max);
    // Both amounts are raised to at least 0 before the cast to unsigned; without that, -1 would be
    // offered as 4294967295.
    NWealthChargeMsgBoxGui::Open(
        caption, NUtil::Localize(formatKey), charge, static_cast<std::uint32_t>(std::max(count, 0)),
        WealthType::Ruby, static_cast<std::uint32_t>(std::max(product->GetJewelPrice(true), 0)),
        NMessageBoxSlots::MakeRecord(target, confirm), NMessageBoxSlots::MakeRecord(target, cancel));
    return true;
}

// The first stack of the pass kind, fewest passes first, as the material of a paid entry.
std::optional<NetUseMaterial> PassMaterial(NItemType pass, bool& none) {
    none = false;
    std::vector<std::shared_ptr<NItemInstance>> stacks = NItemInven::Instance().FindItemInstListByType(pass);
    if (stacks.empty()) {
        none = true;
        return std::nullopt;
    }
    // The list is a local copy, so sorting it leaves the inventory's own order alone. Stacks of 5,
    // 2 and 2 passes give the first of the two small ones, as a stable sort keeps equal counts in
    // their found order. One pass of that stack is named as the material.
    std::stable_sort(stacks.begin(), stacks.end(),
                     [](const auto& a, const auto& b) { return a->ItemCount() < b->ItemCount(); });
    return NetUseMaterial{stacks.front()->ItemSeq(), 1};
}

}  // namespace

// Copies the id and the experience rather than keeping the hero, because the hero object goes on
// gaining experience and the old value is what a later level is compared with. A null hero leaves
// the snapshot as it was.
void NStageInstance::NCardExpInfo::UpdateCardExpInfo(const NCardInstance* cardInst) {
    if (!cardInst) {
        return;
    }
    m_Guid = cardInst->CardSeq();
    m_Exp = cardInst->m_CardExp();
}

// Moves to the next macro and restarts its time. With three macros the step runs 0, 1, 2 and then
// back to 0, as 3 is no longer below the size. An empty list gives step 0 at once; with a null
// list the step just counts on.
void NStageInstance::NSkillMacroProcInfo::NextStep(const NSkillMacroInven::MacroList* macroInfoList) {
    m_ProcTime = 0.0f;
    ++m_MacroStep;
    if (macroInfoList && m_MacroStep >= static_cast<int>(macroInfoList->size())) {
        m_MacroStep = 0;
    }
}

void NStageInstance::Awake() {
    sm_Instance = eng::Ref<NStageInstance>(this);
}

void NStageInstance::Start() {
    m_LastClearStageIdx = 0;
}

void NStageInstance::OnDestroy() {
    // Another instance may have registered itself in Awake before this one is destroyed; the test
    // keeps the old object from wiping out the new one's registration.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kStageInstanceStore{7, "NStageInstance",
                                                      &NSessionStores::ClearInstance<NStageInstance>};

void NStageInstance::Clear() {
    m_LastClearStageIdx = 0;
    m_BaseStageInfo = NetStageInfo();
    m_TryGameData = NTryGameData();
    m_ResultGameData = NResultGameData();
    Deck_Lives.clear();
}

// Files one kind of drop promise from the server: Trap goes to the epic record and Drop to the
// ordinary one, while other types change nothing. The record is created on first use and then
// overwritten in place.
void NStageInstance::UpdateDropRewardInfo(NDropRewardType type, const NetDropRewardInfo& info) {
    std::optional<NTryGameData::NDropInfo>* target = nullptr;
    if (type == NDropRewardType::Trap) {
        target = &m_TryGameData.m_EpicDropInfo;
    } else if (type == NDropRewardType::Drop) {
        target = &m_TryGameData.m_DropInfo;
    } else {
        return;
    }
    if (!*target) {
        target->emplace();
    }
    NTryGameData::NDropInfo& drop = **target;
    drop.m_DropGold = info.is_drop_gold;
    // Ruby is taken over for ordinary drops alone; for a trap the record's ruby flag keeps the
    // value it had.
    if (type == NDropRewardType::Drop) {
        drop.m_DropRuby = info.is_drop_ruby;
    }
    // An answer without a list promises none of that kind: the last attempt's drops must not come back.
    drop.m_DropCardList.assign(info.drop_card_indices.begin(), info.drop_card_indices.end());
    // One flag stands beside each card at the same index, so the flags are sized after the list
    // has been replaced: three cards give three flags, all false. The items below keep the same
    // pairing.
    drop.m_DropCardFlagList.assign(drop.m_DropCardList.size(), false);
    drop.m_DropItemList.assign(info.drop_item_indices.begin(), info.drop_item_indices.end());
    drop.m_DropItemFlagList.assign(drop.m_DropItemList.size(), false);
}

// ---- send operations ----

void NStageInstance::SendStartAdventureGame() {
    const std::shared_ptr<const NStageData> stage = m_TryGameData.TryStageData();
    if (!stage) {
        ShowOk("Message_Adventure_0001", this, "EndGameStart");
        return;
    }
    // A stage the battle cannot be played on is refused before its start is paid for: without a wave it
    // would be won with no fight, without a scene the loading goes back to the lobby after the start.
    if (stage->SpawnWaveCount() == 0 || m_TryGameData.StageScenePath().empty()) {
        eng::Log::Warning("Stage row {}: {}; the start is refused", stage->m_StageIndex,
                          stage->SpawnWaveCount() == 0 ? "no wave to fight"
                                                       : "no battle scene the string table holds");
        ShowOk("ERROR_STAGE_DATA_ERROR", this, "EndGameStart");
        return;
    }
    std::string name;
    std::string error;
    if (!NUserInstance::CheckWealthBalance(WealthType::Crystal, stage->m_NeedCrystal, name, error)) {
        // The wait is lifted before the offer opens, because the player now has to answer a box.
        // OnSendStartAdventureGame puts it back once the start goes on.
        SetWaitForServer(false);
        // The confirm button names this same method, so a confirmed offer starts again from the
        // first test and the crystal balance is read anew. Declining goes to EndGameStart, which
        // ends repeat play as well.
        if (!OfferCharge(kCrystalChargeProduct, name, "Format_WealthCharge_Ask_Crystal", WealthType::Crystal,
                         this, "SendStartAdventureGame", "EndGameStart")) {
            eng::Log::Error("NStageInstance - SendStartAdventureGame - productData is null");
            // Unattended repeat play must not wait for ever on a start that cannot be offered.
            EndGameStart();
        }
        return;
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NItemData> goldRow = data ? data->FindItemDataByType(NItemType::Gold) : nullptr;
    // Gold exactly at the item row's maximum already counts as full: with a maximum of 1000, 1000
    // opens the dialog and 999 does not. Without the user or the gold row this question is left
    // out.
    if (user && goldRow && static_cast<std::int64_t>(user->Gold()) >= goldRow->m_ItemCountMax) {
        NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get();
        const bool repeating = repeat && repeat->IsRepeatGame(NGameMode::Adventure);
        // A start by hand asks each time the gold is full. Repeat play asks only while its own
        // flag allows it.
        if (!repeating || repeat->EnableSkipWealthDlg) {
            SetWaitForServer(false);
            NSkipWealthDlg::OpenMessageBox(WealthType::Gold, this, "OnSendStartAdventureGame", nullptr, "");
            NSession* session = NSession::sm_Session();
            // Outside the adventure scene a repeated run has now asked once, and clearing the flag
            // lets the following repeats go straight to OnSendStartAdventureGame.
            if (repeating && session && session->CurrentStage() != NSceneStage::SceneStage_Aventure) {
                repeat->EnableSkipWealthDlg = false;
            }
            return;
        }
    }
    OnSendStartAdventureGame();
}

// Second half of the adventure start, called directly or by name from the full-gold dialog. It
// switches the server wait on again since the dialog path had switched it off; a refusal inside
// the checks switches it off through EndGameStart.
void NStageInstance::OnSendStartAdventureGame() {
    SetWaitForServer(true);
    RunCheckGameStart(CheckGameStart(m_TryGameData.TryStageData(), NGameMode::Adventure,
                                     TroopType::Troop_Base, SelectedTroop(),
                                     std::vector<WealthType>{WealthType::Gold, WealthType::Ruby}, false,
                                     NEventDelegate(this, "StartAdventureGame")));
}

// The result says that the checks were started, not that the battle will be: the player can still
// decline in one of the boxes, and the request goes out later from StartEventGame.
bool NStageInstance::SendStartEventGame() {
    RunCheckGameStart(CheckGameStart(m_TryGameData.TryStageData(), NGameMode::Event, TroopType::Troop_Base,
                                     SelectedTroop(),
                                     std::vector<WealthType>{WealthType::Gold, WealthType::Ruby}, false,
                                     NEventDelegate(this, "StartEventGame")));
    return true;
}

void NStageInstance::SendStartCrystalDungeonGame() {
    const std::shared_ptr<const NStageData> stage = m_TryGameData.TryStageData();
    std::string name;
    std::string error;
    // A missing stage skips the balance test on purpose of order: CheckGameStart receives the null
    // row and shows the message for it.
    if (stage && !NUserInstance::CheckWealthBalance(WealthType::Crystal, stage->m_NeedCrystal, name, error)) {
        if (!OfferCharge(kCrystalChargeProduct, name, "Format_WealthCharge_Ask_Crystal", WealthType::Crystal,
                         this, "SendStartCrystalDungeonGame", "EndGameStart")) {
            EndGameStart();
        }
        return;
    }
    RunCheckGameStart(CheckGameStart(stage, NGameMode::CrystalDungeon, TroopType::Troop_Base, SelectedTroop(),
                                     std::vector<WealthType>{WealthType::Gold, WealthType::Ruby}, false,
                                     NEventDelegate(this, "StartCrystalDungeonGame")));
}

void NStageInstance::SendStartQuestGame() {
    RunCheckGameStart(CheckGameStart(m_TryGameData.TryStageData(), NGameMode::Quest, TroopType::Troop_Base,
                                     SelectedTroop(),
                                     std::vector<WealthType>{WealthType::Gold, WealthType::Ruby}, false,
                                     NEventDelegate(this, "StartQuestGame")));
}

void NStageInstance::SendStartPvpGame(bool check_stamina) {
    // The season is tested first, then the dagger, then the deck, and the stage row is replaced
    // after all three. A refusal therefore leaves the row of the previous attempt in
    // m_TryGameData.
    if (NChallengeInven* pvp = NChallengeInven::sm_Instance.Get(); pvp && !pvp->m_PvpInfo.IsSeason()) {
        ShowOk("TagChallengeCalculateSeason", nullptr, "");
        EndGameStart();
        return;
    }
    if (check_stamina && !NUserInstance::CheckWealthBalance(WealthType::Dagger, 1, 2)) {
        return;
    }
    if (NCardTroopInven::TroopDic().EmptyTroop(TroopType::Troop_Pvp)) {
        ShowOk("NeedToSetPvpDeck", this, "OnNotifyNoDeckPvpGame");
        // EndGameStart runs at once, while the box is still open: it drops the chosen opponent and
        // stops repeat play. The box's own callback later leads to the deck screen.
        EndGameStart();
        return;
    }
    m_TryGameData.SetTryStageData(FindStage(kPvpStage));
    RunCheckGameStart(CheckGameStart(m_TryGameData.TryStageData(), NGameMode::Challenge, TroopType::Troop_Pvp,
                                     NTroopsNo::TroopsNo_1, std::vector<WealthType>{WealthType::Trophy},
                                     false, NEventDelegate(this, "StartPvpGame")));
}

void NStageInstance::SendStartRoadTrialGame() {
    if (NCardTroopInven::TroopDic().EmptyTroop(TroopType::Troop_RoadTrial)) {
        ShowOk("NeedToSetRoadTrialDeck", this, "OnNotifyNoDeckRoadTrialGame");
        return;
    }
    NRoadTrialInven* trial = NRoadTrialInven::sm_Instance.Get();
    if (!trial) {
        return;
    }
    // The battle is fought on the row of the chosen difficulty; a difficulty without its row is refused
    // here, before anything is spent, rather than started on no row.
    auto row = FindStage(NConstantsCS::RoadTrialDefine::START_STAGE_INDEX + trial->LevelOfDifficulty());
    if (!row) {
        ShowOk("Message_RoadTrial_NoStage", nullptr, "");
        return;
    }
    // The row is stored after it is known to exist, so a refused difficulty leaves m_TryGameData
    // untouched. Difficulty 2, for example, reads the row at START_STAGE_INDEX + 2.
    m_TryGameData.SetTryStageData(std::move(row));
    RunCheckGameStart(CheckGameStart(
        m_TryGameData.TryStageData(), NGameMode::RoadTrial, TroopType::Troop_RoadTrial, NTroopsNo::TroopsNo_1,
        std::vector<WealthType>{WealthType::RedKey}, false, NEventDelegate(this, "StartRoadTrialGame")));
}

void NStageInstance::SendStartPvpGameWithFriend() {
    // The friendly match goes without the start checks; the visited player's record is the request.
    Request_InGameCardInfos(TroopType::Troop_Pvp);
    if (NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_Pvp, NTroopsNo::TroopsNo_1).empty()) {
        ShowOk("NeedToSetPvpDeck", nullptr, "");
        return;
    }
    NVisitInven* visit = NVisitInven::sm_Instance.Get();
    NSession* session = NSession::sm_Session();
    if (visit && session) {
        session->StartTask(session->Process_FriendlyMatch(visit->m_FriendInfo));
    }
}

void NStageInstance::SendStartRaidGame() {
    // The checks end in RaidExceptionCheck instead of a Start method: battle power and used
    // attacks are looked at after the common questions, and that method then decides how the raid
    // is entered.
    RunCheckGameStart(CheckGameStart(m_TryGameData.TryStageData(), NGameMode::Raid, TroopType::Troop_Raid,
                                     NTroopsNo::TroopsNo_1, std::nullopt, false,
                                     NEventDelegate(this, "RaidExceptionCheck")));
}

void NStageInstance::SendStartInfinityTowerGame(int stageIndex) {
    m_TryGameData.SetTryStageData(FindStage(stageIndex));
    // The true argument makes the checks compare the stage's own reward with what the account can
    // still hold, so no wealth list is given. The other modes that pass true work the same way.
    RunCheckGameStart(CheckGameStart(m_TryGameData.TryStageData(), NGameMode::Infinity,
                                     NCardTroopInven::SelectedTroopType(), SelectedTroop(), std::nullopt,
                                     true, NEventDelegate(this, "StartInfinityTowerGame")));
}

void NStageInstance::SendStartInfinityDragonGame(int stageIndex) {
    m_TryGameData.SetTryStageData(FindStage(stageIndex));
    RunCheckGameStart(CheckGameStart(m_TryGameData.TryStageData(), NGameMode::Dragon,
                                     NCardTroopInven::SelectedTroopType(), SelectedTroop(), std::nullopt,
                                     true, NEventDelegate(this, "StartInfinityGoldGame")));
}

// As with the event start, true means that the checks are under way and nothing more.
bool NStageInstance::SendStartDailyDungeonGame() {
    RunCheckGameStart(CheckGameStart(
        m_TryGameData.TryStageData(), NGameMode::DailyDungeon, TroopType::Troop_Base, SelectedTroop(),
        std::vector<WealthType>{WealthType::Gold}, false, NEventDelegate(this, "StartDailyDungeonGame")));
    return true;
}

void NStageInstance::SendStartGuildGame() {
    if (NCardTroopInven::TroopDic().EmptyTroop(TroopType::Troop_GuildWar)) {
        ShowOk("NeedToSetGuildWarDeck", this, "OnNotifyNoDeckGuildGame");
        EndGameStart();
        return;
    }
    RunCheckGameStart(CheckGameStart(m_TryGameData.TryStageData(), NGameMode::GuildWar,
                                     TroopType::Troop_GuildWar, NTroopsNo::TroopsNo_1, std::nullopt, true,
                                     NEventDelegate(this, "StartGuildGame")));
}

void NStageInstance::SendStartGameView() {
    m_TryGameData.SetTryStageData(FindStage(kGameViewStage));
    if (!m_TryGameData.TryStageData()) {
        ShowOk("Message_Adventure_0001", nullptr, "");
        return;
    }
    // The viewer sends no start request and does not pass through StageStart, so the state that
    // StageStart would set is set here before the scene is loaded.
    m_TryGameData.m_TryGameState = NTryGameData::NTryGameState::TryGameState_Game;
    LoadSceneStage(NSceneStage::SceneStage_GameViewLoading);
}

void NStageInstance::SendStartSurvivalGame() {
    m_TryGameData.SetTryStageData(FindStage(kSurvivalStage));
    if (!m_TryGameData.TryStageData()) {
        ShowOk("Message_Adventure_0001", nullptr, "");
        return;
    }
    std::string name;
    std::string error;
    if (!NUserInstance::CheckWealthBalance(WealthType::Skull, 1, name, error)) {
        OfferCharge(kSkullChargeProduct, name, "Format_WealthCharge_Ask_Skull", WealthType::Skull, this,
                    "SendStartSurvivalGame", "");
        return;
    }
    if (NCardTroopInven::TroopDic().EmptyTroop(TroopType::Troop_DeathTemple)) {
        ShowOk("NeedToSetDeathTempleDeck", this, "OnNotifyNoDeckSurvivalGame");
        return;
    }
    RunCheckGameStart(CheckGameStart(m_TryGameData.TryStageData(), NGameMode::DeathTemple,
                                     TroopType::Troop_DeathTemple, NTroopsNo::TroopsNo_1, std::nullopt, true,
                                     NEventDelegate(this, "StartSurvival")));
}

void NStageInstance::SendStartInvadeGame() {
    if (!NInvadeInven::sm_Instance || !NDataManager::sm_Instance) {
        return;
    }
    // The invasion deck is read by its type alone, without a troop number. CheckGameStart has a
    // matching branch, and the two must agree or one would accept a deck the other finds empty.
    if (NCardTroopInven::TroopDic().GetDeckCardList(TroopType::Troop_Invade).empty()) {
        ShowOk("NeedToSetInvadeDeck", this, "OnNotifyNoDeckInvadeGame");
        return;
    }
    m_TryGameData.SetTryStageData(FindStage(NConstantsCS::InvadeDefine::START_INVADE_STAGE));
    if (!m_TryGameData.TryStageData()) {
        ShowOk("ERROR_INVADE_START_ERROR", nullptr, "");
        return;
    }
    RunCheckGameStart(CheckGameStart(m_TryGameData.TryStageData(), NGameMode::Invade, TroopType::Troop_Invade,
                                     NTroopsNo::TroopsNo_1, std::nullopt, true,
                                     NEventDelegate(this, "StartInvade")));
}

void NStageInstance::SendStartStoryGame() {
    const std::shared_ptr<const NStageData> stage = m_TryGameData.TryStageData();
    if (!stage) {
        return;
    }
    std::string name;
    std::string error;
    if (!NUserInstance::CheckWealthBalance(WealthType::Crystal, stage->m_NeedCrystal, name, error)) {
        OfferCharge(kCrystalChargeProduct, name, "Format_WealthCharge_Ask_Crystal", WealthType::Crystal, this,
                    "SendStartStoryGame", "");
        return;
    }
    // The start request sends the selected base troop, so that is the troop every check looks at.
    if (NCardTroopInven::TroopDic().Empty(SelectedTroop())) {
        // The story is fought by the base troop: the hero screen is where it is set.
        ShowOk("NeedToSetDeck", this, "OnNotifyNoDeckStoryGame");
        return;
    }
    RunCheckGameStart(CheckGameStart(stage, NGameMode::Story, TroopType::Troop_Base, SelectedTroop(),
                                     std::vector<WealthType>{WealthType::Gold, WealthType::Ruby}, false,
                                     NEventDelegate(this, "StartStoryGame")));
}

void NStageInstance::SetStoryGame() {
    CheckStoryGame();
}

// Checks the story's needed and forbidden heroes. True means that the request was started from
// here. False covers a missing story row, a missing hero and also an open question, after which
// the yes button may still call StartStoryGame.
bool NStageInstance::CheckStoryGame() {
    const std::shared_ptr<const NStageData> stage = m_TryGameData.TryStageData();
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NStoryData> story =
        stage && data ? data->FindStoryDataMap(stage->m_StageIndex) : nullptr;
    // A story row can only have come from the data manager, so past this test the data pointer
    // used by the lambda below is not null.
    if (!story) {
        return false;
    }
    const NTroopDic& troops = NCardTroopInven::TroopDic();
    // The start sends the selected troop: the needed and forbidden heroes are looked for in that one.
    const NTroopsNo troopNo = SelectedTroop();
    // Joins the names of those groups whose presence in the troop equals inTroop; a group of 0 or
    // less is an unused place. If the story needs groups 3 and 7 and the troop holds 3, asking
    // with false gives the name for 7 alone. Asking with true gives the groups that are there,
    // which is what the forbidden list needs.
    auto names = [&](const std::array<int, 5>& groups, bool inTroop) {
        std::string text;
        for (int group : groups) {
            if (group <= 0 || troops.ExistCardGroup(TroopType::Troop_Base, troopNo, group) != inTroop) {
                continue;
            }
            const auto rows = data->FindCardGroupList(group, true);
            if (!rows.empty() && rows.front()) {
                text += rows.front()->GetCardNameNS() + " ";
            }
        }
        return text;
    };
    const std::string needed = names(story->NeedHeros(), false);
    // A missing needed hero refuses the start, while a forbidden one only leads to a question
    // further down, because CheckSpawnCardInst answers false for that hero in the battle. The
    // refusal goes first so that the player is not asked about a start that cannot happen.
    if (!needed.empty()) {
        NOkMessageBox::OpenMessageBox(
            Notify(), eng::TextFormat::Format(NUtil::Localize("Fomat_Check_StoryGame_01"), needed), nullptr,
            "");
        return false;
    }
    const std::string locked = names(story->LockHeros(), true);
    if (locked.empty()) {
        StartStoryGame();
        return true;
    }
    AskYesNo(Notify(), eng::TextFormat::Format(NUtil::Localize("Fomat_Check_StoryGame_02"), locked), this,
             "StartStoryGame", "");
    return false;
}

// ---- start operations ----

void NStageInstance::StartAdventureGame() {
    const std::shared_ptr<const NStageData> row = m_TryGameData.TryStageData();
    NSession* session = NSession::sm_Session();
    if (!row || !session) {
        return;
    }
    // The place is saved when the battle is started, not when it is won, so a lost battle is
    // remembered as the last stage too.
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->SetLastAdvWorld(static_cast<int>(row->m_World));
        user->SetLastLevelOfDifficulty(row->m_LevelOfDifficulty);
        user->SetLastChapter(row->m_Chapter);
        user->SetLastAdvStage(row->m_StageIndex);
        user->SendWorldSaveData();
    }
    // The details of the troop are asked for before the start request, and the other Start methods
    // keep the same order. The result is not looked at, so the start goes on whether or not a
    // request was needed.
    Request_InGameCardInfos(TroopType::Troop_Base);
    RefreshMercenaries();
    session->StartTask(session->Process_AdventureStart());
}

void NStageInstance::StartEventGame() {
    Request_InGameCardInfos(TroopType::Troop_Base);
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_EventStart());
    }
}

void NStageInstance::StartCrystalDungeonGame() {
    Request_InGameCardInfos(TroopType::Troop_Base);
    RefreshMercenaries();
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_CrystalDungeonStart());
    }
}

void NStageInstance::StartQuestGame() {
    Request_InGameCardInfos(TroopType::Troop_Base);
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_QuestStageStart());
    }
}

bool NStageInstance::StartQuestGame(int questPage, int questIndex) {
    if (!NSession::sm_Session()) {
        return false;
    }
    // The page and index are handed on through the quest store alone, so they are written before
    // StartQuestGame sends the request. This overload skips CheckGameStart and works with whatever
    // row m_TryGameData holds.
    if (NQuestInven* quests = NQuestInven::sm_Instance.Get()) {
        quests->TryQuestPage = questPage;
        quests->TryQuestIndex = questIndex;
    }
    StartQuestGame();
    return true;
}

void NStageInstance::StartPvpGame() {
    Request_InGameCardInfos(TroopType::Troop_Pvp);
    NChallengeInven* pvp = NChallengeInven::sm_Instance.Get();
    NSession* session = NSession::sm_Session();
    if (session) {
        session->StartTask(session->Process_PvpStartGame(false, pvp ? pvp->TrySelectMatchSeq : 0));
    }
    // The chosen opponent is good for one start. It is cleared after the request has taken it as
    // an argument, so that a later match does not go to the same opponent; EndGameStart clears it
    // on the refused paths.
    if (pvp) {
        pvp->TrySelectMatchSeq = 0;
    }
}

void NStageInstance::StartRoadTrialGame() {
    Request_InGameCardInfos(TroopType::Troop_RoadTrial);
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_RoadTrialStart(false));
    }
}

// The raid's own tests, run by CheckGameStart once the common questions are answered. It needs a
// selected raid that the store still knows, then enough battle power, then a free attack, in that
// order.
void NStageInstance::RaidExceptionCheck() {
    NRaidInven* raids = NRaidInven::sm_Instance.Get();
    NetRaidInfo* raid = raids ? raids->FindRaid(raids->m_SelectRaidSeq) : nullptr;
    if (!raid) {
        ShowOk("ERROR_RAID_GAME_START_RAID_INFO", nullptr, "");
        return;
    }
    const std::shared_ptr<const NStageData> row = m_TryGameData.TryStageData();
    // Without a stage row the raid is judged as Easy and so needs no battle power. Normal takes
    // the first limit, and every harder difficulty takes the second.
    const NLevelOfDifficulty difficulty = row ? row->m_LevelOfDifficulty : NLevelOfDifficulty::Easy;
    const int need = difficulty == NLevelOfDifficulty::Easy ? 0
                     : difficulty == NLevelOfDifficulty::Normal
                         ? static_cast<int>(NConstantsCS::Raid::RAID_ENTRANCE_LIMITATIONS_BATTLE_POINIT_01)
                         : static_cast<int>(NConstantsCS::Raid::RAID_ENTRANCE_LIMITATIONS_BATTLE_POINIT_02);
    const int power = NCardManager::GetTotalDeckBattleAbility(
        NCardTroopInven::TroopDic().GetDeckCardArray(TroopType::Troop_Raid, NTroopsNo::TroopsNo_1), {}, false,
        NTeamFlag::User);
    // Power equal to the limit is enough; only a lower value is refused.
    if (power < need) {
        NOkMessageBox::OpenMessageBox(
            Notify(),
            eng::TextFormat::Format(NUtil::Localize("Raid_Error_EntranceLimitations_BattlePoint"),
                                    eng::TextFormat::Format(NUtil::Localize("Format_More"), need)),
            nullptr, "");
        return;
    }
    // A count equal to MAX_ATTACK_COUNT is already used up. Then no request is sent from here, and
    // the hook is told which mode wants a paid entry.
    if (raid->AttackCount < NConstantsCS::Raid::MAX_ATTACK_COUNT) {
        StartRaidGame();
        return;
    }
    NBattleHooks::OnOpenFreeTicketEntry.Run(NGameMode::Raid);
}

void NStageInstance::StartRaidGame() {
    SendRaidStart(0, std::nullopt);
}

void NStageInstance::StartRaidGameByTicket() {
    bool none = false;
    // The pass is looked for before anything is sent. With no stack the player gets a message and
    // the raid is not requested.
    std::optional<NetUseMaterial> material = PassMaterial(NItemType::FreeTicketRaid, none);
    if (none) {
        ShowOk("GameEnter_ShotFreePass", nullptr, "");
        return;
    }
    SendRaidStart(0, material);
}

void NStageInstance::StartRaidGameByRuby() {
    // The ruby balance is tested here because SendRaidStart passes the flag on without looking at
    // the balance.
    if (!NUserInstance::CheckWealthBalance(WealthType::Ruby, NConstantsCS::Raid::NEED_RUBY, 2)) {
        return;
    }
    SendRaidStart(1, std::nullopt);
}

// Common end of the three ways into a raid: 0 without material is a free attack, 0 with material
// pays by pass, and 1 without material pays by ruby. The callers must keep to these pairs, as
// nothing here compares the two arguments.
void NStageInstance::SendRaidStart(std::uint8_t isRuby, std::optional<NetUseMaterial> material) {
    Request_InGameCardInfos(TroopType::Troop_Raid);
    RefreshMercenaries();
    NRaidInven* raids = NRaidInven::sm_Instance.Get();
    NSession* session = NSession::sm_Session();
    if (raids && session) {
        session->StartTask(
            session->Process_RaidStartGame(raids->m_SelectRaidSeq, isRuby, std::move(material)));
    }
}

void NStageInstance::StartInfinityTowerGame() {
    Request_InGameCardInfos(TroopType::Troop_Tower);
    RefreshMercenaries();
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_InfinityTowerStartGame());
    }
}

void NStageInstance::StartInfinityGoldGame() {
    Request_InGameCardInfos(TroopType::Troop_Dragon);
    RefreshMercenaries();
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_InfinityGoldStartGame());
    }
}

void NStageInstance::StartDailyDungeonGame() {
    SendDailyStart(0, std::nullopt);
}

void NStageInstance::StartDailyDungeonGameByTicket() {
    bool none = false;
    std::optional<NetUseMaterial> material = PassMaterial(NItemType::FreeTicketDailyDungeon, none);
    if (none) {
        ShowOk("GameEnter_ShotFreePass", nullptr, "");
        return;
    }
    SendDailyStart(0, material);
}

void NStageInstance::StartDailyDungeonGameByRuby() {
    // The price comes from the hook at the moment of the start, while the raid uses a constant.
    if (!NUserInstance::CheckWealthBalance(WealthType::Ruby, NBattleHooks::DailyRubyPrice(), 2)) {
        return;
    }
    SendDailyStart(1, std::nullopt);
}

// Takes the same pairs of ruby flag and material as SendRaidStart. The day of the week is read
// from the hook when the request is built, not when the checks began.
void NStageInstance::SendDailyStart(std::uint8_t isRuby, std::optional<NetUseMaterial> material) {
    Request_InGameCardInfos(TroopType::Troop_Base);
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(
            session->Process_DailyDungeonStart(NBattleHooks::DailyDayOfWeek(), isRuby, std::move(material)));
    }
}

void NStageInstance::StartGuildGame() {
    Request_InGameCardInfos(TroopType::Troop_GuildWar);
    NSession* session = NSession::sm_Session();
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (session && guilds) {
        session->StartTask(session->Process_GuildWarStartGame(guilds->EnemyGuildSeq(), guilds->EnemyGuildGate()));
    }
}

void NStageInstance::StartSurvival() {
    Request_InGameCardInfos(TroopType::Troop_DeathTemple);
    RefreshMercenaries();
    const std::shared_ptr<const NStageData> row = m_TryGameData.TryStageData();
    NSession* session = NSession::sm_Session();
    if (row && session) {
        session->StartTask(session->Process_SurvivalStart(row->m_StageIndex));
    }
}

void NStageInstance::StartInvade() {
    Request_InGameCardInfos(TroopType::Troop_Invade);
    NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    // Revenge needs both the invasion store and its flag; a missing store sends a normal invasion.
    session->StartTask(session->Process_InvadeStart(invade && invade->IsRevengeState ? NInvadeType::Revenge
                                                                                     : NInvadeType::Normal));
}

void NStageInstance::StartStoryGame() {
    const std::shared_ptr<const NStageData> row = m_TryGameData.TryStageData();
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // A missing row or user skips the saved place only; the details and the start request below
    // still go out.
    if (row && user) {
        user->SetLastStoryWorld(static_cast<int>(row->m_World));
        user->SetLastStoryLevelOfDifficulty(static_cast<int>(row->m_LevelOfDifficulty));
        user->SetLastStoryChapter(row->m_Chapter);
        user->SetLastStoryStage(row->m_StageIndex);
        user->SendStorySaveData();
    }
    Request_InGameCardInfos(TroopType::Troop_Base);
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_StoryStart());
    }
}

// ---- the start-check task ----

void NStageInstance::RunCheckGameStart(eng::Task task) {
    // A second start must not leave the first one's checks running: each would end in its own request.
    if (m_currentRoutine.IsRunning()) {
        StopTask(m_currentRoutine);
    }
    m_currentRoutine = StartTask(std::move(task), "CheckGameStart");
}

// Asks the player, one box at a time, about everything that could stop the start, then calls
// eventGo. The row, the wealth list and the delegate are taken by value on purpose: the task
// outlives the SendStart call that made it, and a reference to that caller's temporaries would
// dangle after the first wait.
eng::Task NStageInstance::CheckGameStart(std::shared_ptr<const NStageData> stageData, NGameMode gameMode,
                                         TroopType troopType, NTroopsNo troopsNo,
                                         std::optional<std::vector<WealthType>> wealthTypeList,
                                         bool isRewardCheck, NEventDelegate eventGo) {
    // True means that no question is open. Each question sets it to false before waiting; a pass
    // button sets it to true again a little later.
    m_bNextStep = true;
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // The three passes are read once, so a pass given during this run does not change these
    // values. It lets this run continue through m_bNextStep and spares the question in a later
    // run.
    const bool wealthPass = user && user->m_AdventureWealthPass;
    const bool periodCardPass = user && user->m_AdventurePeriodCardPass;
    const bool overridePass = user && user->m_AdventureOverridePass;
    // StageStart plays a start cutscene only from the state None, so each new attempt goes back to
    // it here.
    m_TryGameData.m_TryGameState = NTryGameData::NTryGameState::TryGameState_None;
    // The lambda is itself a coroutine and reaches this object through its capture, so the lambda
    // object has to outlive every wait on it. As a local of this task it does; made as a temporary
    // in a co_await it would be easy to break.
    auto waitForAnswer = [this]() -> eng::Task {
        while (!m_bNextStep) {
            co_await eng::EndOfFrame{};
        }
    };

    if (!stageData) {
        // The flag must fall before the wait, or the wait would return at once. The box's single
        // answer is EndGameStart, which stops this task, so the code after the wait does not run
        // for a null row.
        m_bNextStep = false;
        ShowOk("Message_Adventure_0001", this, "EndGameStart");
        co_await waitForAnswer();
    }

    const NTroopDic& troops = NCardTroopInven::TroopDic();
    const NTroopDic::CardList deck = troopType == TroopType::Troop_Invade
                                         ? troops.GetDeckCardList(TroopType::Troop_Invade)
                                         : troops.GetDeckCardList(troopType, troopsNo);
    if (deck.empty()) {
        m_bNextStep = false;
        ShowOk("NeedToSetDeck", this, "EndGameStart");
        co_await waitForAnswer();
    }

    // Of five heroes with two expired, the player may go on, since CheckSpawnCardInst keeps
    // expired heroes out of the battle. With all five expired nobody could fight, so that box can
    // only end the start.
    if (!periodCardPass) {
        const auto expired = std::count_if(
            deck.begin(), deck.end(), [](const auto& hero) { return hero && hero->GetPeriodEndCheck(); });
        if (expired > 0) {
            m_bNextStep = false;
            if (expired == static_cast<std::ptrdiff_t>(deck.size())) {
                ShowOk("Period_MSG_EndAll", this, "EndGameStart");
            } else {
                AskYesNo(Notify(), NUtil::Localize("Period_MSG_CantEntrance"), this, "PeroidCardPass",
                         "EndGameStart");
            }
            co_await waitForAnswer();
        }
    }

    if (gameMode == NGameMode::Adventure) {
        // The null last argument keeps CheckOverrideDeck from opening its own box. The question is
        // asked here instead, with answers that drive m_bNextStep.
        std::shared_ptr<NCardInstance> guest = CheckOverrideDeck(troopType, troopsNo, nullptr);
        if (guest && !overridePass) {
            m_bNextStep = false;
            AskYesNo(NUtil::Localize("Message_AdventureAdd_Name"),
                     eng::TextFormat::Format(NUtil::Localize("Message_AdventureAdd"), guest->GetCardName()),
                     this, "OverridePass", "EndGameStart");
            co_await waitForAnswer();
        }
    }

    if (user && !wealthPass) {
        std::string names;
        // Two forms of the same question. A reward check names what would not fit and can only end
        // the start; a stage without a reward passes. The list check lets the player go on through
        // WealthPass.
        if (isRewardCheck) {
            std::shared_ptr<const NRewardData> reward = stageData ? stageData->RewardData() : nullptr;
            if (reward && !NUserInstance::CheckWealthType(reward.get(), gameMode, names)) {
                m_bNextStep = false;
                NOkMessageBox::OpenMessageBox(
                    Notify(), eng::TextFormat::Format(NUtil::Localize("Message_Tower_GoodsFullChk"), names),
                    this, "EndGameStart");
            }
        } else if (!NUserInstance::CheckWealthType(wealthTypeList ? &*wealthTypeList : nullptr, gameMode,
                                                   names)) {
            m_bNextStep = false;
            AskYesNo(Notify(),
                     eng::TextFormat::Format(NUtil::Localize("Message_Adventure_GoodsFullChk"), names), this,
                     "WealthPass", "EndGameStart");
        }
    }

    // Serves the wealth question of either branch above; with no question open it returns at once.
    co_await waitForAnswer();
    // The flag is read again after one more frame, because EndGameStart lowers it, and a start
    // given up in between must not send its request.
    co_await eng::NextFrame{};
    if (m_bNextStep) {
        eventGo.Execute();
    }
}

// The common way out of a start, called directly on a refusal or by name from a box. It stops the
// checks, lifts the server wait, ends repeat play and forgets the chosen opponent. It may be
// called when no check is running, which is why the handle is tested first.
void NStageInstance::EndGameStart() {
    if (m_currentRoutine.IsRunning()) {
        StopTask(m_currentRoutine);
    }
    m_currentRoutine = eng::TaskHandle();
    SetWaitForServer(false);
    if (NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get()) {
        repeat->StopRepeatGame();
    }
    if (NChallengeInven* pvp = NChallengeInven::sm_Instance.Get()) {
        pvp->TrySelectMatchSeq = 0;
    }
    // Lowered last so that nothing still looking at the flag takes the ended start for an accepted
    // one.
    m_bNextStep = false;
}

void NStageInstance::FailedStartAdventureGame() {
    if (NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get()) {
        repeat->StopRepeatGame();
    }
}

void NStageInstance::StageStartOf(NGameMode mode) {
    // The mode is recorded first because StageStart ends by loading another scene.
    m_StartedMode = mode;
    StageStart();
}

// Chooses the next scene from the state of the attempt. For a stage with a start cutscene the
// first call finds None, moves the state to StartCutScene and loads the cutscene; a second call no
// longer finds None and goes to the battle. A stage without one goes to the battle on the first
// call.
void NStageInstance::StageStart() {
    const std::shared_ptr<const NStageData> row = m_TryGameData.TryStageData();
    NSceneStage target = NSceneStage::SceneStage_GameLoading;
    if (row && m_TryGameData.m_TryGameState == NTryGameData::NTryGameState::TryGameState_None &&
        row->StartCutScene()) {
        m_TryGameData.m_TryGameState = NTryGameData::NTryGameState::TryGameState_StartCutScene;
        target = NSceneStage::SceneStage_CutSceneLoading;
    } else {
        m_TryGameData.m_TryGameState = NTryGameData::NTryGameState::TryGameState_Game;
    }
    // The snapshots have to be taken before the battle, as they are the experience that later
    // levels are measured against. The macro progress of the last battle is cleared at the same
    // point.
    SaveDeckExp();
    for (NSkillMacroProcInfo& info : m_SkillMacroProcInfo) {
        info.Clear();
    }
    LoadSceneStage(target);
}

// The troop's request covers the master hero when it stands in that troop, so a separate request
// is made only for a changed master hero outside it. In that case the result is true whatever the
// troop's request returns; otherwise it is the troop request's own result.
bool NStageInstance::Request_InGameCardInfos(TroopType troop_type) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const std::shared_ptr<NCardInstance> master = user ? user->MasterCardInst : nullptr;
    if (!master || !master->DirtyFlag) {
        return NCardTroopInven::Request_TroopsDetailInfo(troop_type);
    }
    NTroopsNo number = NTroopsNo::TroopsNo_1;
    for (const auto& hero : NCardTroopInven::GetTroop(troop_type, number)) {
        if (hero && hero->CardSeq() == master->CardSeq()) {
            return NCardTroopInven::Request_TroopsDetailInfo(troop_type);
        }
    }
    // The master hero fights outside the troop (account skills, battle power): its own details first.
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_CardDetailInfo(master->CardSeq()));
    }
    NCardTroopInven::Request_TroopsDetailInfo(troop_type);
    return true;
}

void NStageInstance::SetWaitForServer(bool wait) {
    NBattleHooks::OnStartWaitForServer.Run(wait);
}

void NStageInstance::LoadSceneStage(NSceneStage target) {
    // The manager's call carries no target, so the session has to hold the new stage before the
    // manager is told to load.
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(target);
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->LoadToSceneStage();
    }
}

void NStageInstance::RefreshMercenaries() {
    // Asked only while stale: the start goes on at once with the hire the store holds.
    if (NMercenaryInven* mercenaries = NMercenaryInven::sm_Instance.Get()) {
        mercenaries->Request_MercenaryInfo(false);
    }
}

// ---- no-deck answers ----

void NStageInstance::OnNotifyNoDeckPvpGame() {
    LoadSceneStage(NSceneStage::SceneStage_ChallengeDeck);
}

void NStageInstance::OnNotifyNoDeckRaidGame() {
    LoadSceneStage(NSceneStage::SceneStage_RaidDeck);
}

void NStageInstance::OnNotifyNoDeckGuildGame() {
    LoadSceneStage(NSceneStage::SceneStage_GuildDeck);
}

void NStageInstance::OnNotifyNoDeckSurvivalGame() {
    LoadSceneStage(NSceneStage::SceneStage_SurvivalDeck);
}

void NStageInstance::OnNotifyNoDeckRoadTrialGame() {
    LoadSceneStage(NSceneStage::SceneStage_RoadTrialDeck);
}

void NStageInstance::OnNotifyNoDeckInvadeGame() {
    // No scene change: the invasion screen opens its troop mode.
    NBattleHooks::OnNoDeckInvade.Run();
}

void NStageInstance::OnNotifyNoDeckStoryGame() {
    LoadSceneStage(NSceneStage::SceneStage_Hero);
}

// ---- start-check passes, guest heroes and spawn eligibility ----

eng::Task NStageInstance::NextCheck(float fTime) {
    co_await eng::Seconds(fTime);
    m_bNextStep = true;
}

void NStageInstance::WealthPass() {
    RecordPass(&NUserInstance::m_AdventureWealthPass);
}

void NStageInstance::PeroidCardPass() {
    RecordPass(&NUserInstance::m_AdventurePeriodCardPass);
}

void NStageInstance::PeroidItemPass() {
    RecordPass(&NUserInstance::m_AdventurePeriodItemPass);
}

void NStageInstance::OverridePass() {
    RecordPass(&NUserInstance::m_AdventureOverridePass);
}

// Sets one pass on the user, chosen by a pointer to member, and lets the waiting checks go on. The
// pass lives on the user, not in the task, so a later run of CheckGameStart skips that question
// while the pass is set. Without a user the checks still go on.
void NStageInstance::RecordPass(bool NUserInstance::*pass) {
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->*pass = true;
    }
    NextGameStartCheck();
}

void NStageInstance::NextGameStartCheck() {
    StartTask(NextCheck(0.5f));
}

// Finds the player's own hero that shares a card group with one of the stage's guest heroes: a
// guest card of group 12 and a troop hero of group 12 return the troop hero, not the guest. The
// first match in deck order wins. Null means no clash. With func given, it also opens a box whose
// yes button calls that operation.
std::shared_ptr<NCardInstance> NStageInstance::CheckOverrideDeck(TroopType troopType, NTroopsNo troopsNo,
                                                                 const char* func) {
    const std::shared_ptr<const NStageData> stage = m_TryGameData.TryStageData();
    if (troopType == TroopType::None || static_cast<int>(troopsNo) == 0 || !stage) {
        return nullptr;
    }
    const std::vector<NOverrideDeck> guests = stage->OverrideDeckIdxList();
    if (guests.empty()) {
        return nullptr;
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Once the stage is cleared no clash is reported, so a replay does not ask the question again.
    if (user && user->IsClearStage(stage.get())) {
        return nullptr;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return nullptr;
    }
    std::shared_ptr<NCardInstance> found;
    for (const auto& hero : NCardTroopInven::TroopDic().GetDeckCardArray(troopType, troopsNo)) {
        if (!hero || !hero->CardData()) {
            continue;
        }
        for (const NOverrideDeck& guest : guests) {
            std::shared_ptr<const NCardData> row = data->FindCardData(guest.m_CardIndex);
            if (row && row->m_CardGroup == hero->CardData()->m_CardGroup) {
                found = hero;
                break;
            }
        }
        if (found) {
            break;
        }
    }
    if (found && func) {
        AskYesNo(NUtil::Localize("Message_AdventureAdd_Name"),
                 eng::TextFormat::Format(NUtil::Localize("Message_AdventureAdd"), found->GetCardName()), this,
                 func, "");
    }
    return found;
}

// Tells whether a hero may enter the battle. An expired hero is refused in every mode; a forbidden
// card group counts in story stages only. If the story row or the hero's card row is missing there
// is nothing to compare, and the hero is let in. Places of 0 or less in the forbidden list are
// ignored.
bool NStageInstance::CheckSpawnCardInst(const NStageData* stageData, const NCardInstance* cardInst) {
    if (!stageData || !cardInst || cardInst->GetPeriodEndCheck()) {
        return false;
    }
    if (stageData->m_GameMode != NGameMode::Story) {
        return true;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NStoryData> story =
        data ? data->FindStoryDataMap(stageData->m_StageIndex) : nullptr;
    if (!story || !cardInst->CardData()) {
        return true;
    }
    const int group = cardInst->CardData()->m_CardGroup;
    for (int locked : story->LockHeros()) {
        if (locked > 0 && locked == group) {
            return false;
        }
    }
    return true;
}

// ---- clear grade and experience snapshots ----

namespace {

// Whether a hero of the account's own collection went down in the running battle; guests and mercenaries
// do not count. Without the player's side there is nothing to show the troop stood, so it counts as down.
bool KnockedOut() {
    const NDeckManager* deck = NDeckManager::sm_Instance.Get();
    if (!deck) {
        return true;
    }
    const NTroopDic& troops = NCardTroopInven::TroopDic();
    for (const NCardManager::RecordPtr& record : deck->m_PlayerList) {
        const NPlayer* unit = record ? record->m_Player.Get() : nullptr;
        const NCardInstance* hero = unit ? unit->CardInst() : nullptr;
        if (hero && troops.FindCardInst(hero->CardSeq()) &&
            unit->m_PlayerState != NPlayer::NPlayerState::Enable) {
            return true;
        }
    }
    return false;
}

constexpr const char* kLevelUpEffectPath = "bundle/shape/effect/sceneEff/fx_levelUp.prefab";

}  // namespace

void NStageInstance::PresentLevelUp(NCardInstance& hero) {
    NDeckManager* deck = NDeckManager::sm_Instance.Get();
    if (!deck) {
        return;
    }
    std::shared_ptr<const NObjectTemplate> effect = AssetLoader::LoadAsset<NObjectTemplate>(
        kLevelUpEffectPath, true, GameLoad::CachingType::Mortality_LoadStep);
    NPlayerStateInfo* record = deck->FindPlayerStateInfo(hero.CardSeq());
    NPlayer* unit = record ? record->m_Player.Get() : nullptr;
    // A missing effect ends the whole presentation, so the refill and the gauge below are skipped
    // along with it.
    if (!effect || !unit) {
        return;
    }
    if (eng::SceneObject* shown = effect->Instantiate()) {
        // Parented to the unit and set to its origin, the effect moves along with the unit.
        shown->SetParent(&unit->Owner(), false);
        shown->SetLocalPosition(eng::Vector3{0.0f, 0.0f, 0.0f});
    }
    // A unit that is down still gets the effect, but not the refill: giving it life and mana here
    // would fill up a unit that is out of the fight.
    if (unit->m_PlayerState != NPlayer::NPlayerState::Enable) {
        return;
    }
    // The unit fights with the troop's own hero object, so its experience is already the new one.
    if (NAbilityBase* ability = unit->m_Ability.Get()) {
        ability->SetHp(ability->GetTotalLifeMax());
        ability->SetMana(ability->GetTotalManaMax());
    }
    if (NVitalGauge* gauge = record->m_VitalGauge.Get()) {
        gauge->UpdateLevel(0);
    }
}

// Gives the stars of a cleared battle. Other modes than Story and Adventure, and a battle without
// a game manager, count as a plain clear with 1. Otherwise the play time, the difficulty passed in
// and the loss of an own hero go to ClearStars.
std::uint8_t NStageInstance::CalculationGameClear(NGameMode game_mode,
                                                  NLevelOfDifficulty levelOfDifficulty) const {
    const NGameManager* manager = NGameManager::sm_GameManager.Get();
    if (!manager || (game_mode != NGameMode::Story && game_mode != NGameMode::Adventure)) {
        return 1;
    }
    const std::shared_ptr<const NStageData> row = m_TryGameData.TryStageData();
    NConstantsCS::AdventureDefine::ClearRecord clear;
    clear.difficulty = static_cast<int>(levelOfDifficulty);
    clear.playSeconds = manager->GetPlayTime().TotalSeconds();
    clear.heroLost = KnockedOut();
    // The row's own difficulty is used here, not the argument. Easy, chapter 1, slot 4 is a
    // beginner stage; slot 5 of that chapter is not, and without a row nothing is.
    clear.beginnerStage =
        row && row->m_LevelOfDifficulty == NLevelOfDifficulty::Easy && row->m_Chapter <= 1 && row->m_Slot < 5;
    return static_cast<std::uint8_t>(NConstantsCS::AdventureDefine::ClearStars(clear));
}

void NStageInstance::SaveDeckExp() {
    const std::shared_ptr<const NStageData> row = m_TryGameData.TryStageData();
    // A missing row counts as mode None and snapshots the selected base troop.
    const NGameMode mode = row ? row->m_GameMode : NGameMode::None;
    TroopType type = TroopType::Troop_Base;
    NTroopsNo number = NTroopsNo::TroopsNo_1;
    switch (mode) {
        case NGameMode::None:
        case NGameMode::Adventure:
        case NGameMode::CrystalDungeon:
        case NGameMode::DeathTemple:
        case NGameMode::DailyDungeon:
        case NGameMode::RoadTrial:
            number = SelectedTroop();
            break;
        case NGameMode::Invade:
            type = TroopType::Troop_Invade;
            break;
        case NGameMode::Infinity:
            type = TroopType::Troop_Tower;
            break;
        case NGameMode::Dragon:
            type = TroopType::Troop_Dragon;
            break;
        case NGameMode::GuildWar:
            type = TroopType::Troop_GuildWar;
            break;
        case NGameMode::Challenge:
        case NGameMode::PvPFriend:
            type = TroopType::Troop_Pvp;
            break;
        case NGameMode::Raid:
            type = TroopType::Troop_Raid;
            break;
        case NGameMode::Story:
            break;
        default:
            // Quests, the viewer and events keep the previous battle's snapshots.
            return;
    }
    SaveDeckExp(NCardTroopInven::TroopDic().GetDeckCardArray(type, number));
}

void NStageInstance::SaveDeckExp(const std::vector<std::shared_ptr<NCardInstance>>& deckList) {
    // An empty deck keeps the snapshots of the battle before.
    if (deckList.empty()) {
        return;
    }
    // Both lists get one place per deck slot, and an empty slot stays without a snapshot. They
    // start equal: m_DeckExps keeps the values of the battle's start, while UpdateWaveDeckExp
    // moves m_DeckWaveExps forward.
    m_DeckExps.assign(deckList.size(), std::nullopt);
    m_DeckWaveExps.assign(deckList.size(), std::nullopt);
    for (std::size_t i = 0; i < deckList.size(); ++i) {
        if (!deckList[i]) {
            continue;
        }
        m_DeckExps[i].emplace().UpdateCardExpInfo(deckList[i].get());
        m_DeckWaveExps[i].emplace().UpdateCardExpInfo(deckList[i].get());
    }
}

// Moves the wave snapshots up to the heroes' present experience. It belongs after ProcWaveLevelUp:
// run before it, old and new experience would be equal and no level-up would be found. A hero that
// is no longer in the troops keeps the old value.
void NStageInstance::UpdateWaveDeckExp() {
    for (std::optional<NCardExpInfo>& entry : m_DeckWaveExps) {
        if (!entry) {
            continue;
        }
        if (auto hero = NCardTroopInven::TroopDic().FindCardInst(entry->m_Guid)) {
            entry->m_Exp = hero->m_CardExp();
        }
    }
}

// Compares each hero with its wave snapshot, shows the level-ups and reports them to the
// achievements. It does not move the snapshots itself, so a second call without UpdateWaveDeckExp
// in between would show the same level-ups again.
void NStageInstance::ProcWaveLevelUp() {
    if (m_DeckWaveExps.empty()) {
        return;
    }
    std::vector<NAchieveInven::AchieveCondition> conditions;
    bool levelled = false;
    for (const std::optional<NCardExpInfo>& entry : m_DeckWaveExps) {
        if (!entry) {
            continue;
        }
        std::shared_ptr<NCardInstance> hero = NCardTroopInven::TroopDic().FindCardInst(entry->m_Guid);
        if (!hero) {
            continue;
        }
        // The old level is worked out from the old experience with the hero's present grade and
        // transcendence. A hero that went from level 9 to 11 in one wave is above its old level
        // once, so it gets one effect and not two.
        const int oldLevel = NDataManager::GetCardLevel(
            hero->GetCardGrade(), entry->m_Exp, static_cast<std::uint8_t>(hero->m_CardTranscendence()));
        if (hero->Level() <= oldLevel) {
            continue;
        }
        PresentLevelUp(*hero);
        levelled = true;
        const int maxLevel = static_cast<int>(NConstantsCS::Restriction::MaxCardLevel);
        // Reports the step over the maximum, not the state of being there. With a maximum of 60,
        // going from 59 to 61 counts, while going from 60 to 61 does not.
        if (oldLevel < maxLevel && hero->Level() >= maxLevel) {
            conditions.push_back({hero->m_CardIndex(), 1});
            if (NNotifyInven* notices = NNotifyInven::sm_Instance.Get()) {
                notices->AddNotify(NNotifyInven::NNotifyType::CardLevelMax, hero->GetCardName());
            }
        }
    }
    NAchieveInven* achievements = NAchieveInven::sm_Instance.Get();
    // Without the achievement store the method ends here, after the effects have been shown and
    // the notices posted.
    if (!achievements) {
        return;
    }
    if (!conditions.empty()) {
        achievements->UpdateAchieveCondition(NAchieveDetailType::Hero_SystemMaxLevel, conditions);
        achievements->UpdateAchieveCondition(NAchieveDetailType::Hero_MaxLevel, conditions);
    }
    // Reported once per call, however many heroes rose a level.
    if (levelled) {
        achievements->UpdateAchieveCondition(NAchieveDetailType::Deck_Strength, 0, 1);
    }
}
