/*
 * Runs the player's half of a battle: it brings the troop onto the field, tests for defeat in each
 * frame of the fight and leads on to the next invasion troop or the lost battle. The spawners are
 * coroutines that prepare the places, then fill the inherited roster m_PlayerList, which Update
 * judges through IsAnnihilation. A defeat lowers m_ProcEnable before PrepairNextWave raises
 * m_WaveIndex, so one defeat is handled once. In an invasion that index also picks the troop:
 * index 0 is troop 1. Guests that a stage lends are spawned before the player's own heroes,
 * because a hero gives way when its slot is already taken.
 */
#include "client/battle/NDeckManager.h"

#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/gui/NNotice.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NInfiniteInven.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/net/session/NSession.h"
#include "client/gui/NLoadingBlockGui.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/text/NumberText.h"

#include <optional>
#include <string>

namespace {

// The buff that carries a road trial's difficulty onto the heroes.
constexpr int kRoadTrialBuff = 80002;
// A guest joining at a later wave enters this far behind its place and walks in.
constexpr float kJoinBehind = 10.0f;
// How far ahead of itself a unit is sent when the battle begins.
constexpr float kBattleTargetAhead = 6.0f;
// The defeat's slow motion, and how long the battle waits before it is over.
constexpr float kDefeatSlowDuration = 3.0f;
constexpr float kDefeatSlowIn = 0.01f;
constexpr float kDefeatSlowOut = 0.1f;
constexpr float kDefeatSlowScale = 0.2f;
// Set just above kDefeatSlowDuration, 3.1 against 3.0, so the two should be changed together.
constexpr float kGameOverWait = 3.1f;
// Units of the invasion troop that fell go this long after the next troop is called.
constexpr float kInvadeLeaveDelay = 2.0f;
// Invasion troops are numbered 1 to 3 while m_WaveIndex counts from 0, so index 2 is the last
// troop and index 3 means that none is left.
constexpr int kInvadeTroopMax = 3;

NGameManager* GameManager() {
    return NGameManager::sm_GameManager.Get();
}

// Without a battle manager the mode reads as None, which falls into the default branch of the
// switches below: PrepairNextWave then only counts the wave.
NGameMode GameMode() {
    NGameManager* manager = GameManager();
    return manager ? manager->GetGameMode() : NGameMode::None;
}

// Returns a borrowed pointer that does not itself keep the row alive. It is null both without a
// stage attempt and when the attempt has no row, so callers test one pointer for both.
const NStageData* TryStageData() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    return stage ? stage->TryGameData().TryStageData().get() : nullptr;
}

// The player has not cleared the stage yet (also when there is no stage or no account to ask).
bool IsFirstTry(const NStageData* stageData) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    return !stageData || !user || !user->IsClearStage(stageData);
}

// The selection may be unset. It then reads as troop 1, so the spawners never look up a deck under
// TroopsNo_None.
NTroopsNo SelectedTroopsNo() {
    const auto number = static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo());
    return number == NTroopsNo::TroopsNo_None ? NTroopsNo::TroopsNo_1 : number;
}

void MatchSkillMacro(const NTroopDic::CardList& deck, TroopType troopType, NTroopsNo number) {
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->MatchSkillMacro(&deck, troopType, number);
    }
}

// The force flag is passed on unchanged. Only SpawnInvadeDeckCo sets it, since its troop joins a
// battle that may already be running.
void NotifySpawnDeck(bool force) {
    if (NGameManager* manager = GameManager()) {
        manager->OnNotify_OnSpawnDeck(force);
    }
}

// SpawnPlayer gets an instance of its own rather than the one in the troop list, so a slot number
// can be set on the copy before it is spawned.
std::shared_ptr<NCardInstance> CopyHero(const NCardInstance& hero) {
    return std::make_shared<NCardInstance>(hero);
}

// Null when the hero has no card row. Spawners that need the row use this to skip such a hero.
const NCardData* CardRowOf(const NCardInstance& hero) {
    return hero.CardData().get();
}

}  // namespace

