// The tutorial trigger rules: which tutorial fits the player's progress and the screen now, and from which
// step. They hold no state: each check reads the records, the scene and the battle afresh.
#include "client/tutorial/NTutorialTriggers.h"

#include "client/base/NConfigManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NStageData.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using Scene = NSceneStage;
using Trigger = NTutorialTrigger;
using Lock = NConstantsCS::ContentsLock_Tarn;

bool InLobby(const NTutorialTriggerState& s) {
    return s.scene == Scene::SceneStage_Lobby;
}
bool InBattle(const NTutorialTriggerState& s) {
    return s.scene == Scene::SceneStage_Game;
}
// An absent wave fails the test, so a scene without an enemy side is not mistaken for wave 0,
// which two of the opening tutorials wait for.
bool AtWave(const NTutorialTriggerState& s, int wave) {
    return InBattle(s) && s.wave && *s.wave == wave;
}
// Calling an empty std::function throws, and the state carries empty ones when there is no user,
// so the function is tested first and a missing one reads as not won.
bool StageClear(const NTutorialTriggerState& s, int stage) {
    return s.isStageClear && s.isStageClear(stage);
}

// The four tutorials that follow a won stage: the lobby's step, the reward phase's first step, and before the
// stage is won the previous tutorial's lobby step, which leads the player back to it.
struct StageRow {
    int tutoIdx;
    int stage;
    int lobbyStep;
    int previous;
};
// With next at 40 and stage 4 unwon, the lobby plays tutorial 37 step 2. Once stage 4 is won, the
// lobby plays 40 step 3 and the reward phase plays 40 step 1.
constexpr StageRow kStageRows[] = {{20, 1, 1, 15}, {25, 2, 1, 20}, {37, 3, 1, 35}, {40, 4, 3, 37}};

// The content tutorials: each opens its mode's scene once its unlock stage is won.
struct ContentRow {
    int tutoIdx;
    int stage;
    Scene scene;
};
constexpr ContentRow kContentRows[] = {
    {50, Lock::infiTowerStage, Scene::SceneStage_InfiniteSelect},
    {55, Lock::pvpStage, Scene::SceneStage_Challenge},
    {60, Lock::dailyStage, Scene::SceneStage_Daily},
    {65, Lock::raidStageEasy, Scene::SceneStage_Raid},
    {70, Lock::roadStage, Scene::SceneStage_RoadTrial},
    {75, Lock::invadeStage, Scene::SceneStage_Invade},
};

// The opening battles' tutorials: the lobby's second step, or the first step at their wave.
struct WaveRow {
    int tutoIdx;
    int wave;
};
constexpr WaveRow kWaveRows[] = {{1, 0}, {10, 1}, {15, 0}, {17, 1}};

Trigger StageRule(const NTutorialTriggerState& s, const StageRow& row) {
    if (StageClear(s, row.stage)) {
        if (InLobby(s)) {
            return Trigger::Play(row.tutoIdx, row.lobbyStep);
        }
        // rewardPhase is read from the battle manager alone, so the scene is tested as well.
        return InBattle(s) && s.rewardPhase ? Trigger::Play(row.tutoIdx, 1) : Trigger{};
    }
    return InLobby(s) ? Trigger::Play(row.previous, 2) : Trigger{};
}

Trigger ContentRule(const NTutorialTriggerState& s, const ContentRow& row) {
    if (!StageClear(s, row.stage)) {
        return {};
    }
    Trigger trigger = InLobby(s)             ? Trigger::Play(row.tutoIdx, 2)
                      : s.scene == row.scene ? Trigger::Play(row.tutoIdx, 1)
                                             : Trigger{};
    // The flag is set apart from the kind: for row 50 with its stage won it is true even where no
    // step fits the scene, and Apply acts on it before it looks at the kind.
    trigger.setLastTower = row.tutoIdx == 50;
    return trigger;
}

