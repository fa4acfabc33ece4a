#include "client/heroes/NPanelAccountSkillListGui.h"
#include "client/model/NUserInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

namespace {

TEST(AccountSkillOpeningStep, TheStepHoldsTheSkillAfterTheLastLearned) {
    struct Case {
        std::uint32_t learned;
        int step;
    };
    const Case cases[] = {{0, 0}, {1, 0}, {8, 0}, {9, 1}, {16, 1}, {17, 2}, {4'294'967'295u, 536'870'911}};
    for (const Case& c : cases) {
        EXPECT_EQ(NPanelAccountSkillListGui::OpeningStep(c.learned), c.step) << c.learned;
    }
}

class AccountSkillListTest : public testsupport::ClientTest {};

TEST_F(AccountSkillListTest, AnAccountWithNothingLearnedOpensOnTheFirstStep) {
    for (std::uint32_t learned : {0u, 8u, 9u}) {
        auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        user->SetSkillIndex(learned);
        auto* list = eng::SceneObject::Create("Skills")->AddComponent<NPanelAccountSkillListGui>();
        eng::testing::RunFrames(1);
        EXPECT_EQ(list->m_LastStep, learned > 8 ? 1 : 0) << learned;
        eng::World::DestroyImmediate(&list->Owner());
        eng::World::DestroyImmediate(&user->Owner());
    }
}

}  // namespace