void NDeckManager::Awake() {
    NCardManager::Awake();
    sm_Instance = this;
}

void NDeckManager::Start() {
    NCardManager::Start();
}

void NDeckManager::Update() {
    NGameManager* manager = GameManager();
    // m_ProcEnable is the latch for a defeat: once it is down, no further test is made until it is
    // raised again.
    if (!manager || !m_ProcEnable) {
        return;
    }
    // The state is asked first because an empty roster counts as beaten. Tested during loading,
    // before any unit is spawned, the side would lose at once.
    if (manager->GetGameState() == NGameState::NGameState_BattleBegin && IsAnnihilation()) {
        // Lowered before the wave is advanced. Otherwise the still beaten roster would advance
        // m_WaveIndex again in the next frame.
        m_ProcEnable = false;
        PrepairNextWave();
    }
}

void NDeckManager::OnDestroy() {
    // A newer manager may already have put itself here in its own Awake. Clearing without this
    // test would wipe the new one's registration when the old one is destroyed.
    if (sm_Instance.Get() == this) {
        sm_Instance = nullptr;
    }
    NCardManager::OnDestroy();
}

// ---- Defeat and the next troop ----

bool NDeckManager::IsAnnihilation() {
    // Without a stage or a row for this wave the goal is the plain one: the side is lost when
    // nobody is left to fight.
    NWavePurpose purpose = NWavePurpose::Eliminate;
    int purposeValue = 0;
    if (const NStageData* stageData = TryStageData()) {
        if (const NSpawnTroopData* wave = stageData->SpawnWaveTroop(m_WaveIndex)) {
            purpose = wave->m_WavePurpose;
            purposeValue = wave->m_PurposeValue;
        }
    }
    const auto beaten = [&] {
        // A protect wave is lost as soon as the protected card has fallen, however many other
        // heroes still stand.
        if (purpose == NWavePurpose::Protect && IsProtectLost(purposeValue)) {
            return true;
        }
        std::size_t out = 0;
        for (const RecordPtr& record : m_PlayerList) {
            const NPlayer* unit = record ? record->m_Player.Get() : nullptr;
            // A summoned unit whose time ran out no longer fights, whatever its state says.
            const bool expiredSummon = unit && unit->LifeTime() == 0.0f && unit->m_OwnerPlayer;
            // A record that is itself null counts as out, so it can't keep a lost battle going.
            if (!record || record->m_Death || expiredSummon) {
                ++out;
            }
        }
        // With three records, two dead and one expired summon, out is 3 and the side is beaten. An
        // empty roster gives 0 >= 0 and is beaten too; NextInvadeTroop relies on this to step over
        // an empty troop.
        return out >= m_PlayerList.size();
    };
    // A side is never beaten while an ultimate still plays out: it may yet turn the battle. The roster is
    // read first: neither question changes anything, and the ultimate check walks every unit of both sides.
    if (!beaten()) {
        return false;
    }
    const NGameManager* manager = GameManager();
    return !(manager && manager->IsUltimatePlaying(nullptr));
}

// Searches for one living unit of the card group, so with two copies the goal holds while either
// lives. It also reports a loss when the roster has no such unit at all, or when its record no
// longer has a unit.
bool NDeckManager::IsProtectLost(int cardGroup) const {
    for (const RecordPtr& record : m_PlayerList) {
        const NPlayer* unit = record ? record->m_Player.Get() : nullptr;
        const NCardInstance* hero = unit ? unit->CardInst() : nullptr;
        const NCardData* row = hero ? CardRowOf(*hero) : nullptr;
        if (row && row->m_CardGroup == cardGroup && !record->m_Death) {
            return false;
        }
    }
    return true;
}

