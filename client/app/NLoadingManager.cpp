/*
 * Gathers what a battle needs before its scene opens: bundle tags, preloads and pooled models for
 * the player's deck, the opponents or waves, the mode's screens and the expected rewards.
 * RegistLoad drives it from the current stage attempt and starts the download once the lists are
 * filled; the download notification then moves the session on to the game scene. Heroes pass
 * through RegistCardSkill, which follows skills to buffs and from buffs to further heroes, with
 * m_VisitedCards ending the cycles. The troop drawn for a wave is left in the session, so the
 * battle can field the troop that was loaded.
 */
#include "client/app/NLoadingManager.h"

#include "client/base/NConfigManager.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NCostumeData.h"
#include "client/data/NCutSceneData.h"
#include "client/data/NDataManager.h"
#include "client/data/NExplosionData.h"
#include "client/data/NInvadeDefenceToolData.h"
#include "client/data/NItemData.h"
#include "client/data/NProjectileData.h"
#include "client/data/NSkillData.h"
#include "client/data/NStageData.h"
#include "client/data/NTrapData.h"
#include "client/data/NTroopData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/model/modes/NMercenaryInven.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

using Caching = GameLoad::CachingType;
constexpr GameLoad::LoadingType kBlock = GameLoad::LoadingType::Block;

// The buff kinds whose value names a hero to show: model changes and summons.
bool BringsHero(NBuffType type) {
    // A kind missing from this list has its buff value left alone, so a new buff that shows a hero
    // must be added here or its model is not registered through the buff.
    switch (static_cast<int>(type)) {
        case 212:  // Polymorph
        case 218:  // MakeAgo
        case 220:  // ArmorOfGod
        case 256:  // SaberTiger
        case 415:  // ShadowMarker
        case 428:  // SummonIfrit
        case 430:  // ConnectIfrit
        case 442:  // IllusionKnight
        case 444:  // GodOfWar
        case 507:  // AncientMedusa
        case 582:  // a collaboration hero's second skill buff
            return true;
        default:
            return false;
    }
}

// Zero and negative ids give null, so callers can pass unfilled skill slots without checking them
// first.
std::shared_ptr<const NSkillData> FindSkill(int id) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data && id > 0 ? data->FindSkillData(id) : nullptr;
}

// Gives an empty string when there is no data manager; the wave code treats an empty path as
// nothing to load.
std::string FindText(int id) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? data->FindStringDataMap(id) : std::string();
}

// The costume's model when the hero wears one whose row exists, otherwise its own battle model.
std::string CostumeAwareModelPath(const NCardInstance& card, const NCardData& row) {
    // Costume index 0 means none is worn. A non-zero index whose row is missing falls through to
    // the hero's own model, so the caller still gets a path to load.
    if (std::uint32_t costume = card.m_NetCardInfo.costume_index; costume != 0) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        if (std::shared_ptr<const NCostumeData> costumeRow =
                data ? data->FindCostumeData(static_cast<int>(costume)) : nullptr) {
            return costumeRow->GetModelPath();
        }
    }
    return row.GetModelPath(true, card.IsSuccessor());
}

}  // namespace

void NLoadingManager::Awake() {
    NLoadingBase::Awake();
    sm_Instance = this;
}

void NLoadingManager::Start() {
    NLoadingBase::Start();
    if (NSession* session = NSession::sm_Session()) {
        session->SetCurrentStage(NSceneStage::SceneStage_GameLoading);
    }
}

void NLoadingManager::OnDestroy() {
    // Cleared only while it still points here: if another loading manager has already taken the
    // slot in its Awake, the late destruction of this one must not wipe the newer pointer.
    if (sm_Instance.Get() == this) {
        sm_Instance = nullptr;
    }
    NLoadingBase::OnDestroy();
}

