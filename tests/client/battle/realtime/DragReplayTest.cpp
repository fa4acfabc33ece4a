// A player's command drag on the battle field, injected through the input queue as the mouse, one event a
// frame: the sample stage whose last wave has a boss, from a seed, with the same drag at the same frame of
// the first wave's fight, gives the same battle twice, and the drag gives the unit its order.
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/realtime/input/NPickManagerBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NNaviBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/content/NClientContent.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/testing/Testing.h"
#include "testing/player/LoginWalk.h"
#include "testing/player/StageRun.h"
#include "tests/support/CampaignRows.h"
#include "tests/support/LocalRunTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing_player::StageRun;

const int kDragReplayBossStage = testsupport::SampleStage(2, NLevelOfDifficulty::Easy, 3);
constexpr std::uint32_t kDragReplaySeed = 20261227;
// The drag's press falls on this frame of the first wave's fight (its first BattleBegin frame is 1).
constexpr std::int64_t kDragFrame = 12;
// A while after the release, with time running again and before the run puts the foes down.
constexpr std::int64_t kSettledFrame = kDragFrame + 30;

enum class Goal { FarthestFoe, GroundAhead };

// What a run leaves for comparison: its end, its frame count, its lines from the seed on (the replies,
// which answer on the stand-ins' threads, left out) and what the dragged unit was told.
struct Replay {
    StageRun::Outcome outcome = StageRun::Outcome::None;
    std::int64_t frames = 0;
    std::vector<std::string> lines;
    std::string order;
    // Standing units off the ground a while after the drag.
    int offTheGround = -1;
};

// The standing units of a side, in roster order.
std::vector<NPlayer*> Standing(const NCardManager* side) {
    std::vector<NPlayer*> units;
    if (!side) {
        return units;
    }
    for (const auto& record : side->m_PlayerList) {
        NPlayer* unit = record ? record->m_Player.Get() : nullptr;
        if (unit && unit->m_PlayerState == NPlayer::NPlayerState::Enable) {
            units.push_back(unit);
        }
    }
    return units;
}

// The standing enemy farthest from the unit: one it would not choose by itself first.
NPlayer* FarthestFoe(const NPlayer& unit) {
    NPlayer* farthest = nullptr;
    float best = -1.0f;
    for (NPlayer* foe : Standing(NEnemyManager::sm_Instance.Get())) {
        if (const float d = eng::Distance(foe->Owner().Position(), unit.Owner().Position()); d > best) {
            best = d;
            farthest = foe;
        }
    }
    return farthest;
}

// How many standing units of both sides are off the ground. A unit that walks follows the navigation mesh,
// whose surface lies within a cell's height of the ground; one that stands is grounded as its mover sees it.
int UnitsOffTheGround() {
    constexpr float kMeshCellHeight = 0.2f;
    int off = 0;
    for (const NCardManager* side : {static_cast<const NCardManager*>(NDeckManager::sm_Instance.Get()),
                                     static_cast<const NCardManager*>(NEnemyManager::sm_Instance.Get())}) {
        for (const NPlayer* unit : Standing(side)) {
            const NNaviBase* navi = unit->m_Ai ? unit->m_Ai->m_Navi.Get() : nullptr;
            const bool grounded = navi && (navi->IsNavActive() || navi->IsGrounded());
            if (!grounded || std::abs(unit->Owner().Position().y) > kMeshCellHeight) {
                ++off;
            }
        }
    }
    return off;
}

eng::Vector2 OnScreen(const eng::Vector3& world) {
    const NPickManagerBase* picker = NPickManagerBase::sm_Instance.Get();
    const eng::Camera* camera = picker ? picker->m_PickCamera.Get() : nullptr;
    const eng::Vector3 p = camera ? camera->WorldToScreenPoint(world) : eng::Vector3(0.0f);
    return {p.x, p.y};
}

// The drag of one run: press on the first standing hero, a step halfway, a step onto the goal, release there.
class DragReplayDrag {
public:
    explicit DragReplayDrag(Goal goal) : m_Goal(goal) {}

