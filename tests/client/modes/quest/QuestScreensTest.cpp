// The quest scene: markers bound to the page's quests when the page arrives, the dialogs a marker opens,
// and the map's drag within its bounds and its pinch.
#include "client/app/NCameraSystem.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/content/NClientContent.h"
#include "client/modes/quest/NQuestConditionDlg.h"
#include "client/modes/quest/NQuestDoneNeedGui.h"
#include "client/modes/quest/NQuestInfoGui.h"
#include "client/modes/quest/NQuestManager.h"
#include "client/modes/quest/NQuestNameGui.h"
#include "client/modes/quest/NQuestStartDlg.h"
#include "client/modes/quest/NQuestWorldFrame.h"
#include "client/modes/quest/NQuestWorldMap.h"
#include "client/modes/quest/NSceneQuestRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTesting.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiWidget.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "engine/testing/Testing.h"
#include "tests/client/modes/quest/QuestFixture.h"

namespace {

using eng::Vector2;
using eng::Vector3;
using questtest::Quest;
using questtest::QuestStage;

// Checks the quest scene and its map camera against a test server, with small templates built in
// code. The first fixture registers them under the paths below and hands them to a quest manager,
// which draws a map, asks for its page and opens a dialog for a quest. RunQueue lets the page's
// answer arrive, so checks placed before it see the state drawn from the table alone. The second
// fixture needs none of these templates and feeds touches and pinches to a world frame that moves
// the camera.
constexpr const char* kMapPath = "Resources/Test/QuestMap1";
constexpr const char* kNamePath = "Resources/Test/QuestName";
constexpr const char* kStartPath = "Resources/Test/QuestStartDlg";
constexpr const char* kConditionPath = "Resources/Test/QuestConditionDlg";
constexpr const char* kNeedQuestPath = "Resources/Test/QuestDoneNeed";
constexpr const char* kNeedCardPath = "Resources/Test/QuestCardNeed";

class QuestScreensTest : public questtest::QuestServerTest {
public:
    void SetUp() override {
        QuestServerTest::SetUp();
        // Page 1's map: markers of quests 1 and 2, each with an open and a closed look.
        NObjectTemplate::Register(kMapPath, "", [](eng::SceneObject& root) {
            auto* map = root.AddComponent<NQuestWorldMap>();
            for (int index : {1, 2}) {
                eng::SceneObject* object = eng::SceneObject::Create("Marker" + std::to_string(index), &root);
                auto* marker = object->AddComponent<NQuestInfoGui>();
                marker->m_QuestDataIndex = index;
                marker->m_OpenObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Open", object));
                marker->m_CloseObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Close", object));
                // The list's order is the key for finding a marker: Marker(2) reads element 1, so
                // markers have to be added in quest order.
                map->m_QuestInfoList.emplace_back(marker);
            }
        });
        NObjectTemplate::Register(kNamePath, "UI", [](eng::SceneObject& root) {
            auto* name = root.AddComponent<NQuestNameGui>();
            // The quest's subject is written into this label, which the first test reads back as
            // Quest_2.
            name->m_QuestName = eng::Ref<eng::GuiLabel>(
                eng::SceneObject::Create("Name", &root)->AddComponent<eng::GuiLabel>());
        });
        NObjectTemplate::Register(kStartPath, "UI", [](eng::SceneObject& root) {
            auto* start = root.AddComponent<NQuestStartDlg>();
            start->m_StageRewardFrame = eng::Ref<NStageRewadFrame>(
                eng::SceneObject::Create("Rewards", &root)->AddComponent<NStageRewadFrame>());
        });
        NObjectTemplate::Register(kConditionPath, "UI", [](eng::SceneObject& root) {
            auto* dialog = root.AddComponent<NQuestConditionDlg>();
            dialog->m_GridQuest = eng::Ref<eng::GuiGrid>(
                eng::SceneObject::Create("GridQuest", &root)->AddComponent<eng::GuiGrid>());
            dialog->m_GridCard = eng::Ref<eng::GuiGrid>(
                eng::SceneObject::Create("GridCard", &root)->AddComponent<eng::GuiGrid>());
            // Both needs' templates are registered further down, so this builder must not run
            // before SetUp has finished. Looking them up inside the builder keeps the order of the
            // Register calls free.
            dialog->m_QuestDoneNeedPrefab = NObjectTemplate::Find(kNeedQuestPath);
            dialog->m_QuestCardNeedPrefab = NObjectTemplate::Find(kNeedCardPath);
        });
        NObjectTemplate::Register(kNeedQuestPath, "UI",
                                  [](eng::SceneObject& root) { root.AddComponent<NQuestDoneNeedGui>(); });
        NObjectTemplate::Register(kNeedCardPath, "UI", [](eng::SceneObject& root) {
            auto* card = root.AddComponent<NUpdateCardInstInfo>();
            card->SpIcon = eng::Ref<eng::GuiSprite>(
                eng::SceneObject::Create("SpIcon", &root)->AddComponent<eng::GuiSprite>());
        });
        m_Manager = eng::SceneObject::Create("QuestManager")->AddComponent<NQuestManager>();
        m_Manager->m_SessionPath = NClientContent::kSessionPath;
        // One path only: page 1 is the single page these tests have a map for.
        m_Manager->m_WorldPathList = {kMapPath};
        // The three lookups come after the Register calls, since they are made once, here, and the
        // manager keeps what they return.
        m_Manager->m_QuestNamePrefab = NObjectTemplate::Find(kNamePath);
        m_Manager->m_QuestStartDlgPrefab = NObjectTemplate::Find(kStartPath);
        m_Manager->m_QuestConditionDlgPrefab = NObjectTemplate::Find(kConditionPath);
    }
    // Takes the quest's number, counted from 1. Without a drawn map it returns null, which the
    // tests assert against; with one, a number other than 1 or 2 makes at() throw.
    NQuestInfoGui* Marker(int index) const {
        NQuestWorldMap* map = m_Manager->QuestWorldMap();
        return map ? map->m_QuestInfoList.at(static_cast<std::size_t>(index - 1)).Get() : nullptr;
    }

