/*
 * Checks scene loading and object templates, both of which are registered under a path with a
 * builder function. A scene load is only requested by the call and carried out at the end of a
 * frame, so the tests run frames between the request and the checks. Templates are built at once,
 * and their components wake when the outermost tree is complete. Probes write to the shared
 * journal, which lets the tests compare the exact order of lifecycle steps across a scene change.
 */
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/FrameTest.h"

#include <gmock/gmock.h>

using coretest::Journal;
using coretest::Probe;
using eng::SceneManager;
using eng::SceneObject;
using eng::Templates;
using eng::World;
using ::testing::ElementsAre;

namespace {

// Registers three scenes for each test; their order matters, because it sets the build index:
// First is 0, Second is 1 and Slow is 2.
class SceneTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        Journal().clear();
        SceneManager::Register("Scenes/First", [](eng::Scene&) {
            SceneObject::Create("first-root")->AddComponent<Probe>("first");
        });
        SceneManager::Register("Scenes/Second.unity", [](eng::Scene&) {
            SceneObject* root = SceneObject::Create("second-root");
            root->AddComponent<Probe>("second");
            SceneObject::Create("child", root);
        });
        // The last argument spreads an asynchronous load over five frames.
        SceneManager::Register(
            "Scenes/Slow", [](eng::Scene&) { SceneObject::Create("slow-root"); }, 5);
    }
    void TearDown() override {
        // Templates registered by one test would otherwise still be known in the next.
        Templates::Clear();
        FrameTest::TearDown();
    }
    World& world() { return World::Get(); }
};

TEST_F(SceneTest, RegistryByNamePathAndIndex) {
    EXPECT_EQ(SceneManager::SceneCount(), 3);
    // A scene answers to its full path and to the last part of it without the extension.
    EXPECT_TRUE(SceneManager::Has("First"));
    EXPECT_TRUE(SceneManager::Has("Scenes/Second.unity"));
    EXPECT_TRUE(SceneManager::Has("Second"));
    EXPECT_FALSE(SceneManager::Has("Third"));
    EXPECT_EQ(SceneManager::PathAt(1), "Scenes/Second.unity");
    // The scene keeps its place in the list: the count stays at 3 and its index stays 0.
    SceneManager::Register("Scenes/First", [](eng::Scene&) {});
    EXPECT_EQ(SceneManager::SceneCount(), 3) << "registering again replaces the builder";
    EXPECT_EQ(SceneManager::PathAt(0), "Scenes/First");

    // Unregistering accepts the short name too.
    SceneManager::Unregister("Second");
    SceneManager::Unregister("Third");
    EXPECT_EQ(SceneManager::SceneCount(), 2) << "an unknown scene is no change";
    EXPECT_FALSE(SceneManager::Has("Second"));
    EXPECT_EQ(SceneManager::PathAt(0), "Scenes/First");
    EXPECT_FALSE(SceneManager::LoadScene("Second"));
}

