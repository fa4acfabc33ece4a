// The growth screens' shared parts: the level gauge step (level by level, full at the top, the presentation's
// least speed) and the presentation step machine (its timeline per material, one step a frame, no carried
// overshoot), the material figures and the snapshot of the consumed heroes.
#include "client/app/NMainCamera.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/heroes/growth/NGrowthGauge.h"
#include "client/heroes/growth/NHeroDirectionManager.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"
#include "tests/client/heroes/growth/GrowthScreenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// ---- The gauge step ----

struct GrowthGaugeRun {
    std::vector<int> levels;  // the level shown after each frame that moved
    std::vector<float> bars;  // the bar value shown after each frame that moved
    int from;
    float cur;
};

// Steps the gauge at `speed` levels per second, 60 frames a second, until it rests (or 2000 frames).
GrowthGaugeRun RunGrowthGauge(int from, float cur, int to, float toPos, float speed, int maxLevel) {
    GrowthGaugeRun run{{}, {}, from, cur};
    for (int frame = 0; frame < 2000; ++frame) {
        const std::optional<float> shown =
            NGrowthGauge::Step(run.from, run.cur, to, toPos, speed / 60.0f, maxLevel);
        if (!shown) {
            break;
        }
        run.levels.push_back(run.from);
        run.bars.push_back(*shown);
    }
    return run;
}

int CountGaugeWraps(const std::vector<float>& bars) {
    int wraps = 0;
    for (std::size_t i = 1; i < bars.size(); ++i) {
        if (bars[i] < bars[i - 1] - 0.5f) {
            ++wraps;
        }
    }
    return wraps;
}