// The optional tutorials, in the order they are tried.
struct OptionalRow {
    int tutoIdx;
    // A plain function pointer, which a lambda without captures converts to. This keeps the table
    // constexpr; a row that needs more data has to get it from the state.
    bool (*fits)(const NTutorialTriggerState&);
};
// Replaying a stage already won does not match, so these lessons belong to the attempts before the
// first win.
bool TriedUnwon(const NTutorialTriggerState& s, int stage) {
    return InBattle(s) && s.stageAttempt && s.triedStageIndex == stage && !StageClear(s, stage);
}
constexpr OptionalRow kOptionalRows[] = {
    {9000, [](const NTutorialTriggerState& s) { return s.scene == Scene::SceneStage_ItemMake; }},
    {9005, [](const NTutorialTriggerState& s) { return s.scene == Scene::SceneStage_SkillEnhance; }},
    {9010,
     [](const NTutorialTriggerState& s) {
         return s.scene == Scene::SceneStage_DevilCrystal && s.ownsDevilCrystal;
     }},
    {9020, [](const NTutorialTriggerState& s) { return TriedUnwon(s, 30) && s.wave && *s.wave == 1; }},
    {9025, [](const NTutorialTriggerState& s) { return TriedUnwon(s, 40); }},
    {9030, [](const NTutorialTriggerState& s) { return TriedUnwon(s, 41); }},
    {9035, [](const NTutorialTriggerState& s) { return s.scene == Scene::SceneStage_ShopPackage; }},
    {9040, [](const NTutorialTriggerState& s) { return s.scene == Scene::SceneStage_Item && s.ownsCharm; }},
    {9045, [](const NTutorialTriggerState& s) { return s.scene == Scene::SceneStage_HeroPotential; }},
};

bool TutorialClear(const NTutorialTriggerState& s, int tutoIdx) {
    return s.isTutorialClear && s.isTutorialClear(tutoIdx);
}

NPlayer* FindUnit(NCardManager* side, int cardGroup) {
    return side ? side->FindPlayerByCardGroup(cardGroup) : nullptr;
}

// A missing unit or ability gives 0, which CheckTutorial6 takes for its own unit as nothing to
// watch.
std::int64_t MaxLife(NPlayer* unit) {
    NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
    return ability ? ability->GetTotalLifeMax() : 0;
}

std::int64_t Life(NPlayer* unit) {
    NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
    return ability ? ability->Hp() : 0;
}

}  // namespace

// Looks next up in the three tables and then in the switch. No index stands in two of them, so
// their order does not matter, but a new index must be added to one place only, as the first match
// returns. Without a user next stays 0, which matches nothing and gives no trigger.
NTutorialTrigger NTutorialTriggers::ForceRule(const NTutorialTriggerState& s) {
    if (TutorialClear(s, s.next)) {
        return {};
    }
    for (const WaveRow& row : kWaveRows) {
        if (row.tutoIdx == s.next) {
            return InLobby(s)            ? Trigger::Play(row.tutoIdx, 2)
                   : AtWave(s, row.wave) ? Trigger::Play(row.tutoIdx, 1)
                                         : Trigger{};
        }
    }
    for (const StageRow& row : kStageRows) {
        if (row.tutoIdx == s.next) {
            return StageRule(s, row);
        }
    }
    for (const ContentRow& row : kContentRows) {
        if (row.tutoIdx == s.next) {
            return ContentRule(s, row);
        }
    }
    switch (s.next) {
        case 35:
            if (InLobby(s)) {
                return Trigger::Play(35, 2);
            }
            // Built by hand because Play would set the wrong kind. Apply reads only the kind here:
            // CheckTutorial6 names tutorial 35 and step 1 itself, so a change to either number has
            // to be made in both places.
            return AtWave(s, 1) && s.triedStageIndex == 3 ? Trigger{Trigger::Kind::WatchStage3, 35, 1, false}
                                                          : Trigger{};
        case 43:
            // Until stage 5 is won the lobby goes back to tutorial 40 step 2. After that the scene
            // picks the step: 2 in the lobby, 1 in the adventure scene, 3 in the reward phase.
            if (!StageClear(s, 5)) {
                return InLobby(s) ? Trigger::Play(40, 2) : Trigger{};
            }
            if (InLobby(s)) {
                // Without a hero in the base troop the lobby stays quiet, while the other two
                // scenes do not ask for one.
                return s.baseTroopHasHero ? Trigger::Play(43, 2) : Trigger{};
            }
            if (s.scene == Scene::SceneStage_Aventure) {
                return Trigger::Play(43, 1);
            }
            return InBattle(s) && s.rewardPhase ? Trigger::Play(43, 3) : Trigger{};
        case 45:
            if (!InLobby(s)) {
                return {};
            }
            // Before stage 6 is won the last step of the previous tutorial, 43 step 4, is played
            // in place of 45.
            return StageClear(s, 6) ? Trigger::Play(45, 1) : Trigger::Play(43, 4);
        case 80:
            if (!StageClear(s, 141) || !s.lastDifficultyEpic) {
                return {};
            }
            return InLobby(s)                              ? Trigger::Play(80, 2)
                   : s.scene == Scene::SceneStage_Aventure ? Trigger::Play(80, 1)
                                                           : Trigger{};
        default:
            return {};
    }
}