TEST_F(SceneTest, LoadReplacesTheActiveSceneAtTheEndOfTheFrame) {
    ASSERT_TRUE(SceneManager::LoadScene("First"));
    EXPECT_EQ(world().Find("first-root"), nullptr) << "nothing changes before the frame ends";
    eng::testing::RunFrames(1);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "First");
    EXPECT_EQ(SceneManager::ActiveScene().BuildIndex(), 0);
    SceneObject* keeper = SceneObject::Create("keeper");
    keeper->DontDestroyOnLoad();
    SceneObject* keeperChild = SceneObject::Create("keeper-child", keeper);
    // The child is marked as well, and must still be found under its parent after the load.
    keeperChild->DontDestroyOnLoad();
    // Drops First's Awake and OnEnable. Its Start has not run yet, because the scene was built at
    // the end of the previous frame.
    Journal().clear();

    // Scenes can be loaded by build index; 1 is Second.
    ASSERT_TRUE(SceneManager::LoadScene(1));
    eng::testing::RunFrames(1);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Second");
    EXPECT_EQ(world().Find("first-root"), nullptr);
    EXPECT_NE(world().Find("second-root/child"), nullptr);
    EXPECT_EQ(world().Find("keeper/keeper-child"), keeperChild);
    EXPECT_TRUE(keeper->IsPersistent());
    // The old scene still gets its whole frame, Start included. Only then is it disabled and
    // destroyed, and the new scene is built after that, so the two do not overlap. Second's Start
    // waits for the next frame.
    EXPECT_THAT(Journal(),
                ElementsAre("first:Start", "first:FixedUpdate", "first:Update", "first:LateUpdate",
                            "first:OnDisable", "first:OnDestroy", "second:Awake", "second:OnEnable"));
    Journal().clear();
    eng::testing::RunFrames(1);
    EXPECT_THAT(Journal(),
                ElementsAre("second:Start", "second:FixedUpdate", "second:Update", "second:LateUpdate"));
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndHoldsUntilActivationIsAllowed) {
    auto load = SceneManager::LoadSceneAsync("Slow");
    ASSERT_TRUE(load);
    // Keeps the finished load waiting, so that the point where progress stops can be seen.
    load->SetAllowSceneActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 8; ++i) {
        eng::testing::RunFrames(1);
        progress.push_back(load->Progress());
    }
    // Loading fills the first 0.9 of the progress in five equal steps of 0.9 / 5 = 0.18. From the
    // fifth frame on it stays at 0.9 until activation is allowed, and the remaining tenth stands
    // for the activation itself.
    EXPECT_THAT(progress, ElementsAre(::testing::FloatNear(0.18f, 1e-4f), ::testing::FloatNear(0.36f, 1e-4f),
                                      ::testing::FloatNear(0.54f, 1e-4f), ::testing::FloatNear(0.72f, 1e-4f),
                                      ::testing::FloatNear(0.9f, 1e-4f), ::testing::FloatNear(0.9f, 1e-4f),
                                      ::testing::FloatNear(0.9f, 1e-4f), ::testing::FloatNear(0.9f, 1e-4f)));
    EXPECT_FALSE(load->IsDone());
    // While the load is held the builder has not run, so none of its objects exist.
    EXPECT_EQ(world().Find("slow-root"), nullptr);
    load->SetAllowSceneActivation(true);
    eng::testing::RunFrames(1);
    EXPECT_TRUE(load->IsDone());
    EXPECT_FLOAT_EQ(load->Progress(), 1.0f);
    EXPECT_NE(world().Find("slow-root"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndNothingChanges) {
    eng::testing::LogCapture logs;
    SceneObject::Create("stays");
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_FALSE(SceneManager::LoadScene(42));
    // The asynchronous form has no result flag and reports failure with a null handle.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    eng::testing::RunFrames(1);
    // A refused load must not clear the current scene.
    EXPECT_NE(world().Find("stays"), nullptr);
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "Scene 'Nowhere' is not registered"));
}

TEST_F(SceneTest, LoadedListenersHearEachLoad) {
    std::vector<std::string> loaded;
    // The listener holds a reference to a local vector, so it has to be removed before the test
    // returns.
    int id = SceneManager::AddSceneLoadedListener([&](eng::Scene& scene) { loaded.push_back(scene.Name()); });
    SceneManager::LoadScene("First");
    // Two requests in the same frame are both carried out, in order; the second does not replace
    // the first.
    SceneManager::LoadScene("Second");
    eng::testing::RunFrames(1);
    SceneManager::RemoveSceneLoadedListener(id);
    // This load happens after the removal and must leave no third entry.
    SceneManager::LoadScene("First");
    eng::testing::RunFrames(1);
    EXPECT_THAT(loaded, ElementsAre("First", "Second"));
}