TEST(GrowthGaugeTest, TheGaugeRunsLevelByLevelAndLandsOnItsTarget) {
    struct Case {
        const char* name;
        int from;
        float cur;
        int to;
        float toPos;
        int wraps;
        int lowestLevel;
    };
    const Case cases[] = {
        {"less than a level moves only the bar", 1, 0.2f, 1, 0.6f, 0, 1},
        {"two levels fill and wrap the bar twice", 0, 0.5f, 2, 0.5f, 2, 0},
        {"deselecting moves down level by level, never below the target", 3, 0.5f, 1, 0.2f, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GrowthGaugeRun run = RunGrowthGauge(c.from, c.cur, c.to, c.toPos, 1.2f, 5);
        ASSERT_FALSE(run.levels.empty());
        EXPECT_EQ(run.from, c.to);
        EXPECT_EQ(run.cur, c.toPos) << "lands exactly, never past";
        EXPECT_EQ(CountGaugeWraps(run.bars), c.wraps);
        EXPECT_EQ(*std::min_element(run.levels.begin(), run.levels.end()), c.lowestLevel);
        // The shown level changes by one at a time.
        for (std::size_t i = 1; i < run.levels.size(); ++i) {
            EXPECT_LE(std::abs(run.levels[i] - run.levels[i - 1]), 1);
        }
    }
}

TEST(GrowthGaugeTest, TheTopLevelShowsAFullBarTheMomentItIsReached) {
    const GrowthGaugeRun run = RunGrowthGauge(4, 0.9f, 5, 0.0f, 1.2f, 5);
    ASSERT_FALSE(run.levels.empty());
    EXPECT_EQ(run.levels.back(), 5);
    EXPECT_EQ(run.bars.back(), 1.0f);
    // Below the top the bar shows the fraction.
    EXPECT_LT(run.bars.front(), 1.0f);
    int from = 5;
    float cur = 0.0f;
    EXPECT_FALSE(NGrowthGauge::Step(from, cur, 5, 0.0f, 0.02f, 5)) << "a gauge at rest draws nothing";
}

TEST(GrowthGaugeTest, APresentationMovesAtLeastTheLeastSpeed) {
    struct Case {
        int from;
        float cur;
        int to;
        float toPos;
        float speed;
    };
    const Case cases[] = {
        {1, 0.50f, 1, 0.51f, 0.05f},  // a material worth 0.01 level
        {1, 0.50f, 1, 0.50f, 0.05f},  // worth nothing
        {0, 0.25f, 2, 0.75f, 2.5f},   // 2.5 levels in the slider's second
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(NGrowthGauge::PresentSpeed(c.from, c.cur, c.to, c.toPos, 1.0f, 0.05f), c.speed);
    }
    EXPECT_FLOAT_EQ(NGrowthGauge::kMinPresentSpeed, 0.05f);
}

// ---- The step machine ----

// A growth stage whose presentation screen records when each hook ran.
class RecordingDirection : public NHeroDirectionManager {
    ENG_CLASS(RecordingDirection, NHeroDirectionManager)
public:
    std::vector<std::int64_t> starts;
    std::vector<std::pair<int, std::int64_t>> materials;
    std::vector<std::int64_t> ends;
    bool succeeded = false;

protected:
    void PresentStart() override { starts.push_back(eng::Time::FrameCount()); }
    void PresentMaterial(int index) override {
        if (GetMaterialCard(index)) {
            materials.emplace_back(index, eng::Time::FrameCount());
        }
    }
    void PresentEnd() override { ends.push_back(eng::Time::FrameCount()); }
    bool PresentSucceeded() const override { return succeeded; }
};

ENG_OPERATIONS(RecordingDirection)

class HeroDirectionStepTest : public growthtest::GrowthScreenTest {
protected:
    void SetUp() override {
        GrowthScreenTest::SetUp();
        SetRows({{301, 3, 1}});
        m_Stage = eng::SceneObject::Create("Stage")->AddComponent<RecordingDirection>();
        eng::testing::RunFrames(1);
    }
    // The stage presents that many consumed heroes.
    void Present(int count) {
        std::vector<std::shared_ptr<NCardInstance>> chosen;
        for (int i = 0; i < count; ++i) {
            chosen.push_back(File(900 + static_cast<std::uint64_t>(i), 301));
        }
        Choose(chosen);
        m_Stage->BackUp_MaterialCards();
        m_Stage->StartEnhancePresent();
        m_Started = eng::Time::FrameCount();
    }
    // The steps the machine stood on after each frame, as (frame after the start, step) at each change.
    std::vector<std::pair<std::int64_t, NHeroDirectionManager::EnhanceStep>> Trace(float step, int frames) {
        std::vector<std::pair<std::int64_t, NHeroDirectionManager::EnhanceStep>> trace;
        for (int i = 0; i < frames && m_Stage->Step() != NHeroDirectionManager::EnhanceStep::None; ++i) {
            const int index = m_Stage->EffectStartIndex();
            const auto before = m_Stage->Step();
            eng::testing::RunFrames(1, step);
            if (m_Stage->Step() != before || m_Stage->EffectStartIndex() != index) {
                trace.emplace_back(eng::Time::FrameCount() - m_Started, m_Stage->Step());
            }
        }
        return trace;
    }

    RecordingDirection* m_Stage = nullptr;
    std::int64_t m_Started = 0;
};

using Step = NHeroDirectionManager::EnhanceStep;

TEST_F(HeroDirectionStepTest, EachMaterialTakesItsEffectWaitItsScreenStepAndTwoPauses) {
    Present(3);
    EXPECT_TRUE(m_Stage->IsScenePresentation());
    ASSERT_EQ(m_Stage->starts.size(), 1u);
    // Frames of 1/64 s, so that each boundary falls on a known frame: the first one at or past its wait.
    constexpr float kFrame = 1.0f / 64.0f;
    eng::testing::RunUntil([&] { return m_Stage->Step() == Step::None; }, 600, kFrame);
    ASSERT_EQ(m_Stage->materials.size(), 3u);
    // The first frame starts material 0's effects; 0.05 s later (4 frames) its screen step, then 0.25 s
    // (16) and 0.15 s (10) before the next material's effects: 30 frames, 0.45 s and the frames' rounding.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m_Stage->materials[static_cast<std::size_t>(i)].first, i);
        EXPECT_EQ(m_Stage->materials[static_cast<std::size_t>(i)].second - m_Started, 1 + 4 + 30 * i)
            << "material " << i;
    }
    ASSERT_EQ(m_Stage->ends.size(), 1u);
    EXPECT_EQ(m_Stage->ends[0] - m_Started, 1 + 3 * 30) << "the third material's end ends the presentation";
    EXPECT_FALSE(m_Stage->IsScenePresentation()) << "no result follows an unsuccessful screen";
}