void NDeckManager::PrepairNextWave() {
    // Raised before the switch, because NextInvadeTroop expects the index of the troop to come:
    // after troop 1 falls the index is 1, and the search starts at troop 2.
    ++m_WaveIndex;
    switch (GameMode()) {
        case NGameMode::Invade:
            NextInvadeTroop();
            return;
        case NGameMode::Adventure:
        case NGameMode::CrystalDungeon:
        case NGameMode::Infinity:
        case NGameMode::Dragon:
        case NGameMode::GuildWar:
        case NGameMode::DeathTemple:
        case NGameMode::Challenge:
        case NGameMode::Quest:
        case NGameMode::DailyDungeon:
        case NGameMode::Event:
        case NGameMode::Raid:
        case NGameMode::PvPFriend:
        case NGameMode::Story:
        case NGameMode::RoadTrial:
            GameOverSequence();
            return;
        default:
            // None, GameView, Arena: a beaten side only counts the wave.
            return;
    }
}

// Ends a lost battle in two stages: GameOverWait at once, then GameOver after kGameOverWait.
// Leaving the BattleBegin state also stops Update from testing the side again.
void NDeckManager::GameOverSequence() {
    const NGameMode mode = GameMode();
    if (NGameManager* manager = GameManager()) {
        manager->StartTimeScale(kDefeatSlowDuration, kDefeatSlowIn, kDefeatSlowOut, kDefeatSlowScale);
        manager->ClearAiAndUltimate(false);
        manager->SetGameState(NGameState::NGameState_GameOverWait);
        manager->StartGameStateCo(NGameState::NGameState_GameOver, kGameOverWait);
    }
    // A raid's end is announced as the end of the battle, not as a defeat.
    NNotice::OpenNotice(NUtil::Localize(mode == NGameMode::Raid ? "Battle_End" : "Battle_Defeat"));
}

void NDeckManager::NextInvadeTroop() {
    bool nextTroop = false;
    // A forced end skips the search, so the invasion fails even if troops are left.
    if (m_WaveIndex < kInvadeTroopMax && !m_IsForceGameEnd) {
        const NTroopDic& troops = NCardTroopInven::TroopDic();
        // Any later troop with heroes is enough to go on. With index 1, troop 2 empty and troop 3
        // filled, nextTroop is true, although the next spawn is still troop 2.
        for (int number = m_WaveIndex + 1; number <= kInvadeTroopMax && !nextTroop; ++number) {
            nextTroop = !troops.GetDeckCardArray(TroopType::Troop_Invade, number).empty();
        }
    }
    NGameManager* manager = GameManager();
    if (nextTroop) {
        // The state's handler spawns troop m_WaveIndex + 1, which may be an empty one; it is then beaten as
        // soon as it fights and the search moves on.
        if (manager) {
            // What the beaten troop left running is cleared before the state changes, since the
            // spawn state brings in the new troop.
            manager->ClearExpireBuffInst();
            manager->ClearBuffInst(true);
            manager->ClearUltimate();
            manager->SetGameState(NGameState::NGameState_SpawnTroop);
        }
        NNotice::OpenNotice(NUtil::Localize("Battle_Invade_NextTroop"));
        return;
    }
    if (manager) {
        // Unlike GameOverSequence, a failed invasion enters GameOver at once, with no waiting
        // state before it.
        manager->SetGameState(NGameState::NGameState_GameOver);
        manager->StartTimeScale(kDefeatSlowDuration, kDefeatSlowIn, kDefeatSlowOut, kDefeatSlowScale);
        manager->ClearAiAndUltimate(false);
    }
    NNotice::OpenNotice(NUtil::Localize("Battle_Invade_Fail"));
}

void NDeckManager::OnNotify_PlayerState(NPlayer* nPlayer) {
    NCardManager::OnNotify_PlayerState(nPlayer);
}

// Sends each living unit forward along the world's x axis from where it stands: a hero at x 2 is
// sent to x 8. Fallen units and units without an AI are left alone.
void NDeckManager::SetBattleTargetPosition() {
    for (const RecordPtr& record : m_PlayerList) {
        NPlayer* unit = record && !record->m_Death ? record->m_Player.Get() : nullptr;
        if (unit && unit->m_Ai) {
            unit->m_Ai->SetAiState_AttackMove(unit->Owner().Position() +
                                              eng::Vector3{kBattleTargetAhead, 0.0f, 0.0f});
        }
    }
}