// Fills the load lists in a fixed order: rewards, own deck, stage tags, mode content, tutorial
// paths. The attempt is partly used up on the way, and the download starts only at the very end.
void NLoadingManager::RegistLoad() {
    NLoadingBase::RegistLoad();
    // Emptied before the first hero is registered; marks left from an earlier run would make
    // RegistCardSkill skip the skills of heroes seen then.
    m_VisitedCards.clear();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    NTryGameData* attempt = stage ? &stage->TryGameData() : nullptr;
    // This raw pointer does not keep the stage row alive; its owner has to hold it until the
    // method ends.
    const NStageData* stageData = attempt ? attempt->TryStageData().get() : nullptr;
    if (attempt) {
        if (attempt->m_RewardCardIndexList) {
            for (std::uint32_t cardIndex : *attempt->m_RewardCardIndexList) {
                if (std::shared_ptr<const NCardData> row = FindCardData(cardIndex)) {
                    // Reward cards get only a bundle tag of their non-battle model here, without a
                    // preload.
                    AddLoadBundleTagOfPath(row->GetModelPath(false, false));
                }
            }
            // The list is used up once read, so registering the same attempt again adds no reward
            // cards. The drop info below is kept, because LoadRewardViewDirect reads it later.
            attempt->m_RewardCardIndexList.reset();
        }
        if (attempt->m_DropInfo) {
            for (int cardIndex : attempt->m_DropInfo->m_DropCardList) {
                // Drop indices are signed, so the sign is tested before the cast: -1 would
                // otherwise be looked up as 4294967295.
                std::shared_ptr<const NCardData> row =
                    cardIndex > 0 ? FindCardData(static_cast<std::uint32_t>(cardIndex)) : nullptr;
                if (row) {
                    std::string path = row->GetModelPath(false, false);
                    AddLoadBundleTagOfPath(path);
                    AddPreload(path, true, true, Caching::Mortality_LoadStep, kBlock);
                }
            }
        }
    }
    // Runs before the stage check and accepts a null row, in which case it registers the selected
    // base troop and stops there.
    MyDeckRegist(stageData);
    if (!stageData) {
        // Nothing to download for no stage: the hand-over finds no battle scene and goes back to the lobby
        // with its error, rather than leaving the loading scene waiting.
        eng::Log::Error("NLoadingManager::RegistLoad - no stage attempt or stage row");
        OnNotify_OnDownLoadBundle();
        return;
    }
    // A stage row is only ever taken from an attempt, so past the return above the attempt is not
    // null either. The scene tag goes on both lists, to be downloaded and loaded, while the
    // tutorial tag below goes on the load list only.
    std::string sceneTag = stageData->GetLoadType(attempt->m_RandStageIdx);
    if (!sceneTag.empty()) {
        AddTagOnce(m_DownLoadBundleTag, sceneTag);
        AddTagOnce(m_LoadBundleTag, sceneTag);
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (user && user->IsForceTutorial()) {
        AddTagOnce(m_LoadBundleTag, "Tutorial");
    }
    if (NSession* session = NSession::sm_Session()) {
        // The old draws must go before RegistByGameMode: WaveRegist stores the new ones in the
        // session, and clearing afterwards would erase them.
        session->ClearRandTroop();
    }
    if (stageData->ExistPlayerClass(NConstantsCS::Troops::Mob_Class_Boss)) {
        AddPreload(kBossAppearPath, false, true, Caching::Mortality_LoadStep, kBlock);
    }
    RegistByGameMode(*stageData);
    if (user) {
        if (auto paths = user->GetTutorialPathList(stageData->m_StageIndex)) {
            for (const std::string& path : *paths) {
                AddPreload(path, true, true, Caching::Mortality_LoadStep, kBlock);
            }
        }
    }
    // Has to stay last, since the lists should be complete when the download and load begin.
    StartDownloadAndLoad();
}

// Chooses the screens and the source of opponents by mode. Modes fought against other players'
// heroes use their own registration; the rest read the stage's waves. A new mode without a case
// gets its waves but no reward screens.
void NLoadingManager::RegistByGameMode(const NStageData& stageData) {
    // Only the reward sequence that matches the player's setting is loaded, so the setting is read
    // here once for the cases that use it.
    const char* rewardDirect = NConfigManager::SimpleReward() ? kSimpleRewardDirectPath : kRewardDirectPath;
    // Screens pass false for the flag that hero models and effects pass as true; the lambda keeps
    // that the same for the cases below.
    auto screen = [this](const char* path, Caching lifetime) {
        AddPreload(path, false, true, lifetime, kBlock);
    };
    switch (stageData.m_GameMode) {
        case NGameMode::Adventure:
            // The tag is built from the chapter number: chapter 3 gives "Adv_Chapter_3". The
            // bundles must carry tags of exactly this form.
            AddTagOnce(m_LoadBundleTag, eng::TextFormat::Format("Adv_Chapter_{0}", stageData.m_Chapter));
            screen("bundle/gui/adventure/NStartAdventureGameDlgPreFab.prefab", Caching::Immortality);
            screen("bundle/gui/ingame/NPanelRewardGuiPreFab.prefab", Caching::UseKeep);
            screen("bundle/gui/ingame/NPanelGameClearGuiPreFab.prefab", Caching::UseKeep);
            screen(rewardDirect, Caching::UseKeep);
            AddPreload(kLevelUpEffectPath, true, true, Caching::UseKeep, kBlock);
            LoadRewardViewDirect();
            WaveRegist(&stageData);
            break;
        case NGameMode::Invade:
            screen("bundle/gui/invade/NPanelInvadeRewardGui.prefab", Caching::UseKeep);
            InvadeRegist();
            break;
        case NGameMode::Infinity:
            screen(kBattleClearPath, Caching::UseKeep);
            screen(rewardDirect, Caching::UseKeep);
            LoadRewardViewDirect();
            WaveRegist(&stageData);
            break;
        case NGameMode::GuildWar:
            screen("bundle/gui/guild/NPanelGuildRewardGui.prefab", Caching::UseKeep);
            GuildWarRegist();
            break;
        case NGameMode::DeathTemple:
            screen("bundle/gui/survival/NPanelSurvivalIntervalGuiPreFab.prefab", Caching::UseKeep);
            WaveRegist(&stageData);
            break;
        case NGameMode::Challenge:
        case NGameMode::PvPFriend:
            screen(kBattleClearPath, Caching::Immortality);
            screen("bundle/gui/challenge/NPanelChallengeIntroGuiPreFab.prefab", Caching::Immortality);
            screen("bundle/gui/challenge/NPanelChallengeClearGuiPreFab.prefab", Caching::UseKeep);
            screen("bundle/gui/challenge/NPanelChallengeRewardGuiPreFab.prefab", Caching::UseKeep);
            ChallengeRegist();
            break;
        case NGameMode::DailyDungeon:
            screen(kBattleClearPath, Caching::UseKeep);
            LoadRewardViewDirect();
            WaveRegist(&stageData);
            break;
        case NGameMode::Event:
            screen(kBattleClearPath, Caching::UseKeep);
            screen(rewardDirect, Caching::UseKeep);
            AddPreload(kLevelUpEffectPath, true, true, Caching::UseKeep, kBlock);
            LoadRewardViewDirect();
            WaveRegist(&stageData);
            break;
        case NGameMode::Raid:
            screen("bundle/gui/raid/NPanelRaidRewardGuiPreFab.prefab", Caching::UseKeep);
            // A raid has both sides: the player's master card for display and the stage's waves to
            // fight.
            RegistMasterCard();
            WaveRegist(&stageData);
            break;
        case NGameMode::RoadTrial:
            screen("bundle/gui/roadTrial/NPanelRoadTrialRewardGui.prefab", Caching::UseKeep);
            RoadTrialRegist();
            break;
        default:
            // CrystalDungeon, Dragon, Quest, GameView, Story, None, Arena and any other mode.
            WaveRegist(&stageData);
            break;
    }
}

// Registers the player's side from three sources: the troop chosen for the stage, the heroes the
// stage itself prescribes, and a hired mercenary where the mode allows one. Heroes without a data
// row are skipped and the rest still load.
void NLoadingManager::MyDeckRegist(const NStageData* stageData) {
    TroopType troopType = stageData ? stageData->GetDeckTroopType() : TroopType::Troop_Base;
    const NTroopDic& troopDic = NCardTroopInven::TroopDic();
    // The base type is looked up with the number of the currently selected troop; the other types
    // are looked up by type alone.
    auto deck = troopType == TroopType::Troop_Base
                    ? troopDic.GetDeckCardArray(TroopType::Troop_Base, NCardTroopInven::SelectedTroopsNo())
                    : troopDic.GetDeckCardArray(troopType);
    for (const auto& card : deck) {
        std::shared_ptr<const NCardData> row = FindCardData(card->CardIndex());
        if (!row) {
            continue;
        }
        // A worn costume without its row leaves the hero without a model path.
        std::string path = card->m_NetCardInfo.costume_index != 0
                               ? HeroModelPath(*card, *row)
                               : row->GetModelPath(true, card->IsSuccessor());
        // RegistCardSkill tags and preloads the hero's own model, which differs from this path
        // when a costume is worn. The path used on the field therefore gets its own tag here and
        // is pooled below.
        AddLoadBundleTagOfPath(path);
        RegistCardSkill(row.get(), true, true, card->IsSuccessor());
        RegistCardEquip(*card);
        AddMountImagePreloads(*card, Caching::Mortality_LoadStep, kBlock);
        RegistCardTranscend(*card);
        AddPooling(path);
    }
    if (!stageData) {
        return;
    }
    for (const NOverrideDeck& hero : stageData->OverrideDeckIdxList()) {
        std::shared_ptr<const NCardData> row = FindCardData(static_cast<std::uint32_t>(hero.m_CardIndex));
        // The lookup above has already run with the index cast to unsigned, so a zero or negative
        // index is refused here whatever it returned.
        if (hero.m_CardIndex <= 0 || !row) {
            continue;
        }
        std::string path = row->GetModelPath(true, false);
        AddLoadBundleTagOfPath(path);
        // A prescribed hero is only a card index, with no player card behind it: there is no
        // equipment, costume or transcendence to register, and the plain form is used.
        RegistCardSkill(row.get(), true, true, false);
        AddPooling(path);
    }
    // Mercenaries are taken along in raids and adventures only; in other modes a valid hire is
    // left out of the load.
    bool hires = stageData->m_GameMode == NGameMode::Raid || stageData->m_GameMode == NGameMode::Adventure;
    NMercenaryInven* mercenaries = NMercenaryInven::sm_Instance.Get();
    if (!hires || !mercenaries || !mercenaries->IsEffectiveHire()) {
        return;
    }
    // The hire's card is dereferenced on the strength of the IsEffectiveHire check above, so the
    // two must stay in this order.
    const NCardInstance& mercenary = *mercenaries->HireInfo().card;
    std::shared_ptr<const NCardData> row = FindCardData(mercenary.CardIndex());
    if (!row) {
        return;
    }
    std::string path = row->GetModelPath(true, mercenary.IsSuccessor());
    AddLoadBundleTagOfPath(path);
    RegistCardSkill(row.get(), true, true, mercenary.IsSuccessor());
    RegistCardEquip(mercenary);
    RegistCardTranscend(mercenary);
    AddPooling(path);
    // The spawn effect is pooled only when a mercenary really comes along.
    AddPooling(kSpawnMercenaryPath);
}

// For each wave, registers the films of its placed traps, the assets of its cut scene and the
// heroes of one randomly drawn troop. A null stage or a missing data manager adds nothing.
void NLoadingManager::WaveRegist(const NStageData* stageData) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!stageData || !data) {
        return;
    }
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    const NTryGameData* attempt = stage ? &stage->TryGameData() : nullptr;
    std::vector<NSpawnTroopData> waves = stageData->SpawnWaveTroopList();
    for (std::size_t i = 0; i < waves.size(); ++i) {
        const NSpawnTroopData& wave = waves[i];
        std::vector<int> traps = wave.TrapList();
        // Only traps that this wave lists and the attempt has placed are loaded: with wave traps
        // 11 and 12 and placed traps 12 and 40, just trap 12 adds its film.
        if (attempt && attempt->m_WaveTrapList && !traps.empty()) {
            for (int placed : *attempt->m_WaveTrapList) {
                for (int trapId : traps) {
                    if (trapId != placed) {
                        continue;
                    }
                    if (std::shared_ptr<const NTrapData> trap = data->FindTrapData(trapId)) {
                        AddPreload(trap->m_TrapCinePath, false, true, Caching::Mortality_LoadStep, kBlock);
                    }
                }
            }
        }
        std::shared_ptr<const NCutSceneData> cutScene =
            wave.m_WaveCutSceneDataId > 0 ? data->FindCutSceneData(wave.m_WaveCutSceneDataId) : nullptr;
        if (cutScene) {
            if (!cutScene->m_BaseSyncPath.empty()) {
                // The base sync asset gets a bundle tag but no preload, unlike the step assets
                // below, which get both.
                AddBundleTagOfAsset(cutScene->m_BaseSyncPath);
            }
            auto addAsset = [this](const std::string& path) {
                AddBundleTagOfAsset(path);
                AddPreload(path, false, true, Caching::Mortality_LoadStep, kBlock);
            };
            for (const NCutSceneData::NCutStep& step : cutScene->m_CutStepList) {
                if (step.m_CutGuiPath > 0) {
                    AddPreload(step.m_CutGuiPath, false, true, Caching::Mortality_LoadStep, kBlock);
                }
                // Voices are wanted only when the story will be shown; the sync assets further
                // down are loaded in either case.
                if (attempt && attempt->m_ShowStory) {
                    for (const NCutSceneData::NCutText& text : step.m_CutTextList) {
                        // The voice field is a text id, not a path: the path comes from the string
                        // table, and an id below 1 or an empty text adds nothing.
                        if (std::string voice = text.m_VoicePath >= 1 ? FindText(text.m_VoicePath) : "";
                            !voice.empty()) {
                            addAsset(voice);
                        }
                    }
                }
                for (const NCutSceneData::NCutSync& sync : step.m_CutSyncList) {
                    if (!sync.m_SyncPath.empty()) {
                        addAsset(sync.m_SyncPath);
                    }
                    if (std::string mecanim = sync.m_Mecanim >= 1 ? FindText(sync.m_MecanimPath) : "";
                        !mecanim.empty()) {
                        addAsset(mecanim);
                    }
                }
            }
        }
        std::vector<int> troops = wave.TroopList();
        int troopId = 0;
        if (!troops.empty()) {
            // Relies on Range leaving out its upper bound: three troops must give index 0, 1 or 2.
            // An empty list keeps troop id 0.
            troopId =
                troops[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(troops.size())))];
        }
        if (NSession* session = NSession::sm_Session()) {
            // The draw is kept under the wave's position because only this troop's heroes are
            // loaded below; drawing again later could pick a troop that was not. A wave without
            // troops is stored too, as 0, so each position has an entry.
            session->SetRandTroop(static_cast<int>(i), troopId);
        }
        std::shared_ptr<const NTroopData> troop = troopId != 0 ? data->FindTroopData(troopId) : nullptr;
        if (!troop) {
            continue;
        }
        for (int cardIndex : troop->CardList()) {
            std::shared_ptr<const NCardData> row = cardIndex > 0 ? data->FindCardData(cardIndex) : nullptr;
            if (!row) {
                continue;
            }
            RegistCardSkill(row.get(), true, true, false);
            // Only the first wave stands on the field at the start; later waves come from the cache.
            if (i == 0) {
                AddPooling(row->GetModelPath(true, false));
            }
        }
    }
}