TEST_F(HeroDirectionStepTest, AVeryLongFrameAdvancesExactlyOneStep) {
    Present(2);
    const auto trace = Trace(5.0f, 20);
    const std::vector<std::pair<std::int64_t, Step>> expected{
        {2, Step::Gui}, {3, Step::Wait}, {4, Step::Start}, {5, Step::Gui}, {6, Step::Wait}, {7, Step::None}};
    EXPECT_EQ(trace, expected) << "frame 1 runs the first step's entry";
    EXPECT_EQ(m_Stage->materials.size(), 2u);
}

TEST_F(HeroDirectionStepTest, AStepsOvershootIsNotCarriedIntoTheNextWait) {
    Present(1);
    // 0.04 s frames: the 0.05 s wait ends 0.03 s late, and the 0.25 s after it is counted in full (7 frames),
    // not shortened by the overshoot (6 frames).
    const auto trace = Trace(0.04f, 40);
    ASSERT_EQ(trace.size(), 3u);
    EXPECT_EQ(trace[0], std::make_pair(std::int64_t{3}, Step::Gui));
    EXPECT_EQ(trace[1], std::make_pair(std::int64_t{10}, Step::Wait));
    EXPECT_EQ(trace[2], std::make_pair(std::int64_t{14}, Step::None)) << "the only material's end ends it";
}

TEST_F(HeroDirectionStepTest, AnEmptySnapshotStillRunsOneCycleOfAboutPointFourSeconds) {
    Present(0);
    const auto trace = Trace(1.0f / 60.0f, 100);
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back().second, Step::None);
    EXPECT_NEAR(static_cast<double>(trace.back().first), 1 + 1 + 15 + 9, 2)
        << "no effect wait, 0.25 s, 0.15 s";
    EXPECT_TRUE(m_Stage->materials.empty());
    EXPECT_EQ(m_Stage->ends.size(), 1u);
}

TEST_F(HeroDirectionStepTest, ThePresentationEndsOnTheNextFrameWithoutASession) {
    Present(3);
    eng::testing::RunFrames(2);
    eng::World::DestroyImmediate(&m_Session->Owner());
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Stage->Step(), Step::None);
    EXPECT_EQ(m_Stage->ends.size(), 1u);
    m_Session = nullptr;
}

// The snapshot is taken on every reply: a reply with nothing chosen presents nothing, never the heroes an
// earlier step consumed.
TEST_F(HeroDirectionStepTest, EveryReplyTakesAFreshSnapshotEvenOfAnEmptyChoice) {
    Choose({File(901, 301), File(902, 301)});
    m_Stage->BackUp_MaterialCards();
    ASSERT_EQ(m_Stage->BackUpMatCount(), 2);
    EXPECT_EQ(m_Stage->GetMaterialCard(1)->Card_Seq(), 902u);
    EXPECT_FALSE(m_Stage->GetMaterialCard(2));
    Choose({});
    m_Stage->BackUp_MaterialCards();
    EXPECT_EQ(m_Stage->BackUpMatCount(), 0);
    EXPECT_FALSE(m_Stage->GetMaterialCard(0));
}

