// The scene-change elements over a step screen of their own: which touch each element stands in for, the
// campaign position written before the adventure map, the self-moving first element, and the lobby's screens
// present or absent.
#include "client/base/NConfigManager.h"
#include "client/content/NContentHooks.h"
#include "client/gui/NOkMessageBox.h"
#include "client/lobby/NLobbyManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/NUserInstance.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/elements/NTutoSceneChangeElements.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiToggle.h"
#include "tests/client/tutorial/ElementSteps.h"
#include "tests/support/ClientTest.h"
#include "tests/support/FrameTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Action = NTutoSceneAction;
using Done = std::vector<std::pair<int, Action>>;

// The fixture swaps the scene-change hook for a recorder, so a step's actions are written to
// m_Done in order and nothing is carried out. Tests make a step of one element class, move through
// it and compare the record.
class SceneChangeElementsTest : public testsupport::FrameTest {
protected:
    // Tests that loop over cases also call this by hand after ResetEngine, because the framework
    // runs it only once per test while each case needs a fresh user object and an empty record.
    void SetUp() override {
        FrameTest::SetUp();
        m_Done.clear();
        // The lambda holds this fixture's pointer inside a static hook, which is why TearDown must
        // empty the hook before the fixture goes away.
        NTutoSceneChangeHooks::sm_Perform = [this](Action action) { m_Done.emplace_back(m_At, action); };
        NTutoSceneChangeHooks::sm_PointerTarget = nullptr;
        eng::SceneObject* user = eng::SceneObject::Create("User");
        m_User = user->AddComponent<NUserInstance>();
    }
    void TearDown() override {
        NTutoSceneChangeHooks::sm_Perform = nullptr;
        NTutoSceneChangeHooks::sm_PointerTarget = nullptr;
        FrameTest::TearDown();
    }

public:
    // Public because the tests' lambdas call it through a SceneChangeElementsTest reference, and a
    // derived test may not reach a protected member that way. m_At goes to 0 first, so an action
    // performed while the step is being made is noted under element 0.
    template <class Element>
    NTutoStepGui* MakeStep(int elements) {
        m_At = 0;
        return testsupport::MakeElementStep<Element>(elements);
    }
    // Moves through every element to the step's end, noting each action with the element it came from.
    void WalkAll(NTutoStepGui* step) {
        const int count = static_cast<int>(step->m_TutoElementList.size());
        for (int i = 0; i < count; ++i) {
            // Set before the move, so whatever happens during NextTutoElement, both the end of
            // this element and the begin of the following one, is noted under the element being
            // left.
            m_At = step->TutoElementIndex();
            EXPECT_EQ(m_At, i);
            step->NextTutoElement(1);
        }
    }

    Done m_Done;
    int m_At = 0;
    NUserInstance* m_User = nullptr;
};

// One row of the table: how to make the step and the exact record that a full walk must leave. An
// empty list means that no action may be performed.
struct Road {
    const char* name;
    std::function<NTutoStepGui*(SceneChangeElementsTest&)> make;
    Done done;
};