// ---- Spawners ----

void NDeckManager::PrepareTroopSpots(int spotIdx, TroopType troopType, NTroopsNo number) {
    // Troop 4 has no formation of its own and reads as the default one: its heroes stand in formation like
    // the other troops, rather than on whatever places the side prepared last.
    PrepareSpawnList(spotIdx, false, troopType, NCardTroopInven::GetCampFormation(troopType, number, 0));
}

bool NDeckManager::IsOverrideHero(const NStageData* stageData, const NCardInstance& hero, TroopType troopType,
                                  bool firstTry) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NCardData* heroRow = CardRowOf(hero);
    if (!stageData || !data || !heroRow) {
        return false;
    }
    // Guests of every wave are compared, not just those of the first, so a hero also gives way to
    // a guest who joins later. One shared trait is enough: the same card group or the same slot.
    for (const NOverrideDeck& guest : stageData->OverrideDeckIdxList()) {
        // A once-only guest no longer comes on a cleared stage, so it must not keep the player's
        // hero out either.
        if (guest.m_Once && !firstTry) {
            continue;
        }
        const std::shared_ptr<const NCardData> guestRow = data->FindCardData(guest.m_CardIndex);
        if (guestRow && (guestRow->m_CardGroup == heroRow->m_CardGroup ||
                         guest.m_SlotPostion == hero.GetDeckSlotPos(troopType))) {
            return true;
        }
    }
    return false;
}

// Spawns the chosen troop one hero per frame, leaving out heroes that the stage refuses or a guest
// replaces. It neither clears the roster nor closes the loading panel; its callers do that where
// it is needed.
eng::Task NDeckManager::TroopSpawnDeckCo(TroopType troopType) {
    const NStageData* stageData = TryStageData();
    NTroopsNo number = SelectedTroopsNo();
    // These modes field troop 1 whatever troop is selected.
    switch (GameMode()) {
        case NGameMode::GuildWar:
        case NGameMode::DeathTemple:
        case NGameMode::Challenge:
        case NGameMode::GameView:
        case NGameMode::Raid:
        case NGameMode::Story:
            number = NTroopsNo::TroopsNo_1;
            break;
        default:
            break;
    }
    // The list is held as a local copy because the loop below yields a frame after each hero, and
    // the troop inventory could change in between.
    const NTroopDic::CardList deck = NCardTroopInven::TroopDic().GetDeckCardArray(troopType, number);
    PrepareTroopSpots(0, troopType, number);
    const bool firstTry = IsFirstTry(stageData);
    for (const NTroopDic::CardPtr& hero : deck) {
        if (!hero || !CardRowOf(*hero)) {
            continue;
        }
        // The slot may already hold a guest from SpawnOverrideDeckCo or an earlier hero of the
        // same deck. The first to take it keeps it.
        if (FindPlayerByDeckSlot(troopType, number, hero->GetDeckSlotPos(troopType, number)) ||
            !NStageInstance::CheckSpawnCardInst(stageData, hero.get()) ||
            IsOverrideHero(stageData, *hero, troopType, firstTry)) {
            continue;
        }
        SpawnPlayer(CopyHero(*hero), false, false, NTeamFlag::User, troopType, number);
        // One hero per frame spreads the cost of spawning. Skipped heroes reach no yield and cost
        // no frame.
        co_await eng::NextFrame{};
    }
    // The whole deck is passed, including heroes that were left out above.
    MatchSkillMacro(deck, troopType, number);
    SetDeckEmotion(false);
    NotifySpawnDeck(false);
    co_await eng::NextFrame{};
}