// A successful screen leads to the result 2 s later; the scene presents until that result closes, or ends
// presenting at once when no result could be opened.
TEST_F(HeroDirectionStepTest, ASuccessfulPresentationWaitsTwoSecondsForItsResult) {
    m_Stage->succeeded = true;
    Present(1);
    eng::testing::RunUntil([&] { return m_Stage->Step() == Step::None; }, 600);
    EXPECT_TRUE(m_Stage->IsScenePresentation());
    eng::testing::RunFrames(60);
    EXPECT_TRUE(m_Stage->IsScenePresentation()) << "the result is still a second away";
    eng::testing::RunFrames(65);
    EXPECT_FALSE(m_Stage->IsScenePresentation()) << "this stage has no result dialog to wait for";
}

// The camera goes to rest once the start-up cut-scene has played, once; a scene without one never moves it.
TEST_F(HeroDirectionStepTest, TheRestCameraIsPlacedOnceAfterTheStartUpCutScene) {
    for (const bool withCutScene : {true, false}) {
        SCOPED_TRACE(withCutScene ? "with a start-up cut-scene" : "without one");
        TearDown();
        SetUp();
        m_Stage->m_MainCam =
            eng::Ref<NMainCamera>(eng::SceneObject::Create("Cam")->AddComponent<NMainCamera>());
        m_Stage->m_CamPos2 = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("CamPos2"));
        m_Stage->m_CamTar2 = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("CamTar2"));
        if (withCutScene) {
            auto* cutScene = eng::SceneObject::Create("StartUp")->AddComponent<eng::CutScene>();
            cutScene->SetDuration(0.5f);
            cutScene->Play();
            m_Stage->m_StartUpCutScene = eng::Ref<eng::CutScene>(cutScene);
        }
        eng::testing::RunFrames(10);
        EXPECT_FALSE(m_Stage->m_CamInit) << "not while it plays";
        eng::testing::RunFrames(40);
        EXPECT_EQ(m_Stage->m_CamInit, withCutScene);
    }
}

// ---- Figures ----

class HeroDirectionFigureTest : public HeroDirectionStepTest {
protected:
    NPlayer* Figure(const char* name) {
        eng::SceneObject* object = eng::SceneObject::Create(name);
        object->AddComponent<NAbilityBase>();
        auto* figure = object->AddComponent<NPlayer>();
        m_Stage->m_MaterialPlayers.emplace_back(figure);
        return figure;
    }
};

TEST_F(HeroDirectionFigureTest, MaterialsTakeTheFirstFreeFigureAndACopyFindsNone) {
    NPlayer* first = Figure("Mat1");
    NPlayer* second = Figure("Mat2");
    m_Stage->m_MaterialPlayers.emplace_back();  // a slot the scene left empty
    m_Stage->Init_MaterialPlayers();
    EXPECT_FALSE(first->Owner().ActiveSelf());
    const auto a = File(901, 301);
    const auto b = File(902, 301);
    const auto c = File(903, 301);
    m_Stage->AddMatPlayer(a);
    m_Stage->AddMatPlayer(b);
    m_Stage->AddMatPlayer(c);  // no free figure: chosen all the same
    EXPECT_EQ(m_Session->m_SelectCardInstList.size(), 3u);
    EXPECT_EQ(first->CardInst(), a.get());
    EXPECT_EQ(second->CardInst(), b.get());
    const NCardInstance copy(*a);
    EXPECT_FALSE(m_Stage->FindPlayerByCard(&copy));
    EXPECT_EQ(m_Stage->FindPlayerByCard(b.get()), second);
    m_Stage->RemoveMatPlayer(a);
    EXPECT_FALSE(first->Owner().ActiveSelf());
    EXPECT_EQ(m_Session->m_SelectCardInstList.size(), 2u);
    m_Stage->AddMatPlayer(a);
    EXPECT_EQ(first->CardInst(), a.get()) << "the lowest free slot is taken again";
}

}  // namespace