// Registers the player's master card for display only: its non-battle model, without skills.
// RegistCardSkill does not mark it as visited in this case, so the same hero standing in the deck
// still gets its skills.
void NLoadingManager::RegistMasterCard() {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user || !user->MasterCardInst) {
        return;
    }
    const NCardInstance& master = *user->MasterCardInst;
    std::shared_ptr<const NCardData> row = FindCardData(master.CardIndex());
    // The row may be null here; RegistCardSkill returns at once for it.
    RegistCardSkill(row.get(), false, false, master.IsSuccessor());
}

void NLoadingManager::ChallengeRegist() {
    NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    if (!league || !league->m_PvpEnemyInfo) {
        return;
    }
    const NPvpEnemyInfo& enemy = *league->m_PvpEnemyInfo;
    auto heroes = enemy.m_TroopDic.GetDeckCardList(TroopType::Troop_Pvp);
    // An opponent without heroes ends the registration before either side's master card is added.
    if (heroes.empty()) {
        return;
    }
    RegistMasterCard();
    if (enemy.m_MasterCardInst) {
        std::shared_ptr<const NCardData> row = FindCardData(enemy.m_MasterCardInst->CardIndex());
        RegistCardSkill(row.get(), false, false, enemy.m_MasterCardInst->IsSuccessor());
    }
    for (const auto& card : heroes) {
        std::shared_ptr<const NCardData> row = FindCardData(card->CardIndex());
        if (!row) {
            continue;
        }
        RegistCardSkill(row.get(), true, true, card->IsSuccessor());
        RegistCardEquip(*card);
        RegistCardTranscend(*card);
        // This is the same path RegistCardSkill has just tagged and preloaded, so pooling it needs
        // no further bundle tag.
        AddPooling(row->GetModelPath(true, card->IsSuccessor()));
    }
}