eng::Task NDeckManager::SpawnOverrideDeckCo(int waveIdx) {
    const NStageData* stageData = TryStageData();
    const TroopType troopType = NCardTroopInven::SelectedTroopType();
    const NTroopsNo number = SelectedTroopsNo();
    // Wave 0 uses spot 0 and later waves use the spot one further on: wave 1 takes spot 2, wave 2
    // takes spot 3.
    PrepareTroopSpots(waveIdx == 0 ? 0 : waveIdx + 1, troopType, number);
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::vector<NOverrideDeck> guests =
        stageData ? stageData->OverrideDeckIdxList() : std::vector<NOverrideDeck>{};
    const bool cleared = !IsFirstTry(stageData);
    bool joined = false;
    for (const NOverrideDeck& guest : guests) {
        // Card index 0 marks an unused entry. The other two tests keep out guests of other waves
        // and once-only guests on a stage already cleared.
        if (guest.m_CardIndex == 0 || guest.m_Wave != waveIdx || (guest.m_Once && cleared)) {
            continue;
        }
        std::shared_ptr<const NCardData> row = data ? data->FindCardData(guest.m_CardIndex) : nullptr;
        if (!row) {
            eng::Log::Warning("NDeckManager::cant find override cardData(" +
                              std::to_string(guest.m_CardIndex) + ").");
            continue;
        }
        auto hero = std::make_shared<NCardInstance>(row);
        // A guest is no hero of the account: its number comes from the battle's own range, so that no
        // lookup by number takes it for one of the player's heroes.
        hero->SetCard_Seq(NewBattleSeq());
        // A guest level below 1 means the stage's own level. stageData can't be null here, because
        // without a stage the guest list is empty and the loop does not run.
        hero->SetLevel(guest.m_Level >= 1 ? guest.m_Level : stageData->m_StageLevel);
        // With position 0 the guest gets no slot here, and a later joiner then walks to the wave's
        // spot instead of a place in the formation.
        if (guest.m_SlotPostion > 0) {
            hero->SetDeckSlotPos(troopType, number, static_cast<std::uint8_t>(guest.m_SlotPostion));
        }
        const RecordPtr record = SpawnPlayer(hero, false, false, NTeamFlag::User, troopType, number);
        NPlayer* unit = record ? record->m_Player.Get() : nullptr;
        if (waveIdx > 0 && unit) {
            joined = true;
            unit->SetCollider(false);
            if (NMainCamera* camera = NUtil::GetMainCameraSystem()) {
                camera->AddChaseObj(&unit->Owner());
            }
            // The place given by the spawn is remembered before the guest is moved back, since it
            // is the goal of the walk for a guest with a slot.
            const eng::Vector3 place = unit->Owner().Position();
            // The offset is turned by the spot's rotation, so "behind" follows the direction of
            // the field. With no rotation, a place at z 5 gives a start at z -5.
            unit->SetPosition(place + GetSpotRot(waveIdx) * eng::Vector3{0.0f, 0.0f, -kJoinBehind});
            if (unit->m_Ai) {
                unit->m_Ai->SetAiState_Move(guest.m_SlotPostion > 0 ? place : GetSpotPos(waveIdx + 1));
            }
        }
        co_await eng::NextFrame{};
    }
    // The deck gauges are set up again once, after the whole wave, and only if a guest joined a
    // running battle. Guests of wave 0 never set joined.
    if (NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get(); root && joined) {
        root->InitDeckInfoGuiAllPlayer();
    }
    co_await eng::NextFrame{};
}

// The order matters: the roster is emptied first, then guests take their slots, then the troop
// fills what is left. With the last two swapped, heroes would hold the slots meant for guests.
eng::Task NDeckManager::SpawnTroopWithGuestsCo(TroopType troopType) {
    ClearPlayerList();
    co_await SpawnOverrideDeckCo(0);
    co_await TroopSpawnDeckCo(troopType);
    NLoadingBlockGui::CloseLoadingBlockGui();
    co_await eng::NextFrame{};
}