    NQuestManager* m_Manager = nullptr;
};

// Markers drawn before their page arrived made quests of their own from the table; the page's answer binds
// them to the page's quests, so a quest the server has done shows done.
TEST_F(QuestScreensTest, ThePagesAnswerBindsTheMarkersToThePagesQuests) {
    // Quest 2 needs quest 1, so the look of its marker tells whether quest 1 is known to be done.
    SetQuests({Quest(1, 1), Quest(2, 1, {1})});
    // The answer names quest 1 alone. Quest 2 still joins the page, taken from the table and not
    // done.
    m_Server->SetReply("QuestPage",
                       R"({"ret_code":0,"quest_info_list":[{"quest_index":1,"quest_done":true}]})");
    // Asking for page 0 selects page 1, and its map is drawn at once, before the request has been
    // answered.
    m_Manager->InitQuest(0);
    EXPECT_EQ(m_Manager->SelectedQuestPage(), 1);
    ASSERT_NE(Marker(1), nullptr);
    ASSERT_NE(Marker(1)->QuestInst(), nullptr);
    EXPECT_FALSE(Marker(1)->QuestInst()->QuestDone());
    EXPECT_FALSE(Marker(2)->m_OpenObj->ActiveSelf()) << "quest 1 is not known done yet";
    // Remembered so that the checks after the answer and after the refresh can tell a reused label
    // from a rebuilt one.
    NQuestNameGui* label = Marker(2)->m_QuestNameGui.Get();
    ASSERT_NE(label, nullptr);

    ASSERT_TRUE(RunQueue());
    ASSERT_TRUE(m_Quests->ExistQuestPage(1));
    // This compares pointers, not contents: the marker must hold the store's own instance, or
    // later changes to the quest would not reach it. An equal copy would fail.
    EXPECT_EQ(Marker(1)->QuestInst(), m_Quests->FindQuestInst(1, 1));
    EXPECT_TRUE(Marker(1)->QuestInst()->QuestDone());
    EXPECT_EQ(Marker(2)->QuestInst(), m_Quests->FindQuestInst(1, 2));
    // Quest 1 was the one need of quest 2, so its done mark turns this marker from closed to open.
    EXPECT_TRUE(Marker(2)->m_OpenObj->ActiveSelf());
    EXPECT_FALSE(Marker(2)->m_CloseObj->ActiveSelf());
    // Refreshes reuse the marker's one name label.
    m_Manager->UpdateQuestState();
    EXPECT_EQ(Marker(2)->m_QuestNameGui.Get(), label);
    // Two markers make two labels. A refresh that left an extra label behind would show in this
    // count even if the marker still pointed at the right one.
    EXPECT_EQ(eng::World::Get().FindObjectsOfType<NQuestNameGui>().size(), 2u);
    EXPECT_EQ(label->m_AttachObj.Get(), &Marker(2)->Owner());
    EXPECT_EQ(label->m_QuestName->Text(), "Quest_2");

    // Selecting the shown page again asks nothing more.
    m_Manager->InitQuest(1);
    // The queue runs first so that a repeated request would already have been posted when the
    // count is read.
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("QuestPage"), 1u);
}