// Shared by road trials and invasions: registers the heroes of one troop type from another
// player's troops, with skills, equipment and transcendence effect.
void NLoadingManager::RegistOpponentCards(const NTroopDic& troopDic, TroopType type) {
    for (const auto& card : troopDic.GetDeckCardList(type)) {
        std::shared_ptr<const NCardData> row = FindCardData(card->CardIndex());
        if (!row) {
            continue;
        }
        RegistCardSkill(row.get(), true, true, false);
        RegistCardEquip(*card);
        RegistCardTranscend(*card);
        // The skill registration above loads the plain battle model only. The model the opponent
        // appears in may be a costume or the successor form, so it is tagged and pooled
        // separately.
        std::string path = CostumeAwareModelPath(*card, *row);
        AddLoadBundleTagOfPath(path);
        AddPooling(path);
    }
}

void NLoadingManager::RoadTrialRegist() {
    NRoadTrialInven* roadTrial = NRoadTrialInven::sm_Instance.Get();
    if (!roadTrial || !roadTrial->RoadTrialMatchInfo) {
        return;
    }
    // Comes before the look at the opposing troop, so the player's master card is loaded even if
    // that troop is empty.
    RegistMasterCard();
    auto heroes = roadTrial->RoadTrialMatchInfo->m_TroopDic.GetDeckCardList(TroopType::Troop_Pvp);
    if (!heroes.empty()) {
        RegistOpponentCards(roadTrial->RoadTrialMatchInfo->m_TroopDic, TroopType::Troop_Pvp);
    }
}