NTutorialTrigger NTutorialTriggers::OptionalRule(const NTutorialTriggerState& s) {
    for (const OptionalRow& row : kOptionalRows) {
        // A cleared row is passed over and the search goes on, so it does not block the rows after
        // it.
        if (!TutorialClear(s, row.tutoIdx) && row.fits(s)) {
            return Trigger::Play(row.tutoIdx, 1);
        }
    }
    return {};
}

bool NTutorialTriggers::Stage3Fires(float ownMax, std::optional<float> ownLife, float enemyMax,
                                    std::optional<float> enemyLife, float running) {
    // Must come before the comparison below, which dereferences both values.
    if (!ownLife || !enemyLife) {
        return true;
    }
    // Half is exclusive: with a maximum of 1000, a life of 499 fires and 500 does not. An enemy
    // maximum of 0 cannot fire through a life of 0, since 0 is not below 0, which leaves the own
    // unit and the ten-second limit.
    return *ownLife < ownMax * 0.5f || *enemyLife < enemyMax * 0.5f || running >= 10.0f;
}

// Each source may be absent, and its fields then keep their defaults, which the rules read as not
// fitting. The two functions hold the bare user pointer, so the state must not be kept beyond the
// user's lifetime; the callers here use it up within one statement.
NTutorialTriggerState NTutorialTriggers::Gather() {
    NTutorialTriggerState s;
    if (const NSession* session = NSession::sm_Session()) {
        s.scene = session->CurrentStage();
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (user) {
        s.next = user->GetNextTutorialIndex();
        s.isStageClear = [user](int stage) { return user->IsClearStage(stage); };
        s.isTutorialClear = [user](int tutoIdx) { return user->IsTutorialClear(tutoIdx); };
        s.lastDifficultyEpic = user->LastLevelOfDifficulty() == NLevelOfDifficulty::Epic;
    }
    if (const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get()) {
        s.wave = enemy->m_WaveIndex;
    }
    if (const NGameManager* game = NGameManager::sm_GameManager.Get()) {
        // Compares by the order of the enumerators, so reordering NGameState or inserting a value
        // changes what counts as the reward phase.
        s.rewardPhase =
            static_cast<int>(game->GetGameState()) >= static_cast<int>(NGameState::NGameState_GameReward);
    }
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        s.stageAttempt = true;
        // An attempt without a stage row still counts as an attempt, with the index left at 0.
        if (const auto& tried = stage->TryGameData().TryStageData()) {
            s.triedStageIndex = tried->m_StageIndex;
        }
    }
    NTroopsNo troopNo{};
    s.baseTroopHasHero = !NCardTroopInven::GetTroop(TroopType::Troop_Base, troopNo).empty();
    const NItemInven& items = NItemInven::Instance();
    s.ownsCharm = items.FindItemInstByGroup(NItemGroup::Charm) != nullptr;
    s.ownsDevilCrystal = std::any_of(items.Items().begin(), items.Items().end(), [](const auto& item) {
        // Empty entries in the item list are skipped before the type is read.
        return item && item->GetItemType() == NItemType::DevilCrystal;
    });
    return s;
}