    // Called before each frame with the frame of the first wave's fight it is about to run (0 before it).
    void Inject(std::int64_t fightFrame) {
        if (fightFrame == kDragFrame) {
            const std::vector<NPlayer*> heroes = Standing(NDeckManager::sm_Instance.Get());
            if (heroes.empty()) {
                return;
            }
            m_Hero = eng::Ref<NPlayer>(heroes.front());
            m_Goal == Goal::FarthestFoe ? AimAtFarthestFoe() : AimAtGroundAhead();
            eng::Input::MouseDown(OnScreen(m_Hero->Owner().Position()));
        } else if (m_Hero && fightFrame == kDragFrame + 1) {
            eng::Input::TouchMoved(-1, (OnScreen(m_Hero->Owner().Position()) + OnScreen(m_To)) * 0.5f);
        } else if (m_Hero && fightFrame == kDragFrame + 2) {
            eng::Input::TouchMoved(-1, OnScreen(m_To));
        } else if (m_Hero && fightFrame == kDragFrame + 3) {
            eng::Input::MouseUp(OnScreen(m_To));
        }
    }
    // Called after each frame: what the dragged unit was told, read once the release was taken.
    void Observe(std::int64_t fightFrame) {
        NAiBase* ai = m_Hero ? m_Hero->m_Ai.Get() : nullptr;
        if (!ai) {
            return;
        }
        if (fightFrame == kDragFrame) {
            m_TargetBefore = eng::Ref<NPlayer>(ai->TacticalTarget());
        } else if (fightFrame == kDragFrame + 1) {
            m_TimeDuringDrag = NSession::TimeScale();
        } else if (fightFrame == kDragFrame + 3) {
            m_Order = m_Goal == Goal::FarthestFoe ? AttackOrder(*ai) : MoveOrder(*ai);
            m_Order += m_TimeDuringDrag == 0.0f && NSession::TimeScale() > 0.0f ? ", time stood and came back"
                                                                                : ", time did not stand";
        } else if (fightFrame == kSettledFrame) {
            m_OffTheGround = UnitsOffTheGround();
        }
    }
    const std::string& Order() const { return m_Order; }
    int OffTheGround() const { return m_OffTheGround; }

private:
    std::string AttackOrder(const NAiBase& ai) const {
        const bool ordered =
            m_Foe && ai.TacticalTarget() == m_Foe.Get() && m_TargetBefore.Get() != m_Foe.Get();
        return ordered ? "attack the farthest foe" : "no attack order";
    }
    std::string MoveOrder(NAiBase& ai) const {
        const NAiBase::NAiStateInfo* move = ai.GetAiStateInfo(NAiState::AiState_Move);
        const bool moving =
            ai.AiState() == NAiState::AiState_Move || ai.NextAiState() == NAiState::AiState_Move;
        // The goal is the ground under the release, a hair's breadth off the point aimed at.
        const eng::Vector3 goal = move ? move->m_TarMovePos : eng::Vector3(0.0f);
        const bool there =
            eng::Distance(eng::Vector3{goal.x, 0.0f, goal.z}, eng::Vector3{m_To.x, 0.0f, m_To.z}) < 0.3f;
        return moving && there ? "move to the release point" : "no move order";
    }
    void AimAtFarthestFoe() {
        m_Foe = eng::Ref<NPlayer>(FarthestFoe(*m_Hero));
        m_To = m_Foe ? m_Foe->Owner().Position() : m_Hero->Owner().Position();
    }
    // Four metres to the side of the hero and two ahead: open ground (once the line is drawn, only the ground
    // and the enemies are picked).
    void AimAtGroundAhead() { m_To = m_Hero->Owner().Position() + eng::Vector3{4.0f, 0.0f, 2.0f}; }

    Goal m_Goal;
    eng::Ref<NPlayer> m_Hero;
    eng::Ref<NPlayer> m_Foe;
    eng::Ref<NPlayer> m_TargetBefore;
    eng::Vector3 m_To{0.0f};
    float m_TimeDuringDrag = -1.0f;
    int m_OffTheGround = -1;
    std::string m_Order = "no drag";
};

class DragReplayTest : public testsupport::LocalRunTest {
protected:
    void SetUp() override {
        LocalRunTest::SetUp();
        StandBelow(kDragReplayBossStage);
    }
    Replay Play(Goal goal) {
        std::vector<std::string> lines;
        testing_player::LoginWalk walk("Nova", [](const std::string&) {});
        StageRun run(
            kDragReplayBossStage, [&lines](const std::string& text) { lines.push_back(text); },
            StageRun::Plan::Win, kDragReplaySeed);
        DragReplayDrag drag(goal);
        eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);
        // Frames of the first wave's fight; -1 once it is over.
        std::int64_t fightFrame = 0;
        for (int frame = 0; frame < 80000 && !run.Done() && !run.Stuck(); ++frame) {
            const NGameManager* battle = NGameManager::sm_GameManager.Get();
            // The stage's battle, after the walk's start-up battle.
            const bool fighting =
                walk.Done() && battle && battle->m_GameState == NGameState::NGameState_BattleBegin;
            if (fightFrame >= 0 && fighting) {
                ++fightFrame;
            } else if (fightFrame > 0) {
                fightFrame = -1;
            }
            drag.Inject(fightFrame);
            eng::testing::RunFrames(1);
            drag.Observe(fightFrame);
            walk.OnFrame();
            if (walk.Done()) {
                run.OnFrame();
            }
            // The stand-ins answer on their own threads.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        EXPECT_FALSE(run.Stuck()) << run.StuckAt();
        Replay replay{run.End(), run.BattleFrames(), {}, drag.Order(), drag.OffTheGround()};
        bool started = false;
        for (const std::string& line : lines) {
            started = started || line.rfind("battle seed ", 0) == 0;
            if (started && line.rfind("request ", 0) != 0) {
                replay.lines.push_back(line);
            }
        }
        return replay;
    }
};

TEST_F(DragReplayTest, TheSameDragAtTheSameFrameReplaysTheBattleAndGivesItsOrder) {
    struct Case {
        const char* name;
        Goal goal;
        std::string order;
    };
    const Case cases[] = {
        {"released on the farthest foe", Goal::FarthestFoe, "attack the farthest foe"},
        {"released on open ground", Goal::GroundAhead, "move to the release point"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Replay first = Play(c.goal);
        ASSERT_EQ(first.outcome, StageRun::Outcome::Won);
        ASSERT_GT(first.lines.size(), 20u);
        EXPECT_EQ(first.order, c.order + ", time stood and came back");
        // The touch control's ground is the field's: with it, units stand on the ground as before.
        EXPECT_EQ(first.offTheGround, 0);
        TearDown();
        SetUp();
        const Replay second = Play(c.goal);
        EXPECT_EQ(second.outcome, first.outcome);
        EXPECT_EQ(second.frames, first.frames);
        EXPECT_EQ(second.lines, first.lines);
        EXPECT_EQ(second.order, first.order);
        TearDown();
        SetUp();
    }
}

}  // namespace