void NLoadingManager::InvadeRegist() {
    NInvadeInven* invasion = NInvadeInven::sm_Instance.Get();
    if (!invasion || !invasion->InvadeTargetInfo) {
        return;
    }
    RegistMasterCard();
    const NInvadeInfoInstance& target = *invasion->InvadeTargetInfo;
    // Done before the weapon list is checked, so a target without weapons still has its heroes
    // loaded.
    RegistOpponentCards(target.m_TroopDic, TroopType::Troop_Invade);
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data || !target.WeaponList) {
        return;
    }
    for (const NetInvadeWeapon& weapon : *target.WeaponList) {
        // The evolve step is added to the weapon's index to find its row: index 100 at step 2
        // reads row 102. Clamping keeps a negative or too large step from the server data inside
        // the weapon's range.
        int evolve = std::clamp<int>(weapon.evolve, 0, NConstantsCS::InvadeDefine::INVADE_WEAPON_MAX_EVOLVE);
        std::shared_ptr<const NInvadeDefenceToolData> tool =
            data->FindInvadeDefenceToolData(static_cast<int>(weapon.weapon_idx) + evolve);
        std::shared_ptr<const NCardData> row = tool ? data->FindCardData(tool->m_CardIndex) : nullptr;
        if (!row) {
            continue;
        }
        RegistCardSkill(row.get(), true, true, false);
        AddPooling(row->GetModelPath(true, false));
    }
}