bool NTutorialTriggers::Apply(const NTutorialTrigger& trigger) {
    if (trigger.setLastTower) {
        NConfigManager::SetLastTower(true);
    }
    switch (trigger.kind) {
        case NTutorialTrigger::Kind::None:
            return false;
        case NTutorialTrigger::Kind::WatchStage3:
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                // The watch runs on over later frames as a task, so no tutorial has started yet
                // and the answer below is false.
                user->StartTask(user->CheckTutorial6(), "CheckTutorial6");
            }
            return false;
        case NTutorialTrigger::Kind::Play:
            NTutorialManagerGui::PlayTutorial(trigger.tutoIdx, trigger.step);
            // The result is read back from the screen object: true requires that it exists and now
            // shows this tutorial, so a request that did not take hold reports false.
            return NTutorialManagerGui::sm_Instance &&
                   NTutorialManagerGui::sm_Instance->TutoIndex() == trigger.tutoIdx;
    }
    return false;
}

void NUserInstance::ProcessForceTutorial2() {
    // From index 45 on the optional tutorials go first, and one that starts ends the check. At 44
    // or below they are not tried here. If none starts, the state is gathered again for the forced
    // rule.
    if (GetLastTutorialIndex() > 44 && ProcessTutorialCondition2()) {
        return;
    }
    NTutorialTriggers::Apply(NTutorialTriggers::ForceRule(NTutorialTriggers::Gather()));
}

bool NUserInstance::ProcessTutorialCondition2() {
    return NTutorialTriggers::Apply(NTutorialTriggers::OptionalRule(NTutorialTriggers::Gather()));
}

// The battle loading preloads the step screens of the start-up battle's lessons (and of stage 4's, which no
// sample row reaches: no tutorial 6 exists).
std::optional<std::vector<std::string>> NUserInstance::GetTutorialPathList(int triedStageIndex) const {
    std::vector<int> tutorials;
    // A player with nothing cleared needs both lessons of this battle; with tutorial 1 cleared
    // only the second remains.
    if (m_LastTutorialIndex == 0 && triedStageIndex == 90001) {
        tutorials = {1, 10};
    } else if (m_LastTutorialIndex == 1 && triedStageIndex == 90001) {
        tutorials = {10};
    } else if (m_LastTutorialIndex == 6 && triedStageIndex == 4) {
        tutorials = {35};
    } else {
        // Says that there is nothing to preload, as distinct from an empty list.
        return std::nullopt;
    }
    std::vector<std::string> paths;
    paths.reserve(tutorials.size());
    for (int tutorial : tutorials) {
        paths.push_back(NTutorialManagerGui::GetTutorialPath(tutorial, 0));
    }
    return paths;
}

eng::Task NUserInstance::CheckTutorial6() {
    eng::Ref<NPlayer> own(FindUnit(NDeckManager::sm_Instance.Get(), 1));
    eng::Ref<NPlayer> enemy(FindUnit(NEnemyManager::sm_Instance.Get(), 1031));
    // Both maxima are taken once at the start, so the half-life marks stay fixed for the whole
    // watch.
    const auto ownMax = static_cast<float>(MaxLife(own.Get()));
    const auto enemyMax = static_cast<float>(MaxLife(enemy.Get()));
    float running = 0.0f;
    const auto battling = [] {
        const NGameManager* game = NGameManager::sm_GameManager.Get();
        // A missing battle manager counts as still battling; any state other than BattleBegin ends
        // the watch without a tutorial.
        return !game || game->GetGameState() == NGameState::NGameState_BattleBegin;
    };
    // Without an own unit that has life the watch ends at once. A missing enemy does not stop it:
    // its life is then no value, and the tutorial fires on the first pass.
    while (ownMax > 0.0f && battling()) {
        running += eng::Time::DeltaTime();
        const auto life = [](const eng::Ref<NPlayer>& unit) -> std::optional<float> {
            return unit ? std::optional<float>(static_cast<float>(Life(unit.Get()))) : std::nullopt;
        };
        if (NTutorialTriggers::Stage3Fires(ownMax, life(own), enemyMax, life(enemy), running)) {
            NTutorialManagerGui::PlayTutorial(35, 1);
            co_return;
        }
        // Gives the frame back between checks; without it the loop would spin inside a single
        // frame while the battle stood still.
        co_await eng::EndOfFrame{};
    }
}
