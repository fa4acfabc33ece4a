// The server's achievement records in the answers' headers reach the client's achievement store: the
// stand-in judges its achievements and sends the records an answer changed, once.
#include "client/model/social/NAchieveInven.h"
#include "testing/gameserver/AchievementRules.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <set>

namespace {

using modestest::ModeServerTest;
using testing_gameserver::AchievementRules;

constexpr int kStages = 9003;  // clear stages 1, 2 and 3
constexpr int kClears = 9010;  // clear any two stages

class ReplyAchievementsTest : public ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        AchievementRules rules;
        rules.Add({kStages, {{"Adven_StageClear", "Condition", {1, 2, 3}, 3}}});
        rules.Add({kClears, {{"Adven_StageClear", "Count", {}, 2}}});
        rules.Add({9020, {{"Pvp_Win", "Count", {}, 1}}});
        m_Server->SetAchievementRules(std::move(rules));
        eng::SceneObject* store = eng::SceneObject::Create("Achievements");
        store->DontDestroyOnLoad();
        m_Achieves = store->AddComponent<NAchieveInven>();
        // The battle takes every clear's hand-over, so that no answer leaves for the lobby.
        StartBattle(NGameMode::Adventure);
    }
    void TearDown() override {
        EndBattle();
        ModeServerTest::TearDown();
    }
    void Play(int stage, NGameResult result) {
        TryStage(stage);
        ASSERT_TRUE(Run(m_Session->Process_AdventureStart()));
        ASSERT_TRUE(Run(m_Session->Process_AdventureClear(0.0f, result)));
    }
    const AchievementParser::Achievement::Unit* Record(int id) {
        NAchieveInven::AchieveInstance* instance = m_Achieves->FindAchieveInstances(id);
        return instance && instance->Unit ? &*instance->Unit : nullptr;
    }

    NAchieveInven* m_Achieves = nullptr;
};

TEST_F(ReplyAchievementsTest, AClearsAnswerCarriesTheRecordsItChanged) {
    Play(1, NGameResult::CLEAR);
    const auto* stages = Record(kStages);
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(stages->conditionList, (std::set<std::uint32_t>{2, 3}));
    EXPECT_EQ(stages->state, NAchieveState::None);
    const auto* clears = Record(kClears);
    ASSERT_NE(clears, nullptr);
    EXPECT_EQ(clears->count, 1u);
    // An achievement of another detail type has no record yet.
    EXPECT_EQ(Record(9020), nullptr);

    // A lost battle moves nothing, so its answer carries nothing: the records held stay as they are.
    m_Achieves->FindAchieveInstances(kClears)->Unit->count = 7;
    Play(2, NGameResult::FAIL);
    EXPECT_EQ(Record(kClears)->count, 7u);

    Play(2, NGameResult::CLEAR);
    EXPECT_EQ(Record(kClears)->count, 2u);
    EXPECT_EQ(Record(kClears)->state, NAchieveState::Complete);
    Play(3, NGameResult::CLEAR);
    EXPECT_TRUE(Record(kStages)->conditionList.empty());
    EXPECT_EQ(Record(kStages)->state, NAchieveState::Complete);
    // A complete achievement waits for its reward: further clears leave it.
    EXPECT_EQ(Record(kClears)->count, 2u);
}

TEST_F(ReplyAchievementsTest, ARefusedClearAndTheNextAnswersCarryNoRecords) {
    Play(1, NGameResult::CLEAR);
    m_Achieves->Clear();
    // The same key under another result is refused (the same request again would be the first answer,
    // for a client that lost it); the crystal information after it answers with no record either.
    ASSERT_TRUE(Run(m_Session->Process_AdventureClear(0.0f, NGameResult::FAIL)));
    ASSERT_TRUE(Run(m_Session->Process_AdventureCrystalInfo(1, NLevelOfDifficulty::Easy)));
    EXPECT_EQ(Record(kStages), nullptr);
    EXPECT_EQ(Record(kClears), nullptr);
}

}  // namespace
