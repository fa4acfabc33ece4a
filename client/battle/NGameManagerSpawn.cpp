// The wave spawn per mode, the two spawn roots of the scene, the hired mercenary and the pass-throughs that
// stop both sides' movement or remove their gauges.
#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/NcAutoDestruct.h"
#include "client/battle/realtime/input/NCineConfig.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/modes/NMercenaryInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"

// Hands the wave to the enemy manager's routine for the current mode through StartTask. Without an
// enemy manager nothing starts, and a mode that has no case here spawns nothing and raises no
// error.
void NGameManager::SpawnWave() {
    NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    if (!enemy) {
        return;
    }
    switch (GetGameMode()) {
        case NGameMode::Adventure:
        case NGameMode::CrystalDungeon:
        case NGameMode::Infinity:
        case NGameMode::Dragon:
        case NGameMode::Quest:
        case NGameMode::Event:
        case NGameMode::Raid:
        case NGameMode::Story:
            StartTask(enemy->SpawnWaveCo(0.0f, false, false));
            // Traps and the stage's own heroes belong to this group of modes only; DailyDungeon
            // below makes the same SpawnWaveCo call but starts neither.
            StartTask(enemy->SpawnTrapCo());
            // From the second wave on, the stage may put its own heroes beside the player's.
            if (enemy->m_WaveIndex >= 1) {
                if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
                    StartTask(deck->SpawnOverrideDeckCo(enemy->m_WaveIndex));
                }
            }
            break;
        case NGameMode::Invade:
            StartTask(enemy->SpawnInvadeWave());
            break;
        case NGameMode::GuildWar:
            StartTask(enemy->SpawnGuildWar());
            break;
        case NGameMode::DeathTemple:
            StartTask(enemy->SpawnSurvivalWaveCo(0.0f, true, false));
            break;
        case NGameMode::Challenge:
        case NGameMode::PvPFriend:
            StartTask(enemy->SpawnChallengeWave());
            break;
        case NGameMode::GameView:
            StartTask(enemy->SpawnGameViewWave());
            break;
        case NGameMode::DailyDungeon:
            StartTask(enemy->SpawnWaveCo(0.0f, false, false));
            break;
        case NGameMode::RoadTrial:
            StartTask(enemy->SpawnRoadTrialWave());
            break;
        default:
            break;
    }
}

// Looked up in the config on each call, so the result is null when there is no config or its
// reference is empty; the callers below test for that.
eng::SceneObject* NGameManager::GetSpawnRoot() const {
    const NCineConfig* config = NCineConfig::sm_Instance.Get();
    return config ? config->m_SpawnRoot.Get() : nullptr;
}

eng::SceneObject* NGameManager::GetOutSpawnRoot() const {
    const NCineConfig* config = NCineConfig::sm_Instance.Get();
    return config ? config->m_OutSpawnRoot.Get() : nullptr;
}

// Nothing is destroyed here: each direct child gets its times set on an NcAutoDestruct and stays
// in the root for now. The rising index relies on that, since taking a child out inside the loop
// would make it skip the next one.
void NGameManager::ClearSpawnRoot() {
    eng::SceneObject* root = GetSpawnRoot();
    if (!root) {
        return;
    }
    // Everything spawned goes within about half a second, faded out.
    for (int i = 0; i < root->ChildCount(); ++i) {
        eng::SceneObject* child = root->GetChild(i);
        // A component already on the child is reused and its times overwritten, so a longer life
        // set earlier no longer holds.
        NcAutoDestruct* destruct = child->GetComponent<NcAutoDestruct>();
        if (!destruct) {
            destruct = child->AddComponent<NcAutoDestruct>();
        }
        destruct->m_fLifeTime = 0.01f;
        destruct->m_fSmoothDestroyTime = 0.5f;
    }
}

void NGameManager::OutSpawnToSpawn() {
    eng::SceneObject* root = GetSpawnRoot();
    eng::SceneObject* outRoot = GetOutSpawnRoot();
    if (!root || !outRoot) {
        return;
    }
    // Index 0 is taken each time because a move shrinks outRoot: with three children the loop runs
    // three times. It ends only if the two roots are different objects.
    while (outRoot->ChildCount() > 0) {
        outRoot->GetChild(0)->SetParent(root, true);
    }
}

void NGameManager::MercenarySpawn() {
    NMercenaryInven* mercenaries = NMercenaryInven::sm_Instance.Get();
    NDeckManager* deck = NDeckManager::sm_Instance.Get();
    NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    if (!mercenaries || !deck || !enemy) {
        return;
    }
    // The hire is tested before anything is spawned, so a missing hire or one without a card
    // leaves the battle untouched.
    std::optional<NMercenaryInven::NMercenaryInfo> hire = mercenaries->GetMercenaryInfoForGame();
    if (!hire || !hire->card) {
        return;
    }
    // m_WaveIndex counts from zero, so the first wave puts the mercenary at spot 1 and the third
    // at spot 3.
    const int spot = enemy->m_WaveIndex + 1;
    const eng::Vector3 spotPos = deck->GetSpotPos(spot);
    const eng::Quaternion spotRot = deck->GetSpotRot(spot);
    const float stayTime = NMercenaryInven::GetSpawnTime(mercenaries->Enhance());
    std::shared_ptr<NPlayerStateInfo> info =
        deck->SpawnPlayer(hire->card, false, true, NTeamFlag::User, NCardTroopInven::SelectedTroopType(),
                          static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo()));
    // The record can be null or hold no unit; both end here, before the gauge and the effect are
    // made.
    NPlayer* player = info ? info->m_Player.Get() : nullptr;
    if (!player) {
        return;
    }
    player->m_DestroyOnDeath = true;
    player->m_OwnerPlayer.Reset();
    player->SetLifeTime(stayTime);
    player->SetPosition(spotPos);
    player->Owner().SetRotation(spotRot);
    deck->CreateDeckGauge(true, info.get());

    eng::SceneObject* root = GetSpawnRoot();
    // The effect is optional: without its template or the spawn root the mercenary still stays.
    // Placed under the root, it is among the children ClearSpawnRoot fades out.
    std::optional<NObjectTemplate> effect = LoadStepTemplate(NConstants::MercenarySpawnEff_Path);
    if (effect && root) {
        if (eng::SceneObject* shown = effect->Instantiate(root)) {
            shown->SetPosition(spotPos);
        }
    }
}

// Sides() must yield no null pointers, since this loop and the two below use each entry unchecked.
void NGameManager::StopSync() {
    for (NCardManager* side : Sides()) {
        side->StopSync();
    }
}

void NGameManager::StopNave() {
    for (NCardManager* side : Sides()) {
        side->StopNave();
    }
}

void NGameManager::DestroyDeckGauge() {
    for (NCardManager* side : Sides()) {
        side->DestroyDeckGauge();
    }
}
