// Touches on a hero model outside battle: what a tap does in each scene, swallowed taps, the GUI over the
// model, turning it by a drag where the scene allows it, and the camera drag's lock.
#include "client/app/NCameraDragGui.h"
#include "client/gui/NManagerBase.h"
#include "client/battle/NPlayerTouch.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/content/NClientContent.h"
#include "client/data/NConstants.h"
#include "client/gui/NScreenFadeGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NSceneHeroRootGui.h"
#include "client/lobby/NLobbyManager.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiTesting.h"
#include "engine/gui/GuiWidget.h"
#include "engine/input/Gesture.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using S = NSceneStage;
// Must differ from 0, the social state the tap test resets to, so that a started intro can be told
// from no reaction.
constexpr int kIntro = 4;

// Takes the lobby manager's place and only records who was touched, so a test can see that a tap
// was passed on without running the lobby's own reaction.
class TouchLobby : public NLobbyManager {
    ENG_CLASS(TouchLobby, NLobbyManager)
public:
    // Registers this object as the lobby instance, which is how the touch code can reach it, and
    // leaves out the base class's own Awake.
    void Awake() override { sm_Instance = eng::Ref<NLobbyManager>(this); }
    void Start() override {}
    void OnTouch_Player(NPlayer* player) override { m_Touched.push_back(player); }
    std::vector<NPlayer*> m_Touched;
};

}  // namespace

ENG_OPERATIONS(TouchLobby)

namespace {

class PlayerTouchTest : public testsupport::ClientTest {
protected:
    // The order matters: the screen's manager comes first and gets one frame, since the session
    // read right after it is made by that manager.
    void SetUp() override {
        ClientTest::SetUp();
        m_Manager = MakeScreen<NManagerBase>();
        eng::testing::RunFrames(1, 0.0f);
        m_Session = NSession::sm_Session();
        ASSERT_NE(m_Session, nullptr) << "the screen's manager makes the session";
        eng::SceneObject::Create("Constants")->AddComponent<NConstants>()->Social_Intro = kIntro;
        eng::SceneObject* model = eng::SceneObject::Create("Hero");
        m_Unit = model->AddComponent<NPlayer>();
        // The link from the hero to its AI is set by hand, because the tests read the hero's
        // reaction from that AI.
        m_Unit->m_Ai = eng::Ref<NAiBase>(model->AddComponent<NAiBase>());
        auto card = std::make_shared<NCardInstance>(1001);
        // The tap test expects this same value as the selected card once the detail view is
        // requested.
        ASSERT_TRUE(card->SetCardGuid("7007"));
        m_Unit->SetCardInst(card);
        m_Touch = model->AddComponent<NPlayerTouch>();
        m_Drag = eng::SceneObject::Create("View")->AddComponent<NCameraDragGui>();
    }
    // Builds a gesture that picks the model itself. Tests aim elsewhere by changing the picked
    // object or the position of the result.
    eng::Gesture On(const eng::Vector2& delta = eng::Vector2(0.0f)) const {
        eng::Gesture gesture;
        gesture.pickedObject = &m_Touch->Owner();
        gesture.position = {5.0f, 5.0f};
        gesture.deltaPosition = delta;
        return gesture;
    }
    float Yaw() const { return m_Touch->Owner().LocalEulerAngles().y; }