void NLoadingManager::GuildWarRegist() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds) {
        return;
    }
    // Without a running guild war object the main door is assumed, and the troop number below is
    // simply the gate's number.
    NGuildGate gate = guilds->GuildWarInst() ? guilds->GuildWarInst()->TryGuildGate() : NGuildGate::GateDoor;
    std::shared_ptr<NGuildInstance> enemy = guilds->Find_GuildInst(guilds->EnemyGuildSeq());
    if (!enemy || !enemy->GuildCastleInst) {
        return;
    }
    const NGuildCastleInstance& castle = *enemy->GuildCastleInst;
    auto troopNo = static_cast<int>(gate);
    auto defenders = castle.TroopDic.GetDeckCardArray(TroopType::Troop_GuildGate, troopNo);
    NFormationType formation = castle.GetDeckCampType(gate);
    for (std::uint8_t slot = 1; slot <= 5; ++slot) {
        std::shared_ptr<const NCardData> row;
        const NCardInstance* defender = nullptr;
        // Declared outside the branch that fills it, since the defender pointer may refer to it
        // until the end of this pass.
        NCardInstance placeholder;
        if (!defenders.empty()) {
            auto found = std::find_if(defenders.begin(), defenders.end(), [&](const auto& card) {
                return card->GetDeckSlotPos(TroopType::Troop_GuildGate, static_cast<NTroopsNo>(troopNo)) ==
                       slot;
            });
            if (found == defenders.end()) {
                continue;
            }
            defender = found->get();
        } else {
            // An undefended gate shows its stand-ins, front or back line by the gate's formation.
            int index = NTroopData::IsFrontLine(formation, slot)
                            ? NConstants::GUILD_WAR_DEFENCE_FRONT_CARD_INDEX
                            : NConstants::GUILD_WAR_DEFENCE_BACK_CARD_INDEX;
            placeholder.m_NetCardInfo = NetCardInfo(index);
            placeholder.m_NetCardInfo.SetDeckSlotPos(TroopType::Troop_GuildGate,
                                                     static_cast<NTroopsNo>(troopNo), slot);
            defender = &placeholder;
        }
        row = FindCardData(defender->CardIndex());
        if (!row) {
            continue;
        }
        RegistCardSkill(row.get(), true, true, false);
        RegistCardEquip(*defender);
        RegistCardTranscend(*defender);
        AddPooling(row->GetModelPath(true, false));
    }
}