TEST_F(SceneChangeElementsTest, EachElementStandsInForItsTouchOnItsOwnElement) {
    // Begins are noted with the element before them, so an action on begin shows at element n-1.
    const std::vector<Road> roads = {
        {"ToAdv15", [](auto& t) { return t.template MakeStep<NTutoEle_ToAdv15>(4); }, {{3, Action::ToAdventure}}},
        {"ToAdv20", [](auto& t) { return t.template MakeStep<NTutoEle_ToAdv20>(3); },
         {{1, Action::ToAdventureForced}}},
        {"ToAdv25", [](auto& t) { return t.template MakeStep<NTutoEle_ToAdv25>(3); }, {{2, Action::ToAdventure}}},
        {"ToAdv30", [](auto& t) { return t.template MakeStep<NTutoEle_ToAdv30>(3); }, {{2, Action::ToAdventure}}},
        {"ToAdv35", [](auto& t) { return t.template MakeStep<NTutoEle_ToAdv35>(4); }, {{3, Action::ToAdventure}}},
        {"ToGame15", [](auto& t) { return t.template MakeStep<NTutoEle_ToGame15>(3); }, {}},
        {"ToHero20", [](auto& t) { return t.template MakeStep<NTutoEle_ToHero20>(2); }, {{1, Action::ToHero}}},
        {"ToHero25", [](auto& t) { return t.template MakeStep<NTutoEle_ToHero25>(2); }, {{1, Action::ToHero}}},
        {"ToItem30", [](auto& t) { return t.template MakeStep<NTutoEle_ToItem30>(2); }, {{1, Action::ToItem}}},
        {"ToItemCombine", [](auto& t) { return t.template MakeStep<NTutoEle_ToItemCombine>(3); },
         {{0, Action::CloseLobbyDialogs},
          {1, Action::OpenLobbyFolder},
          {1, Action::CloseLobbyDialogs},
          {2, Action::ToItemMake}}},
        {"ToStory", [](auto& t) { return t.template MakeStep<NTutoEle_ToStory>(3); },
         {{1, Action::OpenLobbyFolder}, {2, Action::ToStory}}},
        {"ToLobby20", [](auto& t) { return t.template MakeStep<NTutoEle_ToLobby20>(2); },
         {{0, Action::AdventureToLobby}}},
        {"ToLobby25", [](auto& t) { return t.template MakeStep<NTutoEle_ToLobby25>(2); },
         {{0, Action::AdventureToLobby}}},
    };
    for (const Road& road : roads) {
        eng::testing::ResetEngine();
        SetUp();
        m_Done.clear();
        NTutoStepGui* step = road.make(*this);
        // This class already acts while its step is made, so one entry exists before the walk. It
        // is counted and dropped here to leave only the walk's actions. For the other classes
        // nothing is dropped, so an unexpected action at creation would show up as an extra pair
        // and fail the comparison.
        if (std::string(road.name) == "ToItemCombine") {
            ASSERT_EQ(m_Done.size(), 1u) << "the first element closes the lobby's dialogs too";
            m_Done.clear();
        }
        WalkAll(step);
        // Comparing whole vectors checks the order, the number and the element of the actions
        // together. For ToStory the record must be the folder opened on leaving element 1, then
        // the story on leaving element 2.
        EXPECT_EQ(m_Done, road.done) << road.name;
    }
}

TEST_F(SceneChangeElementsTest, TheFirstAdventureRoadWritesTheWholeCampaignPositionTheOthersWorldAndChapter) {
    struct Case {
        const char* name;
        bool full;
    };
    for (const Case& c : {Case{"ToAdv15", true}, Case{"ToAdv25", false}}) {
        eng::testing::ResetEngine();
        SetUp();
        // The starting world 3, chapter 4, stage 5 and deck 3 all differ from 1, so a value that
        // was written can be told from one that was left alone.
        m_User->SetLastAdvWorld(3);
        m_User->SetLastChapter(4);
        m_User->SetLastAdvStage(5);
        NConfigManager::SetLastDeck(3);
        NTutoStepGui* step = c.full ? MakeStep<NTutoEle_ToAdv15>(4) : MakeStep<NTutoEle_ToAdv25>(3);
        // Stops after the first recorded action, which takes four moves for ToAdv15 and three for
        // ToAdv25. The loop has no other end, so it suits only classes that perform an action
        // somewhere in their step.
        while (m_Done.empty()) {
            step->NextTutoElement(1);
        }
        EXPECT_EQ(m_User->LastAdvWorld(), 1) << c.name;
        EXPECT_EQ(m_User->LastChapter(), 1) << c.name;
        // Only the full road resets the stage and the deck. After ToAdv25 they still hold the 5
        // and 3 set above.
        EXPECT_EQ(m_User->LastAdvStage(), c.full ? 1 : 5) << c.name;
        EXPECT_EQ(NConfigManager::LastDeck(), c.full ? 1 : 3) << c.name;
    }
}