// The scene's start switches the first page toggle on, which asks for page 1 and draws its map; leaving
// returns to the stage below the quest scene.
TEST_F(QuestScreensTest, TheScenesStartOpensPageOneAndTheBackButtonLeavesIt) {
    SetQuests({Quest(1, 1), Quest(2, 1, {1})});
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Lobby);
    // The lobby goes on the stage stack so that the back button has a stage to return to.
    m_Session->PushSceneStage(NSceneStage::SceneStage_Lobby);
    auto* root = eng::SceneObject::Create("QuestRoot")->AddComponent<NSceneQuestRootGui>();
    auto* toggle = eng::SceneObject::Create("Page1", &root->Owner())->AddComponent<eng::GuiToggle>();
    toggle->onChange.emplace_back([root] { root->OnToggleChange_QuestPage(1); });
    // The toggle is wired and listed before the first frame runs, because the scene's start acts
    // on the first entry of this list.
    root->m_QuestToggleList.emplace_back(toggle);
    eng::testing::RunFrames(2);
    EXPECT_EQ(m_Session->CurrentStage(), NSceneStage::SceneStage_Quest);
    EXPECT_TRUE(toggle->Value());
    EXPECT_EQ(m_Manager->SelectedQuestPage(), 1);
    ASSERT_NE(m_Manager->QuestWorldMap(), nullptr);
    ASSERT_TRUE(RunQueue());
    EXPECT_TRUE(m_Quests->ExistQuestPage(1));
    // Switching the toggle on and drawing the page lead to one request between them, not one each.
    EXPECT_EQ(m_Server->PostCount("QuestPage"), 1u);
    root->OnClick_PreStage();
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Lobby);
}

TEST_F(QuestScreensTest, AMarkerOpensTheStartDialogWhenOpenAndTheConditionDialogOtherwise) {
    struct Case {
        const char* name;
        bool need1Done;
        NTroopsNo family40Troop;
        bool selfDone;
        bool start;
        bool heroRed;
    };
    // In the troop 4 case quest 1 is done but the hero stands where it does not count, so the
    // condition dialog opens with a red hero. In the last case neither need is met, yet the
    // quest's own done mark is enough for the start dialog.
    const Case cases[] = {
        {"needs met", true, NTroopsNo::TroopsNo_2, false, true, false},
        {"family only in troop 4", true, NTroopsNo::TroopsNo_4, false, false, true},
        {"needed quest not done", false, NTroopsNo::TroopsNo_1, false, false, false},
        {"done whatever its needs", false, NTroopsNo::TroopsNo_4, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetQuests({Quest(1, 1), Quest(2, 1, {1}, {40})});
        PlaceFamily40In(c.family40Troop);
        // Both quests get a record, so their done marks come from the case and nothing is left to
        // the table's default.
        const std::vector<NetQuestInfo> records{Record(1, c.need1Done), Record(2, c.selfDone)};
        m_Quests->SetQuestPage(1, &records);
        m_Manager->OpenQuestStartDlg(m_Quests->FindQuestInst(1, 2));
        NQuestStartDlg* start = NQuestStartDlg::sm_Instance.Get();
        auto conditions = eng::World::Get().FindObjectsOfType<NQuestConditionDlg>();
        EXPECT_EQ(start != nullptr, c.start);
        // Exactly one of the two dialogs may open, so the count of condition dialogs is fixed by
        // the case's start value.
        ASSERT_EQ(conditions.size(), c.start ? 0u : 1u);
        if (!c.start) {
            NQuestConditionDlg* condition = conditions.front();
            // A need is listed whether it is met or not: with the hero in troop 4, quest 1 is done
            // and still has its row.
            ASSERT_EQ(condition->m_GridQuest->Owner().ChildCount(), 1);
            auto* need = condition->m_GridQuest->Owner().GetChild(0)->GetComponent<NQuestDoneNeedGui>();
            EXPECT_EQ(need->m_QuestDone, c.need1Done);
            ASSERT_EQ(condition->m_GridCard->Owner().ChildCount(), 1);
            auto* card = condition->m_GridCard->Owner().GetChild(0)->GetComponent<NUpdateCardInstInfo>();
            ASSERT_NE(card->Card_Data(), nullptr);
            // The quest names family 40 and the row shows a hero, so the family is resolved to its
            // first hero, which has the same number.
            EXPECT_EQ(card->Card_Data()->m_CardIndex, 40);
            // Red stands for a family missing from troops 1 to 3. With the hero in troop 1 the
            // icon is not red, although the dialog opened because of quest 1.
            EXPECT_EQ(card->SpIcon->GetColor() == eng::Color::Red(), c.heroRed);
            // Destroyed at once, not at the end of a frame, so that the next case counts only the
            // dialogs it opened itself.
            eng::World::DestroyImmediate(&condition->Owner());
        } else {
            // The start dialog lists what the quest's stage gives.
            const auto& shown = start->m_StageRewardFrame->m_StageData;
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->m_StageIndex, QuestStage(2));
            eng::World::DestroyImmediate(&start->Owner());
        }
        m_Quests->Clear();
    }
}

