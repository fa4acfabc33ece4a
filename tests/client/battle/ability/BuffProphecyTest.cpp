/*
 * Runs the prophecy effect through its steps in fixed frames. InitSkeinOfProphecy starts the
 * shuffling as step 1, step 2 shows the pick, and EndOfSkeinOfProphecy turns true once that has
 * been shown long enough. The materials and the renderer must be in place before the start,
 * because without either of them the effect is finished at once. A buff may be passed in to weight
 * the draw, and is needed only during that call.
 */
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/ability/presentation/NBuffSkeinOfProphecy.h"
#include "client/data/NBuffData.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// Exact in binary, so 64 frames add up to precisely two seconds and the step changes can be tested
// to the frame.
constexpr float kBuffProphecyStep = 1.0f / 32.0f;

class BuffProphecyTest : public testsupport::FrameTest {
protected:
    // Materials are named by index, so the name on the renderer tells which outcome is showing.
    NBuffSkeinOfProphecy* MakeProphecy(int outcomes, bool renderer = true) {
        eng::SceneObject* effect = eng::SceneObject::Create("Prophecy");
        auto* prophecy = effect->AddComponent<NBuffSkeinOfProphecy>();
        if (renderer) {
            m_Renderer = effect->AddComponent<eng::Renderer>();
            prophecy->m_Renderer = eng::Ref<eng::Renderer>(m_Renderer);
        }
        for (int i = 0; i < outcomes; ++i) {
            prophecy->m_MtrlList.push_back(std::make_shared<eng::Material>("Outcome" + std::to_string(i)));
        }
        return prophecy;
    }

    // Builds a buff without units, with just the two chances set: the condition is the chance of
    // the first outcome, the other value that of the second. The caller owns it and can end it
    // early.
    static std::unique_ptr<NBuffInstance> Buff(float condition, float persent) {
        auto row = std::make_shared<NBuffData>();
        row->m_BuffCondition = condition;
        row->m_BuffPersent = persent;
        auto buff = std::make_unique<NBuffInstance>();
        buff->InitBuffInst(nullptr, nullptr, nullptr, row, nullptr, nullptr, {}, false);
        return buff;
    }

    eng::Renderer* m_Renderer = nullptr;
};

TEST_F(BuffProphecyTest, ItShufflesForTwoSecondsThenShowsItsPickForOneAndAHalf) {
    NBuffSkeinOfProphecy* prophecy = MakeProphecy(3);
    prophecy->InitSkeinOfProphecy(nullptr);
    std::set<std::string> shown;
    // 63 frames are 1.97 seconds, one short of the change to step 2.
    for (int frame = 0; frame < 63; ++frame) {
        eng::testing::RunFrames(1, kBuffProphecyStep);
        if (m_Renderer->SharedMaterial()) {
            shown.insert(m_Renderer->SharedMaterial()->Name());
        }
        ASSERT_EQ(prophecy->m_Step, 1) << frame;
    }
    // The shuffle is random, so the test asks for at least two of the three outcomes.
    EXPECT_GE(shown.size(), 2u);
    eng::testing::RunFrames(1, kBuffProphecyStep);
    EXPECT_EQ(prophecy->m_Step, 2);
    const std::string pick = m_Renderer->SharedMaterial()->Name();
    EXPECT_EQ(pick, "Outcome" + std::to_string(prophecy->PickUpIndex()));
    // 47 frames are 1.47 seconds; the 48th completes the second and a half.
    eng::testing::RunFrames(47, kBuffProphecyStep);
    EXPECT_FALSE(prophecy->EndOfSkeinOfProphecy());
    eng::testing::RunFrames(1, kBuffProphecyStep);
    EXPECT_TRUE(prophecy->EndOfSkeinOfProphecy());
    // Once finished, the pick stays on the renderer.
    eng::testing::RunFrames(100, kBuffProphecyStep);
    EXPECT_EQ(m_Renderer->SharedMaterial()->Name(), pick);
}

TEST_F(BuffProphecyTest, TheBuffsChancesAreTriedInOutcomeOrder) {
    struct Case {
        const char* name;
        float condition;
        float persent;
        int pick;
    };
    // A sure first outcome shadows the rest; a first outcome of no chance leaves the second.
    const Case cases[] = {{"sure first", 100, 100, 0}, {"no first", 0, 100, 1}};
    for (const Case& c : cases) {
        // With chances of 0 and 100 the result must not depend on the seed.
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(testing::Message() << c.name << " seed " << seed);
            eng::testing::ResetEngine();
            eng::Random::InitState(seed);
            NBuffSkeinOfProphecy* prophecy = MakeProphecy(4);
            auto buff = Buff(c.condition, c.persent);
            prophecy->InitSkeinOfProphecy(buff.get());
            // The buff may end before the draw: its chances were taken at the start.
            buff.reset();
            // The limit of 200 frames is 6.25 seconds, well past the two the shuffle takes.
            ASSERT_TRUE(
                eng::testing::RunUntil([&] { return prophecy->m_Step >= 2; }, 200, kBuffProphecyStep));
            EXPECT_EQ(prophecy->PickUpIndex(), c.pick);
        }
    }
}

TEST_F(BuffProphecyTest, WithoutOutcomesToShowItIsFinishedAtOnce) {
    for (bool renderer : {true, false}) {
        SCOPED_TRACE(renderer ? "no materials" : "no renderer");
        eng::testing::ResetEngine();
        // The first round has a renderer but no materials, the second two materials but no
        // renderer.
        NBuffSkeinOfProphecy* prophecy = MakeProphecy(renderer ? 0 : 2, renderer);
        // An effect that has not been started does not count as finished.
        EXPECT_FALSE(prophecy->EndOfSkeinOfProphecy());
        prophecy->InitSkeinOfProphecy(nullptr);
        EXPECT_TRUE(prophecy->EndOfSkeinOfProphecy());
        EXPECT_EQ(prophecy->PickUpIndex(), 0);
    }
}

}  // namespace