TEST_F(SceneChangeElementsTest, TheFirstAdventureElementMovesOnAfterASecondOfUnscaledTime) {
    NTutoStepGui* step = MakeStep<NTutoEle_ToAdv15>(4);
    // At scale zero scaled time stands still, so a wait measured in it would never run out and the
    // index would stay at 0.
    eng::Time::SetTimeScale(0.0f);
    // The frame counts are durations divided by the frame step. This run ends at about 0.8
    // seconds, short of the one-second wait, and the next at about 1.2, just past it.
    eng::testing::RunFrames(static_cast<int>(0.8f / eng::testing::kDefaultStep));
    EXPECT_EQ(step->TutoElementIndex(), 0);
    eng::testing::RunFrames(static_cast<int>(0.4f / eng::testing::kDefaultStep));
    EXPECT_EQ(step->TutoElementIndex(), 1) << "a stopped game does not hold the lesson";
    eng::testing::RunFrames(static_cast<int>(2.0f / eng::testing::kDefaultStep));
    EXPECT_EQ(step->TutoElementIndex(), 1) << "it moves on once";
    // The time scale is engine-wide, so it is put back to normal before the test ends.
    eng::Time::SetTimeScale(1.0f);
}

TEST_F(SceneChangeElementsTest, TheFirstAdventureElementWaitsForATouchWhenItsVoiceIsStillLoadingAtTheEndOfItsWait) {
    NTutoStepGui* step = MakeStep<NTutoEle_ToAdv15>(4);
    NTutoElementGui* first = step->GetCurrentTutoElement();
    // The voice takes longer to load than the element's one-second wait.
    auto voice = eng::AudioClip::Create("voice", 1.0f, false);
    voice->SetLoadFrames(static_cast<int>(1.6f / eng::testing::kDefaultStep));
    first->m_VoiceList = {voice};
    // Making the step had already begun this element with no voice in its list. Setting it again
    // begins it anew, now with the slow voice.
    step->SetTutoElement(0);
    eng::testing::RunFrames(static_cast<int>(1.2f / eng::testing::kDefaultStep));
    // Checks the premise of the test: 1.2 seconds lies after the one-second wait and before the
    // 1.6 seconds of loading. If the voice were loaded by now, the unchanged index below would
    // prove nothing about loading.
    ASSERT_NE(voice->LoadState(), eng::AudioDataLoadState::Loaded);
    EXPECT_EQ(step->TutoElementIndex(), 0) << "the wait's click fell while the voice loaded";
    // Brings the total to about 2.2 seconds, past the end of loading, to show that the missed
    // click is not made up for later.
    eng::testing::RunFrames(static_cast<int>(1.0f / eng::testing::kDefaultStep));
    ASSERT_EQ(voice->LoadState(), eng::AudioDataLoadState::Loaded);
    EXPECT_EQ(step->TutoElementIndex(), 0) << "it does not move on by itself once loaded";
    first->OnClick_NextTutoElement();
    EXPECT_EQ(step->TutoElementIndex(), 1) << "the player's touch moves it on";
}

TEST_F(SceneChangeElementsTest, WithTheLobbysScreensPresentOrAbsentEveryElementMovesOn) {
    for (bool present : {false, true}) {
        eng::testing::ResetEngine();
        SetUp();
        // Replaces the recorder from SetUp with the content's own hooks, so the actions now reach
        // for real lobby objects and m_Done is not used here.
        NContentHooks::InstallTutorialSceneChanges();
        eng::GuiToggle* folder = nullptr;
        eng::SceneObject* story = nullptr;
        if (present) {
            auto* root = eng::SceneObject::Create("LobbyRoot")->AddComponent<NSceneLobbyRootGui>();
            folder = eng::SceneObject::Create("Folder")->AddComponent<eng::GuiToggle>();
            root->m_TgFolder = eng::Ref<eng::GuiToggle>(folder);
            story = eng::SceneObject::Create("Story");
            // A place away from the origin, so that the pointer's x of 7 below can only come from
            // the story button.
            story->SetPosition(eng::Vector3(7.0f, 8.0f, 0.0f));
            root->m_BtnStoryObj = eng::Ref<eng::SceneObject>(story);
        }
        NTutoStepGui* step = MakeStep<NTutoEle_ToStory>(3);
        step->NextTutoElement(1);
        step->NextTutoElement(1);
        eng::testing::RunFrames(1);
        EXPECT_EQ(step->TutoElementIndex(), 2);
        if (present) {
            EXPECT_TRUE(folder->Value());
            NTutoElementGui* element = step->GetCurrentTutoElement();
            EXPECT_FLOAT_EQ(element->m_BtnNextObj->Position().x, 7.0f) << "the pointer stands on the story button";
        }
        step->NextTutoElement(1);
        // The unary plus turns each captureless lambda into a plain function pointer. Without it
        // the three lambdas have three different types and the braced list cannot be deduced.
        for (auto make : {+[](SceneChangeElementsTest& t) { return t.MakeStep<NTutoEle_ToAdv20>(2); },
                          +[](SceneChangeElementsTest& t) { return t.MakeStep<NTutoEle_ToItemCombine>(3); },
                          +[](SceneChangeElementsTest& t) { return t.MakeStep<NTutoEle_ToLobby20>(1); }}) {
            NTutoStepGui* other = make(*this);
            const int count = static_cast<int>(other->m_TutoElementList.size());
            // Stops on the last element, so the index can be checked before the final move
            // performs that element's leaving action. With the single element of ToLobby20 the
            // loop does not run and the expected index is 0.
            for (int i = 0; i + 1 < count; ++i) {
                other->NextTutoElement(1);
            }
            EXPECT_EQ(other->TutoElementIndex(), count - 1);
            other->NextTutoElement(1);
        }
    }
}