// The map's drag pans the camera and its look-at point by -0.03 a pixel, each held within the bounds on x
// and z (a bound of 0 is none); a drag that starts over the GUI does not pan; pinches zoom by equal
// amounts either way.
class QuestWorldFrameTest : public questtest::QuestServerTest {
public:
    // A fixed frame time, so the camera and the gestures advance by the same amount on every run.
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override {
        QuestServerTest::SetUp();
        eng::SceneObject* camera = eng::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        // The aspect is set by hand so that the view does not depend on the size of the window the
        // tests run in.
        eng::SceneObject::Create("Lens", camera)->AddComponent<eng::Camera>()->SetAspect(16.0f / 9.0f);
        m_Camera = camera->AddComponent<NCameraSystem>();
        eng::SceneObject* view = eng::SceneObject::Create("QuestFrame");
        m_Frame = view->AddComponent<NQuestWorldFrame>();
        // Each gesture is given the quest frame as its picked object, wherever it starts. Whether
        // the GUI lies under the touch is then left for the frame itself to decide, which is what
        // the drag cases check.
        eng::GestureRecognizer::SetPicker([view](const Vector2&) { return view; });
        m_Button = eng::SceneObject::Create("Button", NManagerBase::sm_BaseInstance->UI_Cam());
        m_Button->SetLayer(NClientContent::kUiLayer);
        auto* widget = m_Button->AddComponent<eng::GuiWidget>();
        widget->SetDimensions(100, 100);
        widget->SetCollider(true);
        // One frame has to pass before the button's screen point is asked for and before any drag
        // starts.
        eng::testing::RunFrames(1, kStep);
        ASSERT_TRUE(eng::testing::WidgetScreenPoint("UI Root/UI Camera/Button", m_OnGui));
        // The button is 100 units wide and this point lies 300 to its right; the raycast below
        // confirms that nothing of the GUI is there.
        m_OffGui = m_OnGui + Vector2(300.0f, 0.0f);
        ASSERT_FALSE(eng::GuiCamera::Raycast(m_OffGui));
    }
    void TearDown() override {
        // The picker holds a bare pointer to the frame's object and is set on the class, not on
        // this fixture, so it is cleared before the base tears the scene down.
        eng::GestureRecognizer::SetPicker(nullptr);
        QuestServerTest::TearDown();
    }
    // Plays a whole touch: one frame for the press, one for each move and two after the release.
    // The moves are spread over frames because a jump in one frame would not look like a drag in
    // progress.
    static void Drag(const Vector2& from, const Vector2& offset, int steps = 10) {
        eng::Input::TouchBegan(0, from);
        eng::testing::RunFrames(1, kStep);
        for (int i = 1; i <= steps; ++i) {
            // The cast avoids integer division, which would give 0 for each step but the last.
            // With an offset of -100 and ten steps, step 3 stands at -30; the last step already
            // reaches the end, so the release adds no movement.
            eng::Input::TouchMoved(0, from + offset * (static_cast<float>(i) / steps));
            eng::testing::RunFrames(1, kStep);
        }
        eng::Input::TouchEnded(0, from + offset);
        eng::testing::RunFrames(2, kStep);
    }