TEST_F(SceneTest, TemplatesInstantiateUnderAParentWithTheirLocalPose) {
    Templates::Register("Resources/Prefabs/Marker.prefab", [](SceneObject& root) {
        root.SetLocalPosition({1, 0, 0});
        SceneObject::Create("Mesh", &root);
    });
    SceneObject* parent = SceneObject::Create("parent");
    parent->SetPosition({0, 5, 0});
    SceneObject* marker = Templates::Instantiate("Resources/Prefabs/Marker.prefab", parent);
    ASSERT_NE(marker, nullptr);
    // The object takes the last part of the path, without its extension, as its name.
    EXPECT_EQ(marker->Name(), "Marker");
    EXPECT_EQ(marker->Parent(), parent);
    // The template's local (1, 0, 0) is kept under the parent at (0, 5, 0), which gives (1, 5, 0).
    EXPECT_TRUE(eng::Approximately(marker->Position(), eng::Vector3(1, 5, 0)));
    EXPECT_NE(marker->FindChild("Mesh"), nullptr);

    // A given pose replaces the template's own position and is not added to it: the result is (3,
    // 3, 3), not (4, 3, 3).
    SceneObject* placed = Templates::Instantiate("Resources/Prefabs/Marker.prefab", {3, 3, 3},
                                                 eng::Quaternion::Euler(0, 90, 0));
    EXPECT_TRUE(eng::Approximately(placed->Position(), eng::Vector3(3, 3, 3)));
    EXPECT_EQ(placed->GetScene(), &SceneManager::ActiveScene());
}

TEST_F(SceneTest, UnknownTemplateIsLoggedAndGivesNull) {
    eng::testing::LogCapture logs;
    EXPECT_EQ(Templates::Instantiate("bundle/UI/Missing"), nullptr);
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "Template 'bundle/UI/Missing' is not registered"));
    // Asking for an unknown path must not leave an entry behind.
    EXPECT_FALSE(Templates::Has("bundle/UI/Missing"));
}

TEST_F(SceneTest, ASecondPathBuildsTheTemplateItNamesUnderItsOwnName) {
    // The target does not exist yet; the builder only remembers which path to look for.
    Templates::Register("Resources/Second.prefab", Templates::BuilderOf("Resources/First.prefab"));
    eng::testing::LogCapture log;
    SceneObject* early = Templates::Instantiate("Resources/Second.prefab");
    // A missing target is logged, but the second path itself is registered, so its root is still
    // returned.
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->ChildCount(), 0) << "an unknown target leaves the root empty";
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Template 'Resources/First.prefab' is not registered"));
    // The target is looked up when the second path is built, not when it was registered.
    Templates::Register("Resources/First.prefab", [](SceneObject& root) { SceneObject::Create("Mesh", &root); });
    SceneObject* second = Templates::Instantiate("Resources/Second.prefab");
    ASSERT_NE(second, nullptr);
    // The name comes from the path that was asked for, not from the template that filled it.
    EXPECT_EQ(second->Name(), "Second");
    EXPECT_NE(second->FindChild("Mesh"), nullptr);
}

TEST_F(SceneTest, NestedTemplatesWakeOnceTheOuterTreeIsBuilt) {
    Templates::Register("Resources/Inner", [](SceneObject& root) { root.AddComponent<Probe>("inner"); });
    Templates::Register("Resources/Outer", [](SceneObject& root) {
        root.AddComponent<Probe>("outer");
        // Runs inside the outer builder, so the inner tree is complete here but has to stay
        // asleep.
        Templates::Instantiate("Resources/Inner", &root);
        Journal().push_back("outer built");
    });
    SceneObject* outer = Templates::Instantiate("Resources/Outer");
    // Nothing wakes before the outer builder has returned. Then the tree wakes from the top, and
    // each component gets Awake and OnEnable together before the next one begins.
    EXPECT_THAT(Journal(),
                ElementsAre("outer built", "outer:Awake", "outer:OnEnable", "inner:Awake", "inner:OnEnable"));
    EXPECT_NE(outer->FindChild("Inner"), nullptr);
}

}  // namespace
