/*
 * Checks how an operation's name finds its method: through the class chain of one component, and
 * through the object tree for messages. The probes write each step and operation to a shared
 * journal, so the order of its entries shows who answered and when. Lifecycle steps land in the
 * same journal, so tests keep the object inactive or clear the journal first.
 */
#include "engine/core/SceneObject.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/FrameTest.h"

#include <gmock/gmock.h>

using coretest::DerivedProbe;
using coretest::Journal;
using coretest::Probe;
using eng::SceneObject;
using ::testing::ElementsAre;

namespace {

class OperationTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        Journal().clear();
    }
    eng::testing::LogCapture m_Logs;
};

TEST_F(OperationTest, LookupWalksTheClassChainNearestFirst) {
    SceneObject* object = SceneObject::Create("a");
    // Switched off before the component is added, so that Awake and OnEnable do not appear in the
    // journal. Operations run all the same.
    object->SetActive(false);
    auto* derived = object->AddComponent<DerivedProbe>("d");
    EXPECT_TRUE(derived->CallOperation("Ping"));
    EXPECT_TRUE(derived->CallOperation("Pong"));
    // Both classes answer to Close; the derived one is nearer, so "d:Close" is not written. Ping
    // is found one class further up.
    EXPECT_TRUE(derived->CallOperation("Close"));
    EXPECT_THAT(Journal(), ElementsAre("d:Ping", "Pong", "DerivedClose"));
    EXPECT_EQ(derived->GetClassInfo().Name(), "coretest::DerivedProbe");
    EXPECT_TRUE(derived->GetClassInfo().IsA(Probe::StaticClass()));
    EXPECT_FALSE(Probe::StaticClass().IsA(DerivedProbe::StaticClass()));
}

TEST_F(OperationTest, UnknownNameIsLoggedAndRunsNothing) {
    SceneObject* object = SceneObject::Create("Dialog");
    object->SetActive(false);
    auto* probe = object->AddComponent<Probe>();
    // Pong belongs to the derived class, and lookup goes from a class to its bases, not down.
    EXPECT_FALSE(probe->CallOperation("Pong"));
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(m_Logs.Contains(eng::LogLevel::Error, "has no operation Pong"));
    EXPECT_FALSE(object->SendMessage("Nothing"));
    EXPECT_TRUE(m_Logs.Contains(eng::LogLevel::Error, "SendMessage Nothing on Dialog has no receiver"));
}

TEST_F(OperationTest, MessagesReachObjectChildrenAndParents) {
    SceneObject* root = SceneObject::Create("root");
    root->AddComponent<Probe>("root");
    SceneObject* child = SceneObject::Create("child", root);
    child->AddComponent<Probe>("child");
    // A component without operations sits beside the probe and must not disturb delivery.
    child->AddComponent<coretest::Inert>();
    SceneObject* hidden = SceneObject::Create("hidden", root);
    hidden->AddComponent<Probe>("hidden");
    hidden->SetActive(false);
    // Drops the Awake and OnEnable entries that adding probes to active objects has written.
    Journal().clear();

    EXPECT_TRUE(root->SendMessage("Ping"));
    EXPECT_THAT(Journal(), ElementsAre("root:Ping"));
    Journal().clear();
    EXPECT_TRUE(root->BroadcastMessage("Ping"));
    EXPECT_THAT(Journal(), ElementsAre("root:Ping", "child:Ping")) << "inactive children are left out";
    Journal().clear();
    // Upwards starts at the object itself and then climbs to the root.
    EXPECT_TRUE(child->SendMessageUpwards("Ping"));
    EXPECT_THAT(Journal(), ElementsAre("child:Ping", "root:Ping"));
}

}  // namespace