eng::Task NDeckManager::SpawnDeckCo() {
    return SpawnTroopWithGuestsCo(TroopType::Troop_Base);
}

// Without the tower inventory the choice falls to the Troop_Tower deck.
eng::Task NDeckManager::SpawnInfinityDeckCo() {
    const NInfiniteInven* towers = NInfiniteInven::sm_Instance.Get();
    return SpawnTroopWithGuestsCo(!towers || towers->IsAngelTower ? TroopType::Troop_Tower
                                                                  : TroopType::Troop_Dragon);
}

eng::Task NDeckManager::SpawnGuildWarDeckCo() {
    return SpawnTroopWithGuestsCo(TroopType::Troop_GuildWar);
}

// Goes straight to the raid troop, without the guest step and without emptying the roster first.
eng::Task NDeckManager::SpawnRaidCo() {
    co_await TroopSpawnDeckCo(TroopType::Troop_Raid);
    NLoadingBlockGui::CloseLoadingBlockGui();
    co_await eng::NextFrame{};
}

// An empty troop gives an empty list unless masterFallback is set. Then the account's master hero
// fights alone, as a copy placed on slot 1; without an account or a master the list stays empty.
NTroopDic::CardList NDeckManager::SingleTroopDeck(TroopType troopType, bool masterFallback) {
    const NTroopDic& troops = NCardTroopInven::TroopDic();
    if (!masterFallback || !troops.EmptyTroop(troopType)) {
        return troops.GetDeckCardArray(troopType, NTroopsNo::TroopsNo_1);
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user || !user->MasterCardInst) {
        return {};
    }
    std::shared_ptr<NCardInstance> master = CopyHero(*user->MasterCardInst);
    master->SetDeckSlotPos(troopType, NTroopsNo::TroopsNo_1, 1);
    return {master};
}

// Separates two outcomes: nullopt means there is no session and the caller must stop, while an
// empty list is a valid troop of nobody and the caller goes on.
std::optional<NTroopDic::CardList> NDeckManager::PrepareSingleTroop(TroopType troopType,
                                                                    bool masterFallback) {
    ClearPlayerList();
    if (!NSession::Existing()) {
        // The caller returns at once on nullopt and never reaches its own close, so the loading
        // panel is closed here.
        NLoadingBlockGui::CloseLoadingBlockGui();
        return std::nullopt;
    }
    PrepareTroopSpots(0, troopType, NTroopsNo::TroopsNo_1);
    return SingleTroopDeck(troopType, masterFallback);
}

// Spawns the whole deck within one frame, without yielding, so the caller can work on the returned
// units before another frame runs. The result holds only heroes that really got a unit and can be
// shorter than the deck.
std::vector<NPlayer*> NDeckManager::SpawnDeckAtOnce(const NTroopDic::CardList& deck, TroopType troopType,
                                                    NTroopsNo troopsNo, bool needCardRow,
                                                    const HeroFilter& filter) {
    std::vector<NPlayer*> spawned;
    for (const NTroopDic::CardPtr& hero : deck) {
        if (!hero || (needCardRow && !CardRowOf(*hero)) ||
            FindPlayerByDeckSlot(troopType, troopsNo, hero->GetDeckSlotPos(troopType, troopsNo)) ||
            hero->GetPeriodEndCheck() || (filter && !filter(*hero))) {
            continue;
        }
        const RecordPtr record =
            SpawnPlayer(CopyHero(*hero), false, false, NTeamFlag::User, troopType, troopsNo);
        if (NPlayer* unit = record ? record->m_Player.Get() : nullptr) {
            spawned.push_back(unit);
        }
    }
    return spawned;
}

