/*
 * Puts units with counting AIs on the player's side, queues turns for them and checks who was
 * served, who still waits and who kept thinking or updating. Some tests call the queue's pass
 * directly, others run whole frames so that the conditions around the pass count too. An entry is
 * an ultimate when its skill's index equals the ultimate index of the unit's AI, which is why the
 * fixture sets both to the same constant.
 */
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NSkillData.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/World.h"
#include "tests/client/battle/BattleFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using battletest::BattleTest;
using S = NGameState;

// A unit's AI that counts its thinking, updates and turns, and reports its ultimate as playing on demand.
// Its reserved commands name no skill, so every turn it is given answers one refused skill.
class CountingAi : public NAiBase {
    ENG_CLASS(CountingAi, NAiBase)
public:
    void ThinkAi() override { ++m_Thoughts; }
    void UpdateAi() override { ++m_Updates; }
    // Lets a test start and end an ultimate by setting a flag, with no skill or cinematic running.
    bool IsQueueAction() const override { return m_UltimatePlaying; }
    void OnSkill(NSkillPermission /*rtn*/, const std::shared_ptr<const NSkillData>& /*skill*/,
                 eng::CutScene* /*cutScene*/) override {
        ++m_Turns;
    }
    int m_Turns = 0;
    int m_Thoughts = 0;
    int m_Updates = 0;
    bool m_UltimatePlaying = false;
};

constexpr int kUltimate = 900;

// Fixture owning the two skills that entries are queued with. They are members, so the pointers
// handed to the queue stay valid through the test.
class TurnQueueTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        m_Battle = MakeBattleWithSides<NRealTurnGameManager>(NGameMode::Adventure, S::NGameState_BattleBegin);
        m_Normal.m_SkillIndex = 500;
        m_Ultimate.m_SkillIndex = kUltimate;
    }

    // A unit of the player's side with a counting AI whose ultimate is skill 900, holding reserved commands
    // for several turns.
    NPlayer* Unit(const std::string& name) {
        eng::SceneObject* object = eng::SceneObject::Create(name);
        NPlayer* unit = object->AddComponent<NPlayer>();
        CountingAi* ai = object->AddComponent<CountingAi>();
        ai->m_Player = unit;
        ai->m_UltimateSkillIndex = kUltimate;
        unit->m_Ai = ai;
        // A turn needs a reserved command to answer. Eight are more than enough, as no unit here
        // gets more than two turns.
        for (int i = 0; i < 8; ++i) {
            ai->SkillReserveInfoList().emplace_back();
        }
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = unit;
        m_Deck->m_PlayerList.push_back(record);
        return unit;
    }
    static CountingAi& Ai(NPlayer* unit) { return static_cast<CountingAi&>(*unit->m_Ai); }
    static int Given(NPlayer* unit) { return Ai(unit).m_Turns; }
    // Names the waiting entries from front to back. A name appears once per entry, so a unit
    // queued with two skills shows twice, and an entry whose unit was destroyed shows as "-".
    std::vector<std::string> Queued() const {
        std::vector<std::string> names;
        for (const NRealTurnGameManager::NQueueInfo& info : m_Battle->m_QueuePlayerList) {
            names.push_back(info.m_Player ? info.m_Player->Owner().Name() : std::string("-"));
        }
        return names;
    }

    NRealTurnGameManager* m_Battle = nullptr;
    NSkillData m_Normal;
    NSkillData m_Ultimate;
};

TEST_F(TurnQueueTest, APassDispatchesInOrderUpToAndIncludingTheFirstUltimate) {
    struct Case {
        const char* name;
        bool firstIsUltimate;
        std::vector<int> given;  // turns of A, B, C after one pass
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {"A, B ultimate, C: A and B go, C waits", false, {1, 1, 0}, {"C"}},
        {"an ultimate first goes alone", true, {1, 0, 0}, {"B", "C"}},
    };
    for (const Case& c : cases) {
        // The first case leaves its C waiting, which would otherwise stand at the head of the
        // second case's queue.
        m_Battle->ClearTurnQueue();
        NPlayer* a = Unit("A");
        NPlayer* b = Unit("B");
        NPlayer* cUnit = Unit("C");
        m_Battle->AddTurnQueue(a, c.firstIsUltimate ? &m_Ultimate : &m_Normal);
        m_Battle->AddTurnQueue(b, c.firstIsUltimate ? &m_Normal : &m_Ultimate);
        m_Battle->AddTurnQueue(cUnit, &m_Normal);
        // One pass without a frame. With B as the ultimate it serves A, then B, and stops; with A
        // as the ultimate it stops right after A.
        m_Battle->ProcQueue();
        EXPECT_EQ((std::vector<int>{Given(a), Given(b), Given(cUnit)}), c.given) << c.name;
        EXPECT_EQ(Queued(), c.left) << c.name;
    }
}