// Preloads the reveal of each reward kind that the attempt's drop info contains, so a stage that
// drops only gold does not load the card and item reveals.
void NLoadingManager::LoadRewardViewDirect() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (!stage || !stage->TryGameData().m_DropInfo) {
        return;
    }
    const NTryGameData::NDropInfo& drops = *stage->TryGameData().m_DropInfo;
    if (drops.m_DropGold) {
        AddPreload(kRewardGoldPath, false, true, Caching::UseKeep, kBlock);
    }
    if (!drops.m_DropCardList.empty()) {
        AddPreload(kRewardCardPath, false, true, Caching::UseKeep, kBlock);
    }
    if (!drops.m_DropItemList.empty()) {
        AddPreload(kRewardItemPath, false, true, Caching::UseKeep, kBlock);
    }
}

// Registers a hero's model and, if asked, what its skills show. It calls itself indirectly: a
// skill's buff may name another hero, who comes back here through AddSkillPath, AddBuffPaths and
// AddSkillBuffModel.
void NLoadingManager::RegistCardSkill(const NCardData* cardData, bool loadSkill, bool isGameModel,
                                      bool isSuccessor) {
    if (!cardData) {
        return;
    }
    std::string path = cardData->GetModelPath(isGameModel, isSuccessor);
    // The model is registered on each call, before the visited check: the battle, display and
    // successor forms share one card index but may have different paths.
    AddLoadBundleTagOfPath(path);
    AddPreload(path, true, true, Caching::UseKeep, kBlock);
    // A hero's skills are registered once: a summon that brings back its own summoner ends here.
    if (!loadSkill || !m_VisitedCards.insert(cardData->m_CardIndex).second) {
        return;
    }
    for (int id :
         {cardData->m_BaseSkillDataId0, cardData->m_BaseSkillDataId1, cardData->m_BaseSkillDataId2,
          cardData->m_ActiveSkillDataId0, cardData->m_ActiveSkillDataId1, cardData->m_ActiveSkillDataId2,
          cardData->m_ActiveSkillDataId3, cardData->m_ActiveSkillDataId4, cardData->m_UltimateSkillDataId}) {
        if (std::shared_ptr<const NSkillData> skill = FindSkill(id)) {
            AddSkillPath(skill.get(), Caching::UseKeep, kBlock);
        }
    }
}

// Equipment matters here only for the skills it grants. An empty slot, an item without a row and
// an item without a skill are passed over.
void NLoadingManager::RegistCardEquip(const NCardInstance& cardInst) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data || !cardInst.m_NetCardInfo.equip_items) {
        return;
    }
    for (const std::shared_ptr<NItemInfo>& item : *cardInst.m_NetCardInfo.equip_items) {
        std::shared_ptr<const NItemData> row = item ? data->FindItemData(item->item_index) : nullptr;
        if (std::shared_ptr<const NSkillData> skill = row ? FindSkill(row->m_SkillDataId) : nullptr) {
            AddSkillPath(skill.get(), Caching::UseKeep, kBlock);
        }
    }
}

