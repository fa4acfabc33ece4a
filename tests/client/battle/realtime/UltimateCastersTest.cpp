// Whether an ultimate plays is answered from the ultimate casters (the AIs whose active skill is their
// ultimate) instead of a walk over every unit of both sides. On the sample stage's field, 10 against 10 at
// full mana so that ultimates follow one another, every frame's answer (for the whole battle and leaving out
// each unit) is the walk's, and the list holds exactly the AIs whose skill in hand is their ultimate: while
// ultimates start and end by themselves, when the caster falls, leaves its side or is destroyed in the
// middle of one, while the game stands paused, and once the field is gone.
#include "client/battle/NBattleContent.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/content/NClientContent.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "engine/testing/Testing.h"
#include "tests/support/CampaignRows.h"
#include "tests/support/FrameTest.h"
#include "tests/support/RecordingHttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const int kStage = testsupport::SampleStage(2, NLevelOfDifficulty::Easy, 1);
constexpr int kHeroes[] = {1001, 1002, 1003, 1001, 1002};

class UltimateCastersTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::Http::SetClient(std::make_unique<testsupport::RecordingHttpClient>());
        NClientContent::Register();
        eng::SceneObject* loader = eng::SceneObject::Create("AssetLoader");
        loader->AddComponent<AssetLoader>();
        loader->DontDestroyOnLoad();
        eng::SceneObject* data = eng::SceneObject::Create("NDataManager");
        data->DontDestroyOnLoad();
        m_Data = data->AddComponent<NDataManager>();
        m_Data->LoadXmlList();
    }
    void TearDown() override {
        NSession::ClearPacket();
        FrameTest::TearDown();
        eng::Http::SetClient(nullptr);
    }

    // The stage's first wave in its battle, five heroes at full mana joined to each side: 10 against 10.
    bool EnterTenAgainstTen() {
        eng::Random::InitState(25);
        NCardTroopInven::Clear();
        for (int slot = 0; slot < 5; ++slot) {
            NetCardInfo hero(static_cast<std::uint32_t>(kHeroes[slot]));
            hero.card_seq = 5001 + static_cast<std::uint64_t>(slot);
            hero.card_troop_info = std::vector<NetCardTroopInfo>{
                {TroopType::Troop_Base, NTroopsNo::TroopsNo_1, static_cast<std::uint8_t>(slot + 1)}};
            NCardTroopInven::TroopDic().PlacementCard(hero);
        }
        NCardTroopInven::SetSelectedTroopsNo(1);
        eng::SceneObject* constants = eng::SceneObject::Create("NConstants");
        constants->DontDestroyOnLoad();
        constants->AddComponent<NConstants>()->NPlayerPrefab =
            NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath);
        eng::SceneObject* stores = eng::SceneObject::Create("Stores");
        stores->DontDestroyOnLoad();
        stores->AddComponent<NStageInstance>()->TryGameData().SetTryStageData(m_Data->FindStageData(kStage));
        NObjectTemplate::Find(NClientContent::kSessionPath)->Instantiate()->DontDestroyOnLoad();
        const std::vector<NSpawnTroopData> waves = m_Data->FindStageData(kStage)->SpawnWaveTroopList();
        for (std::size_t wave = 0; wave < waves.size(); ++wave) {
            const std::vector<int> troops = waves[wave].TroopList();
            NSession::sm_Session()->SetRandTroop(static_cast<int>(wave), troops.empty() ? 0 : troops.front());
        }
        eng::SceneManager::LoadScene("bundle/scene/stage/sceneStage201001");
        if (!eng::testing::RunUntil(InBattle, 20000)) {
            return false;
        }
        for (NTeamFlag team : {NTeamFlag::User, NTeamFlag::Enemy}) {
            const bool mine = team == NTeamFlag::User;
            NCardManager* side = mine ? static_cast<NCardManager*>(NDeckManager::sm_Instance.Get())
                                      : NEnemyManager::sm_Instance.Get();
            const eng::Vector3 spot =
                mine ? NBattleContent::PlayerSpotPosition(0) : NBattleContent::EnemySpotPosition(0);
            for (int slot = 0; slot < 5; ++slot) {
                NPlayer* unit = NObjectTemplate::Find(NBattleContent::kPlayerPrefabPath)
                                    ->Instantiate()
                                    ->GetComponent<NPlayer>();
                unit->SetTeamFlag(team);
                unit->BuildPlayer(std::make_shared<NCardInstance>(kHeroes[slot]), !mine, nullptr, false);
                unit->m_Ability->SetHp(unit->m_Ability->GetTotalLifeMax());
                unit->m_Ability->SetMana(unit->m_Ability->GetTotalManaMax());
                unit->m_Ai->NavStop(true);
                unit->m_Ai->NavPosition(
                    spot + eng::Vector3{static_cast<float>(slot) * 1.5f - 3.0f, 0.0f, mine ? -1.5f : 1.5f});
                auto record = std::make_shared<NPlayerStateInfo>();
                record->m_Player = eng::Ref<NPlayer>(unit);
                side->m_PlayerList.push_back(record);
            }
        }
        return true;
    }
    static bool InBattle() {
        const NGameManager* battle = NGameManager::sm_GameManager.Get();
        return battle && battle->m_GameState == NGameState::NGameState_BattleBegin;
    }
    static std::vector<NCardManager*> Sides() {
        std::vector<NCardManager*> sides;
        for (NCardManager* side : {static_cast<NCardManager*>(NDeckManager::sm_Instance.Get()),
                                   static_cast<NCardManager*>(NEnemyManager::sm_Instance.Get())}) {
            if (side) {
                sides.push_back(side);
            }
        }
        return sides;
    }
    static std::vector<NPlayer*> Units() {
        std::vector<NPlayer*> units;
        for (NCardManager* side : Sides()) {
            for (const auto& record : side->m_PlayerList) {
                if (NPlayer* unit = record ? record->m_Player.Get() : nullptr) {
                    units.push_back(unit);
                }
            }
        }
        return units;
    }
    // The question as it was answered before the list: every unit of both sides asked.
    static bool WalkAnswer(const NPlayer* except) {
        for (NPlayer* unit : Units()) {
            if (unit != except && unit->m_Ai && unit->m_Ai->IsUltimateSkillSync()) {
                return true;
            }
        }
        return false;
    }
    static NPlayer* PlayingUnit() {
        for (NPlayer* unit : Units()) {
            if (unit->m_Ai && unit->m_Ai->IsUltimateSkillSync()) {
                return unit;
            }
        }
        return nullptr;
    }
    // Every AI on the field (on a side or not) whose skill in hand is its ultimate.
    static std::set<const NAiBase*> CastersByWalk() {
        std::set<const NAiBase*> casters;
        for (const NAiBase* ai : eng::World::Get().FindObjectsOfType<NAiBase>(true)) {
            if (ai->m_ActiveSkillData && ai->IsUltimateSkill(*ai->m_ActiveSkillData)) {
                casters.insert(ai);
            }
        }
        return casters;
    }
    static bool Listed(const NAiBase* ai) {
        const std::vector<NAiBase*>& list = NAiBase::UltimateCasters();
        return std::find(list.begin(), list.end(), ai) != list.end();
    }
    // The list and the answers agree with the walks; false (with a failure) once they do not.
    bool Agree(const std::string& when) {
        const NGameManager* battle = NGameManager::sm_GameManager.Get();
        const std::vector<NAiBase*>& list = NAiBase::UltimateCasters();
        EXPECT_EQ(std::set<const NAiBase*>(list.begin(), list.end()), CastersByWalk()) << when;
        EXPECT_EQ(list.size(), CastersByWalk().size()) << when << ": an AI listed twice";
        if (battle) {
            EXPECT_EQ(battle->IsUltimatePlaying(nullptr), WalkAnswer(nullptr)) << when;
            for (NPlayer* unit : Units()) {
                EXPECT_EQ(battle->IsUltimatePlaying(unit), WalkAnswer(unit)) << when << ", without a unit";
            }
        }
        return !HasFailure();
    }
    // Runs frames, checking after each, until an ultimate plays that is not the one playing now. Every
    // standing unit has its mana back first, and its life after each frame, so that the fight goes on and
    // ultimates keep coming. Outside an ultimate the battle's skill wait is let run out before each frame:
    // every skill that starts with a cinematic, a basic attack too, sets it to 0.4 seconds, and no unit
    // chooses a skill while it is above 0. Once enough units of this crowded field trade basic attacks,
    // they set it again faster than it runs down and no ultimate starts for the rest of the fight; about one
    // seed in four of this field ends so, and which ones moved when the formed troop got its line buffs.
    NPlayer* RunToNextUltimate(const std::string& when, int& frames) {
        for (NPlayer* unit : Units()) {
            unit->m_Ability->SetMana(unit->m_Ability->GetTotalManaMax());
        }
        NPlayer* playing = PlayingUnit();
        for (; frames < 3000; ++frames) {
            if (NGameManager* battle = NGameManager::sm_GameManager.Get();
                battle && !battle->IsUltimatePlaying(nullptr)) {
                battle->SetSkillWaitTime(0.0f);
            }
            eng::testing::RunFrames(1);
            if (!Agree(when + " (frame " + std::to_string(frames) + ")")) {
                return nullptr;
            }
            for (NPlayer* unit : Units()) {
                if (unit->m_PlayerState == NPlayer::NPlayerState::Enable) {
                    unit->m_Ability->SetHp(unit->m_Ability->GetTotalLifeMax());
                }
            }
            NPlayer* now = PlayingUnit();
            if (now != playing && now) {
                return now;
            }
            playing = now;
        }
        return nullptr;
    }

    NDataManager* m_Data = nullptr;
};