TEST_F(TurnQueueTest, TheEntryAfterAnUltimateWaitsForTheFrameInWhichNoUltimatePlays) {
    NPlayer* a = Unit("A");
    NPlayer* b = Unit("B");
    m_Battle->AddTurnQueue(a, &m_Ultimate);
    m_Battle->AddTurnQueue(b, &m_Normal);
    // The frame's pass ends at A's ultimate, so B is still queued when the flag is set below.
    eng::testing::RunFrames(1, 0.02f);
    ASSERT_EQ(Given(a), 1);
    // The ultimate now plays: no pass runs, no one thinks, everyone still updates.
    Ai(a).m_UltimatePlaying = true;
    // The first frame has already moved these counters, so the three blocked frames are measured
    // from here: thoughts must stay the same and updates rise by 3.
    const int thoughts = Ai(b).m_Thoughts;
    const int updates = Ai(b).m_Updates;
    eng::testing::RunFrames(3, 0.02f);
    EXPECT_EQ(Given(b), 0);
    EXPECT_EQ(Ai(b).m_Thoughts, thoughts);
    EXPECT_EQ(Ai(b).m_Updates, updates + 3);
    Ai(a).m_UltimatePlaying = false;
    // A single frame is enough: the pass runs again as soon as no AI reports an ultimate.
    eng::testing::RunFrames(1, 0.02f);
    EXPECT_EQ(Given(b), 1);
    EXPECT_TRUE(Queued().empty());
}

// An entry is known by its unit and skill together. The second A with the normal skill is dropped,
// A without a skill counts as a different entry, and an entry without a unit is refused.
TEST_F(TurnQueueTest, EntriesAreKeptOncePerUnitAndSkillAndDroppedWithTheirUnit) {
    NPlayer* a = Unit("A");
    NPlayer* b = Unit("B");
    m_Battle->AddTurnQueue(a, &m_Normal);
    m_Battle->AddTurnQueue(a, &m_Normal);
    m_Battle->AddTurnQueue(a, nullptr);
    m_Battle->AddTurnQueue(b, &m_Normal);
    m_Battle->AddTurnQueue(nullptr, &m_Normal);
    EXPECT_EQ(Queued(), (std::vector<std::string>{"A", "A", "B"}));

    // A destroyed unit's entry leaves without a turn; the others are served.
    NPlayer* gone = Unit("Gone");
    m_Battle->AddTurnQueue(gone, &m_Normal);
    // Destroying the unit does not take its entry out of the queue; the entry stays as "-" until a
    // pass removes it.
    eng::World::DestroyImmediate(&gone->Owner());
    m_Battle->AddTurnQueue(b, nullptr);
    // Removes both of B's entries, the one with the normal skill and the one without a skill, and
    // leaves the others in their order.
    m_Battle->ClearTurnQueue(b);
    EXPECT_EQ(Queued(), (std::vector<std::string>{"A", "A", "-"}));
    // None of the remaining entries is an ultimate, so one pass empties the queue: two turns for A
    // and none for the destroyed unit.
    m_Battle->ProcQueue();
    EXPECT_EQ(Given(a), 2);
    EXPECT_EQ(Given(b), 0);
    EXPECT_TRUE(Queued().empty());
}

TEST_F(TurnQueueTest, TheGatesHoldThinkingAndTurnsButNeverTheUpdates) {
    struct Case {
        const char* name;
        bool battleEnabled;
        bool tactical;
        bool tutorial;
        bool thinks;
        bool turns;
    };
    const Case cases[] = {
        {"a running battle", true, false, false, true, true},
        {"battle disabled", false, false, false, false, false},
        {"tactical mode open", true, true, false, false, false},
        {"a tutorial plays: no thinking, turns still run", true, false, true, false, true},
    };
    // Both screens are made once and switched by each case, so every row sets all three gates anew
    // and nothing carries over from the row before.
    auto* tactical = eng::SceneObject::Create("Tactical")->AddComponent<NTacticalSystemGui>();
    auto* tutorial = eng::SceneObject::Create("Tutorial")->AddComponent<NTutorialManagerGui>();
    for (const Case& c : cases) {
        // A case whose turns are held leaves its entry waiting, which must not be served in the
        // next one.
        m_Battle->ClearTurnQueue();
        // A new unit per case starts its counters at 0, so the checks can compare with 0 and 1
        // directly.
        NPlayer* unit = Unit(c.name);
        m_Battle->AddTurnQueue(unit, &m_Normal);
        m_Battle->SetBattleEnable(c.battleEnabled);
        tactical->SetTacticalMode(c.tactical);
        tutorial->m_TutorialIndex = c.tutorial ? 1 : 0;
        // The time step is 0: one frame's thinking, turn and update must not depend on time having
        // passed.
        eng::testing::RunFrames(1, 0.0f);
        EXPECT_EQ(Ai(unit).m_Thoughts, c.thinks ? 1 : 0) << c.name;
        EXPECT_EQ(Given(unit), c.turns ? 1 : 0) << c.name;
        EXPECT_EQ(Ai(unit).m_Updates, 1) << c.name;
        // Takes the unit off its side, so the next case runs with its own unit alone.
        m_Deck->m_PlayerList.clear();
    }
}

}  // namespace

ENG_OPERATIONS(CountingAi)