void NLoadingManager::RegistCardTranscend(const NCardInstance& cardInst) {
    // Any transcendence level above zero uses the same effect, so the level itself is not looked
    // at.
    if (cardInst.m_NetCardInfo.card_transcendence != 0) {
        AddPreload(kTranscendEffectPath, true, true, Caching::UseKeep, kBlock);
    }
}

void NLoadingManager::AddBuffPaths(const NBuffData* buffData, Caching destroy_type,
                                   GameLoad::LoadingType loading_type) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NBuffTypeData> type =
        buffData && data ? data->FindBuffTypeData(buffData->m_BuffTypeDataId) : nullptr;
    if (!type) {
        return;
    }
    AddPreload(type->m_BeginBuffPath, true, true, destroy_type, loading_type);
    AddPreload(type->m_EndBuffPath, true, true, destroy_type, loading_type);
    // The hero a buff brings does not take over the lifetime given to this method; RegistCardSkill
    // registers it as UseKeep.
    AddSkillBuffModel(buffData);
}

// Adds the visible parts of one skill: the buffs on the target and on the caster, the projectile,
// the explosion and the flash. Each lookup stands alone, so a missing row leaves out just that
// part.
void NLoadingManager::AddSkillPath(const NSkillData* skillData, Caching destroy_type,
                                   GameLoad::LoadingType loading_type) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!skillData || !data) {
        return;
    }
    if (std::shared_ptr<const NBuffData> buff = data->FindBuffData(skillData->m_TarBuffDataId)) {
        AddBuffPaths(buff.get(), destroy_type, loading_type);
    }
    if (std::shared_ptr<const NBuffData> buff = data->FindBuffData(skillData->m_SelfBuffDataId)) {
        AddBuffPaths(buff.get(), destroy_type, loading_type);
    }
    if (auto projectile = data->FindProjectileData(skillData->m_ProjectileDataId)) {
        AddPreload(projectile->m_ProjectilePrefab, true, true, destroy_type, loading_type);
    }
    if (auto explosion = data->FindExplosionData(skillData->m_ExplosionDataId)) {
        AddPreload(explosion->m_ExplosionPrefab, true, true, destroy_type, loading_type);
    }
    // The flash has its own id but its row is in the explosion table, hence the same lookup as
    // above.
    if (auto flash = data->FindExplosionData(skillData->m_ExpFlashDataId)) {
        AddPreload(flash->m_ExplosionPrefab, true, true, destroy_type, loading_type);
    }
}

void NLoadingManager::AddSkillBuffModel(const NBuffData* buffData) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NBuffTypeData> type =
        buffData && data ? data->FindBuffTypeData(buffData->m_BuffTypeDataId) : nullptr;
    if (!type || !BringsHero(type->m_BuffType)) {
        return;
    }
    // The buff's value holds a card index. Rounding instead of cutting off matters if it is
    // slightly inexact: 1202.9999 gives 1203, not 1202. A value of 0.4 becomes 0 and is refused
    // below.
    auto cardIndex = static_cast<int>(std::lround(buffData->m_BuffValue));
    if (cardIndex < 1) {
        return;
    }
    if (std::shared_ptr<const NCardData> row = data->FindCardData(cardIndex)) {
        RegistCardSkill(row.get(), true, true, false);
    }
}

// Hands over from the loading scene to the battle once the bundles are there. RegistLoad also
// calls it directly when there is no stage, so it must not rely on a stage row.
void NLoadingManager::OnNotify_OnDownLoadBundle() {
    NSession* session = NSession::sm_Session();
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    // Tested before the session is touched: without a loader the session must not claim a move to
    // the game scene that nothing will carry out.
    if (!loader) {
        return;
    }
    if (session) {
        // Both stages are set before the task starts, so that the loader already finds the game
        // scene as the target in the session.
        session->SetToSceneStage(NSceneStage::SceneStage_Game);
        session->SetToSubSceneStage(NSceneStage::SceneStage_Game);
    }
    loader->StartTask(loader->OnPre_Load(NSceneStage::SceneStage_Game, ""), "OnPre_Load");
}