TEST_F(UltimateCastersTest, TheCastersAnswerAsTheWalkOverEveryUnitThroughEveryEndOfAnUltimate) {
    ASSERT_TRUE(EnterTenAgainstTen());
    ASSERT_TRUE(Agree("in the battle"));
    int frames = 0;
    // Two ultimates that start and end by themselves.
    ASSERT_TRUE(RunToNextUltimate("to the first ultimate", frames));
    ASSERT_TRUE(RunToNextUltimate("through an ultimate's own end", frames));

    // The caster falls in the middle of its ultimate.
    NPlayer* faller = PlayingUnit();
    faller->m_Ability->SetHp(0);
    faller->SetPlayerState(NPlayer::NPlayerState::Disable);
    ASSERT_TRUE(Agree("as the caster fell"));
    EXPECT_FALSE(Listed(faller->m_Ai.Get())) << "a fallen unit forgets its action";

    // The game stands paused during the next one.
    NPlayer* paused = RunToNextUltimate("after the fall", frames);
    ASSERT_TRUE(paused);
    const float speed = eng::Time::TimeScale();
    eng::Time::SetTimeScale(0.0f);
    for (int frame = 0; frame < 10; ++frame) {
        eng::testing::RunFrames(1);
        ASSERT_TRUE(Agree("paused"));
    }
    EXPECT_EQ(PlayingUnit(), paused) << "a paused ultimate goes on";
    eng::Time::SetTimeScale(speed);

    // The caster is destroyed in the middle of one.
    NPlayer* destroyed = RunToNextUltimate("after the pause", frames);
    ASSERT_TRUE(destroyed);
    const NAiBase* destroyedAi = destroyed->m_Ai.Get();
    eng::World::Destroy(&destroyed->Owner());
    eng::testing::RunFrames(1);
    ASSERT_TRUE(Agree("once the caster was destroyed"));
    EXPECT_FALSE(Listed(destroyedAi));

    // The caster leaves its side in the middle of one: the battle no longer waits for it, but it stays a
    // caster until its skill changes.
    NPlayer* leaver = RunToNextUltimate("after the destroyed one", frames);
    ASSERT_TRUE(leaver);
    for (NCardManager* side : Sides()) {
        std::erase_if(side->m_PlayerList,
                      [leaver](const auto& record) { return record->m_Player == leaver; });
    }
    ASSERT_TRUE(Agree("as the caster left its side"));

    for (int frame = 0; frame < 60; ++frame) {
        eng::testing::RunFrames(1);
        ASSERT_TRUE(Agree("after the caster left its side"));
    }

    // The field goes with its units: nobody is left to cast.
    NSession::ClearPacket();
    eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);
    eng::testing::RunFrames(2);
    EXPECT_TRUE(NAiBase::UltimateCasters().empty());
}

}  // namespace