eng::Task NDeckManager::SpawnSurvivalDeckCo() {
    constexpr TroopType troopType = TroopType::Troop_DeathTemple;
    constexpr NTroopsNo number = NTroopsNo::TroopsNo_1;
    const std::optional<NTroopDic::CardList> troop = PrepareSingleTroop(troopType, false);
    if (!troop) {
        co_return;
    }
    const NTroopDic::CardList& deck = *troop;
    // The returned units aren't needed: this mode changes nothing on them after the spawn.
    SpawnDeckAtOnce(deck, troopType, number, true, nullptr);
    MatchSkillMacro(deck, troopType, number);
    NotifySpawnDeck(false);
    ShowDeckGauge(false);
    SetDeckEmotion(false);
    NLoadingBlockGui::CloseLoadingBlockGui();
    co_return;
}

eng::Task NDeckManager::SpawnChallengeDeckCo() {
    constexpr TroopType troopType = TroopType::Troop_Pvp;
    constexpr NTroopsNo number = NTroopsNo::TroopsNo_1;
    // With the fallback set, a player without a league troop still enters with the master hero.
    const std::optional<NTroopDic::CardList> troop = PrepareSingleTroop(troopType, true);
    if (!troop) {
        co_return;
    }
    const NTroopDic::CardList& deck = *troop;
    SpawnDeckAtOnce(deck, troopType, number, false, nullptr);
    NotifySpawnDeck(false);
    ShowDeckGauge(false);
    SetDeckEmotion(true);
    NLoadingBlockGui::CloseLoadingBlockGui();
    co_await eng::NextFrame{};
}

eng::Task NDeckManager::SpawnRoadTrialDeckCo() {
    constexpr TroopType troopType = TroopType::Troop_RoadTrial;
    constexpr NTroopsNo number = NTroopsNo::TroopsNo_1;
    const std::optional<NTroopDic::CardList> troop = PrepareSingleTroop(troopType, true);
    if (!troop) {
        co_return;
    }
    const NTroopDic::CardList& deck = *troop;
    // A hero that fell earlier in the trial stays home for the rest of it.
    const std::vector<NPlayer*> spawned =
        SpawnDeckAtOnce(deck, troopType, number, true,
                        [](const NCardInstance& hero) { return hero.BaseInfo().road_trial_hp_rate != 0; });
    // Called before the first yield of this coroutine, so no frame shows the units with full HP
    // that they no longer have.
    ApplyRoadTrialRates(spawned);
    MatchSkillMacro(deck, troopType, number);
    NotifySpawnDeck(false);
    SetDeckEmotion(false);
    NLoadingBlockGui::CloseLoadingBlockGui();
    co_await eng::NextFrame{};
}

// Gives the units the HP and mana they carry over in the trial. The steps depend on their order:
// the difficulty buff first, then a refill to the maximum, then the cut to the stored percentage.
void NDeckManager::ApplyRoadTrialRates(const std::vector<NPlayer*>& units) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NBuffData> buff = data ? data->FindBuffData(kRoadTrialBuff) : nullptr;
    const NRoadTrialInven* trial = NRoadTrialInven::sm_Instance.Get();
    for (NPlayer* unit : units) {
        NAbilityBase* ability = unit->m_Ability.Get();
        if (!ability) {
            continue;
        }
        // If the buff row or the trial is missing, there is no refill and the percentages are
        // taken from what the unit spawned with.
        if (buff && trial) {
            if (std::shared_ptr<NBuffInstance> carried = ability->AddBuffInstance(
                    unit, unit, buff, nullptr, nullptr, eng::Vector3{}, false, true)) {
                // Set before the maximums are read below, so a maximum that depends on the buff's
                // value already includes it.
                carried->m_BuffValue = static_cast<float>(trial->LevelOfDifficulty());
            }
            ability->SetHp(ability->GetTotalLifeMax());
            ability->SetMana(ability->GetTotalManaMax());
        }
        const NCardInstance* hero = unit->CardInst();
        if (!hero) {
            continue;
        }
        // Worked in double precision: HP is 64-bit and a single-precision product would lose its low digits.
        const double hpRate = hero->BaseInfo().road_trial_hp_rate / 100.0;
        const double mpRate = hero->BaseInfo().road_trial_mp_rate / 100.0;
        // A unit with 1000 HP and a rate of 45 keeps 450. Halves go to the even neighbour: mana 45
        // at 50 percent is 22.5 and becomes 22.
        ability->SetHp(static_cast<std::int64_t>(
            eng::NumberText::RoundHalfEven(static_cast<double>(ability->Hp()) * hpRate, 0)));
        ability->SetMana(static_cast<int>(
            eng::NumberText::RoundHalfEven(static_cast<double>(ability->Mana()) * mpRate, 0)));
    }
}