    NCameraSystem* m_Camera = nullptr;
    NQuestWorldFrame* m_Frame = nullptr;
    eng::SceneObject* m_Button = nullptr;
    Vector2 m_OnGui{0.0f};
    Vector2 m_OffGui{0.0f};
};

TEST_F(QuestWorldFrameTest, ADragPansWithinTheBoundsOnXAndZ) {
    struct Case {
        const char* name;
        Vector3 min;
        Vector3 max;
        Vector3 pos;
        bool startOnGui;
        const char* throughTag;
        Vector3 expectPos;
        Vector3 expectTar;
    };
    // A drag of (-100, -100) screen units moves by (+3, 0, +3) before the bounds.
    // clang-format off
    const Case cases[] = {
        {"free", {0, 0, 0}, {0, 0, 0}, {0, 10, 0}, false, nullptr, {3, 10, 3}, {3, 0, 8}},
        {"upper bounds hold each point", {0, 0, 0}, {2, 0, 7}, {0, 10, 0}, false, nullptr, {2, 10, 3}, {2, 0, 7}},
        {"x lower bound of 0 is none", {0, 0, -20}, {0, 0, 0}, {-9, 10, 0}, false, nullptr, {-6, 10, 3}, {-6, 0, 8}},
        {"started over the GUI", {0, 0, 0}, {0, 0, 0}, {0, 10, 0}, true, nullptr, {0, 10, 0}, {0, 0, 5}},
        {"over a pass-through element", {0, 0, 0}, {0, 0, 0}, {0, 10, 0}, true, "Through", {3, 10, 3}, {3, 0, 8}},
    };
    // clang-format on
    m_Button->SetTag("Through");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Frame->m_CamMoveMin = c.min;
        m_Frame->m_CamMoveMax = c.max;
        // The button carries its tag in all cases; only this list changes, so it alone decides
        // whether a drag started on the button pans.
        m_Frame->m_ThroughGuiTagList.clear();
        if (c.throughTag) {
            m_Frame->m_ThroughGuiTagList.emplace_back(c.throughTag);
        }
        m_Camera->SetCamPos(c.pos);
        // The look-at point starts 10 below and 5 ahead, at (0, 0, 5) for a camera at (0, 10, 0).
        // Moving by 3 gives (3, 10, 3) and (3, 0, 8). With upper bounds of 2 and 7 both x values
        // stop at 2, while on z only the look-at point is cut, from 8 to 7.
        m_Camera->SetCamTarPos(c.pos + Vector3(0, -10, 5));
        m_Camera->SetCameraNone();
        Drag(c.startOnGui ? m_OnGui : m_OffGui, Vector2(-100.0f, -100.0f));
        // The pan is summed over several frames in floats, so the result is compared within a
        // small tolerance.
        EXPECT_NEAR(m_Camera->CamPos().x, c.expectPos.x, 1e-3f);
        EXPECT_NEAR(m_Camera->CamPos().y, c.expectPos.y, 1e-3f);
        EXPECT_NEAR(m_Camera->CamPos().z, c.expectPos.z, 1e-3f);
        EXPECT_NEAR(m_Camera->CamTarPos().x, c.expectTar.x, 1e-3f);
        EXPECT_NEAR(m_Camera->CamTarPos().z, c.expectTar.z, 1e-3f);
    }
}

TEST_F(QuestWorldFrameTest, PinchesOfOneSizeZoomByEqualAmountsEitherWay) {
    m_Camera->SetCameraIdle(false);
    eng::Gesture pinch;
    pinch.deltaPinch = 12.0f;
    eng::testing::RunFrames(1, kStep);
    m_Frame->On_PinchIn(pinch);
    const float in = m_Camera->m_AddZoomDist;
    m_Frame->On_PinchOut(pinch);
    // The second pinch replaces the zoom amount of the first. If the two were added up, equal
    // pinches would leave 0 here and not the negative of the first.
    const float out = m_Camera->m_AddZoomDist;
    EXPECT_GT(in, 0.0f);
    EXPECT_FLOAT_EQ(out, -in);
}

}  // namespace