    NManagerBase* m_Manager = nullptr;
    NSession* m_Session = nullptr;
    NPlayer* m_Unit = nullptr;
    NPlayerTouch* m_Touch = nullptr;
    NCameraDragGui* m_Drag = nullptr;
};

TEST_F(PlayerTouchTest, ATapReactsByScene) {
    auto* lobby = eng::SceneObject::Create("Lobby")->AddComponent<TouchLobby>();
    auto* heroes = eng::SceneObject::Create("Heroes")->AddComponent<NHeroManager>();
    auto* root = eng::SceneObject::Create("HeroRoot")->AddComponent<NSceneHeroRootGui>();
    struct Case {
        NSceneStage stage;
        NHeroDetailMode rootMode;
        bool toLobby;
        bool intro;
        bool toDetail;  // the hero is selected and the detail view opens
    };
    // The Hero scene reacts in two ways, by the root's mode: in Detail a tap plays the intro, in
    // Deck it selects the hero and opens the detail view. The Arena row checks that other scenes
    // do nothing.
    const Case cases[] = {
        {S::SceneStage_Lobby, NHeroDetailMode::Deck, true, false, false},
        {S::SceneStage_LobbyVisit, NHeroDetailMode::Deck, true, false, false},
        {S::SceneStage_HeroDetail, NHeroDetailMode::Deck, false, true, false},
        {S::SceneStage_Costume, NHeroDetailMode::Deck, false, true, false},
        {S::SceneStage_Hero, NHeroDetailMode::Detail, false, true, false},
        {S::SceneStage_Hero, NHeroDetailMode::Deck, false, false, true},
        {S::SceneStage_SurvivalDeck, NHeroDetailMode::Deck, false, false, true},
        {S::SceneStage_Arena, NHeroDetailMode::Deck, false, false, false},
    };
    for (const Case& c : cases) {
        // Joins scene and mode into one number, since the two Hero rows would look alike by scene
        // alone.
        SCOPED_TRACE(static_cast<int>(c.stage) * 10 + static_cast<int>(c.rootMode));
        m_Session->SetCurrentStage(c.stage);
        m_Session->SetSelectCardGuid("");
        root->m_HeroDetailMode = c.rootMode;
        lobby->m_Touched.clear();
        m_Unit->m_Ai->AniState_Social(0);
        // The counter runs on across the cases, so only its growth during this tap is compared.
        const int detailsBefore = heroes->DetailRequests();
        // The detail opening changes scene behind a screen fade, which would take the next case's tap.
        if (NScreenFadeGui* fade = NScreenFadeGui::sm_Instance.Get()) {
            // The block is a separate object reached through the fade, so it has to go before the
            // fade does. Both are destroyed at once because the tap follows in the same frame.
            if (eng::SceneObject* block = fade->m_ScrrenBlock.Get()) {
                eng::World::DestroyImmediate(block);
            }
            eng::World::DestroyImmediate(&fade->Owner());
        }
        m_Touch->On_SimpleTap(On());
        EXPECT_EQ(lobby->m_Touched.size(), c.toLobby ? 1u : 0u);
        EXPECT_EQ(m_Unit->m_Ai->AniSocial(), c.intro ? kIntro : 0);
        EXPECT_EQ(heroes->DetailRequests() - detailsBefore, c.toDetail ? 1 : 0);
        EXPECT_EQ(m_Session->SelectCardGuid(), c.toDetail ? "7007" : "");
    }
}

TEST_F(PlayerTouchTest, LockedTapsAreSwallowedAndTapsElsewhereIgnored) {
    m_Session->SetCurrentStage(S::SceneStage_HeroDetail);
    // Each swallowed tap uses up one count, so two taps bring it to 0 and the hero reacts to the
    // next one on it.
    m_Touch->m_LockSimpleTouchCount = 2;
    for (int tap = 0; tap < 2; ++tap) {
        m_Touch->On_SimpleTap(On());
        EXPECT_EQ(m_Unit->m_Ai->AniSocial(), 0) << tap;
    }
    EXPECT_EQ(m_Touch->m_LockSimpleTouchCount, 0);
    eng::Gesture elsewhere = On();
    // The lock is used up by now, so silence here can only come from the tap having picked another
    // object.
    elsewhere.pickedObject = &m_Drag->Owner();
    m_Touch->On_SimpleTap(elsewhere);
    EXPECT_EQ(m_Unit->m_Ai->AniSocial(), 0);
    m_Touch->On_SimpleTap(On());
    EXPECT_EQ(m_Unit->m_Ai->AniSocial(), kIntro) << "the third tap reacts";
}

TEST_F(PlayerTouchTest, AGuiElementOverTheModelTakesTheTapUnlessItsTagPassesThrough) {
    eng::SceneObject* button = eng::SceneObject::Create("Button", m_Manager->UI_Cam());
    button->SetLayer(NClientContent::kUiLayer);
    button->SetTag("Hud");
    auto* widget = button->AddComponent<eng::GuiWidget>();
    widget->SetDimensions(100, 100);
    widget->SetCollider(true);
    eng::testing::RunFrames(1, 0.0f);
    eng::Gesture under = On();
    // Moves the gesture onto the button while the picked object stays the model, which is the
    // conflict under test.
    ASSERT_TRUE(eng::testing::WidgetScreenPoint("UI Root/UI Camera/Button", under.position));
    m_Session->SetCurrentStage(S::SceneStage_HeroDetail);
    m_Touch->On_SimpleTap(under);
    EXPECT_EQ(m_Unit->m_Ai->AniSocial(), 0);
    // The same tap at the same place now gets through, so the tag alone decides.
    m_Touch->m_ThroughGuiTagList = {"Hud"};
    m_Touch->On_SimpleTap(under);
    EXPECT_EQ(m_Unit->m_Ai->AniSocial(), kIntro);
}

TEST_F(PlayerTouchTest, ADragTurnsTheModelOnlyWhereTheSceneAllowsIt) {
    struct Case {
        NSceneStage stage;
        eng::Vector2 delta;
        float yaw;
    };
    // The model turns by half the sideways movement, the other way: 20 gives -10 and -20 gives 10,
    // while the 3 in y adds nothing. A drag of 0.05 is too small to count; half of it would be
    // 0.025, well outside the tolerance.
    const Case cases[] = {
        {S::SceneStage_Hero, {20.0f, 0.0f}, -10.0f},
        {S::SceneStage_Hero, {0.05f, 0.05f}, 0.0f},
        {S::SceneStage_SurvivalDeck, {20.0f, 0.0f}, 0.0f},
        {S::SceneStage_Lobby, {-20.0f, 3.0f}, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stage));
        // Turns would add up from case to case, so each one starts from 0.
        m_Touch->Owner().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        m_Session->SetCurrentStage(c.stage);
        m_Touch->On_Drag(On(c.delta));
        // Angles above 180 are brought to their negative form before comparing: a yaw of 350
        // counts as -10.
        EXPECT_NEAR(Yaw() > 180.0f ? Yaw() - 360.0f : Yaw(), c.yaw, 1e-3f);
    }
}

TEST_F(PlayerTouchTest, TouchingTheModelLocksTheCameraDragAndAnyReleaseFreesIt) {
    m_Session->SetCurrentStage(S::SceneStage_Hero);
    m_Touch->On_TouchDown(On());
    EXPECT_TRUE(m_Drag->Lock());
    eng::Gesture elsewhere = On();
    elsewhere.pickedObject = nullptr;
    m_Touch->On_TouchUp(elsewhere);
    EXPECT_FALSE(m_Drag->Lock()) << "released anywhere";
    // Starting a drag on the model locks as well, and a second finger frees the camera again even
    // though that gesture picks nothing.
    m_Touch->On_DragStart(On());
    EXPECT_TRUE(m_Drag->Lock());
    m_Touch->On_TouchStart2Fingers(elsewhere);
    EXPECT_FALSE(m_Drag->Lock());

    // The camera drag is free at this point, so a lock found after the touch could only come from
    // the touch itself.
    m_Session->SetCurrentStage(S::SceneStage_SurvivalDeck);
    m_Touch->On_TouchDown(On());
    EXPECT_FALSE(m_Drag->Lock()) << "no permission in the survival deck screen";
}

}  // namespace