// The adventure roads through the content's hooks and the lobby manager: with an empty last troop only the
// forced road of ToAdv20 opens the map; the others show the deck notice and leave the player in the lobby.
class SceneChangeLobbyTest : public testsupport::ClientTest {};

TEST_F(SceneChangeLobbyTest, OnlyTheForcedAdventureRoadOpensTheMapWithAnEmptyTroop) {
    struct Case {
        const char* name;
        std::function<NTutoStepGui*()> make;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"ToAdv20", [] { return testsupport::MakeElementStep<NTutoEle_ToAdv20>(3); }, true},
        {"ToAdv25", [] { return testsupport::MakeElementStep<NTutoEle_ToAdv25>(3); }, false},
        {"ToAdv30", [] { return testsupport::MakeElementStep<NTutoEle_ToAdv30>(3); }, false},
        {"ToAdv35", [] { return testsupport::MakeElementStep<NTutoEle_ToAdv35>(4); }, false},
    };
    eng::testing::LogCapture quiet;
    MakeScreen<NLobbyManager>();
    // The manager takes its place as the scene's manager in its first frame.
    eng::testing::RunFrames(1);
    NSession* session = NSession::sm_Session();
    ASSERT_TRUE(session);
    eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    NContentHooks::InstallTutorialSceneChanges();
    // With no troops stored, deck 1 has no cards, which is the condition under which an unforced
    // road must refuse.
    NCardTroopInven::TroopDic().Clear();
    NConfigManager::SetLastDeck(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ToAdv20 leaves the adventure stage set, so without this reset the following cases would
        // see its result instead of their own.
        session->SetToSceneStage(NSceneStage::SceneStage_Lobby);
        NTutoStepGui* step = c.make();
        // The adventure road is on each step's last element or before it.
        for (std::size_t i = 0; i < step->m_TutoElementList.size(); ++i) {
            step->NextTutoElement(1);
        }
        EXPECT_EQ(session->ToSceneStage(), c.opens ? NSceneStage::SceneStage_Aventure : NSceneStage::SceneStage_Lobby);
        // Exactly one of two outcomes is accepted: the map opens without a notice, or the notice
        // appears and the stage stays at the lobby.
        EXPECT_EQ(NOkMessageBox::sm_OkMessageBox.Get() != nullptr, !c.opens) << "NeedToSetDeck";
        // The notice is reached through a static, so one left open would satisfy the next case's
        // check even if that case showed none.
        NOkMessageBox::CloseMessageBox();
        eng::World::DestroyImmediate(&step->Owner());
    }
    // The hooks are static and were installed by this test itself, so it empties them again to
    // keep them from reaching later tests.
    NTutoSceneChangeHooks::sm_Perform = nullptr;
    NTutoSceneChangeHooks::sm_PointerTarget = nullptr;
}

}  // namespace