eng::Task NDeckManager::SpawnInvadeDeckCo(float waitTime) {
    constexpr TroopType troopType = TroopType::Troop_Invade;
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    // The beaten troop leaves the field a little later; the new one is the roster from now on.
    for (const RecordPtr& record : m_PlayerList) {
        if (NPlayer* unit = record ? record->m_Player.Get() : nullptr) {
            // The task is started on the unit itself, so it doesn't depend on the roster, which is
            // emptied right after.
            unit->StartTask(unit->DestroyPlayer(kInvadeLeaveDelay));
        }
    }
    // From here on IsAnnihilation counts only the new troop. The fallen units left in the list
    // would otherwise be counted with it.
    m_PlayerList.clear();
    const auto number = static_cast<NTroopsNo>(m_WaveIndex + 1);
    const NTroopDic::CardList deck = NCardTroopInven::TroopDic().GetDeckCardArray(troopType, number);
    if (m_WaveIndex <= 2) {
        const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
        // The new troop forms up at the spot of the enemy's current wave, where the battle has got
        // to, not at the start of the field.
        PrepareTroopSpots(enemy ? enemy->m_WaveIndex : 0, troopType, number);
    }
    SpawnDeckAtOnce(deck, troopType, number, false, nullptr);
    MatchSkillMacro(deck, troopType, number);
    NotifySpawnDeck(true);
    SetDeckEmotion(false);
    NLoadingBlockGui::CloseLoadingBlockGui();
    co_await eng::NextFrame{};
}

eng::Task NDeckManager::SpawnGameViewCo() {
    ClearPlayerList();
    const TroopType troopType = NCardTroopInven::SelectedTroopType();
    NTroopsNo number = SelectedTroopsNo();
    switch (GameMode()) {
        case NGameMode::Challenge:
        case NGameMode::Raid:
        case NGameMode::Story:
        case NGameMode::DeathTemple:
            number = NTroopsNo::TroopsNo_1;
            break;
        default:
            break;
    }
    PrepareTroopSpots(0, troopType, number);
    NSession* session = NSession::Existing();
    // The roster is already empty at this point, so without a session the field simply has no
    // heroes.
    if (!session) {
        co_return;
    }
    // A copy of the selection, because the loop yields after each spawn and the session's list
    // could change meanwhile.
    const NTroopDic::CardList heroes = session->m_SelectCardInstList;
    for (std::size_t at = 0; at < heroes.size(); ++at) {
        const NTroopDic::CardPtr& hero = heroes[at];
        if (!hero || !CardRowOf(*hero) ||
            FindPlayerByDeckSlot(troopType, number, hero->GetDeckSlotPos(troopType, number))) {
            continue;
        }
        std::shared_ptr<NCardInstance> copy = CopyHero(*hero);
        // A picked hero without a slot in this troop gets one from its position in the list: the
        // third pick, at index 2, takes slot 3. Only the copy is changed.
        if (copy->GetDeckSlotPos(troopType, number) == 0) {
            copy->SetDeckSlotPos(troopType, number, static_cast<std::uint8_t>(at + 1));
        }
        SpawnPlayer(copy, false, false, NTeamFlag::User, troopType, number);
        NLoadingBlockGui::AddSlider();
        co_await eng::NextFrame{};
    }
    MatchSkillMacro(heroes, troopType, number);
    NotifySpawnDeck(false);
    SetDeckEmotion(false);
    co_await eng::NextFrame{};
}
