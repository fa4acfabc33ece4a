// The tower select scene: gates along the tower in front by its progress, the floor panel asked once for
// the current floor, the tower switch (refused during a turn), the portal effect of the current gate, and
// the dragon tower's opening stage on the panel's enter button.
#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/modes/towers/NAngelTowerInfoDlg.h"
#include "client/modes/towers/NInfiniteSelectDragGui.h"
#include "client/modes/towers/NInfiniteSelectManager.h"
#include "client/modes/towers/NInfiniteTowerSpin.h"
#include "client/modes/towers/NSceneInfiniteSelectRootGui.h"
#include "client/modes/towers/NStartInfiGameDlg.h"
#include "client/modes/towers/NTowerEnterGui.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiWidget.h"
#include "engine/testing/Testing.h"
#include "engine/text/TextFormat.h"
#include "tests/client/modes/ModeServerFixture.h"

namespace {

class TowerSelectSceneTest : public modestest::ModeServerTest {
protected:
    void SetUp() override {
        ModeServerTest::SetUp();
        NTowerData fire;
        fire.m_Attribute = NAttribute::Fire;
        fire.m_AngelStageBegin = 5100;
        fire.m_DragonStageBegin = 5200;
        m_Towers->SetTowerData(fire);
        // Held and fresh: the scene asks for nothing.
        m_Towers->SetDirtyFlag(false);
        m_Towers->m_LastReqInfoTime = NSession::ServerNow();
        m_Towers->SetNextUpdateTime(NSession::ServerNow().AddHours(5));
        NConfigManager::SetLastTower(true);
        ASSERT_TRUE(eng::SceneManager::LoadScene(NInfiniteSelectManager::kScenePath));
        ASSERT_TRUE(eng::testing::RunUntil(
            [] { return NInfiniteSelectManager::sm_Instance && NSceneInfiniteSelectRootGui::sm_Instance; },
            60));
        Settle();
        m_Screen = NSceneInfiniteSelectRootGui::sm_Instance.Get();
        m_Manager = NInfiniteSelectManager::sm_Instance.Get();
    }
    void TearDown() override {
        NConfigManager::SetLastTower(true);
        ModeServerTest::TearDown();
    }
    // Past the floor panel's 0.3 s wait.
    static void Settle() { eng::testing::RunFrames(30); }
    static std::size_t OpenPanels() {
        return eng::World::Get().FindObjectsOfType<NAngelTowerInfoDlg>().size();
    }

    NSceneInfiniteSelectRootGui* m_Screen = nullptr;
    NInfiniteSelectManager* m_Manager = nullptr;
};

TEST_F(TowerSelectSceneTest, GatesFollowTheProgressAndOnePanelOpensForTheCurrentFloor) {
    struct Case {
        int progress;
        int current;  // -1: none
        int panelFloor;
    };
    // Ten floors: all cleared leaves no current gate and the panel on the last floor.
    const Case cases[] = {{0, 0, 0}, {3, 3, 3}, {10, -1, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        m_User->SetStageDepth(NStageDepth::Infinity, c.progress, false);
        m_Screen->UpdateTowerGui();
        Settle();
        const auto& gates = m_Screen->TowerEnterObjList();
        ASSERT_EQ(gates.size(), 10u);
        for (int floor = 0; floor < 10; ++floor) {
            const NTowerEnterGui* gate = gates[static_cast<std::size_t>(floor)].Get();
            ASSERT_NE(gate, nullptr);
            EXPECT_EQ(gate->Floor(), floor);
            EXPECT_EQ(gate->m_CloseGate->Owner().ActiveSelf(), floor > c.progress) << floor;
            // Only the current gate carries the portal effect; a cleared one shows the back plate.
            EXPECT_EQ(gate->m_CurGate->ChildCount() == 1, floor == c.current) << floor;
            if (floor < c.progress) {
                EXPECT_TRUE(gate->m_OpenPotalBack->Owner().ActiveSelf()) << floor;
            }
        }
        ASSERT_NE(m_Screen->m_TowerInfoDlg.Get(), nullptr);
        EXPECT_TRUE(m_Screen->m_TowerInfoDlg->m_IsAngelTower);
        EXPECT_EQ(m_Screen->m_TowerInfoDlg->m_Floor, c.panelFloor);
        EXPECT_EQ(OpenPanels(), 1u);
    }
    // The same floor asked again: no second panel.
    m_Screen->OpenTowerInfo(true, 9);
    Settle();
    EXPECT_EQ(OpenPanels(), 1u);
    // Two asks within the panel's wait: only the latest opens.
    m_Screen->OpenTowerInfo(true, 4);
    eng::testing::RunFrames(5);
    m_Screen->OpenTowerInfo(false, 2);
    Settle();
    EXPECT_EQ(OpenPanels(), 1u);
    ASSERT_NE(m_Screen->m_TowerInfoDlg.Get(), nullptr);
    EXPECT_FALSE(m_Screen->m_TowerInfoDlg->m_IsAngelTower);
    EXPECT_EQ(m_Screen->m_TowerInfoDlg->m_Floor, 2);
}

TEST_F(TowerSelectSceneTest, TheSwitchBringsTheDragonTowerAndIsRefusedDuringTheTurn) {
    m_User->SetStageDepth(NStageDepth::Dragon, 2, false);
    eng::GuiToggle* toggle = m_Screen->m_tgSwitchTower.Get();
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->Value());
    toggle->Set(true);
    EXPECT_FALSE(NConfigManager::LastTower());
    EXPECT_FALSE(m_Towers->IsAngelTower);
    ASSERT_TRUE(m_Manager->m_TowerSpin->SpinProgress());
    ASSERT_EQ(m_Screen->TowerEnterObjList().size(), 10u);
    EXPECT_EQ(m_Screen->TowerEnterObjList()[2]->m_CurGate->ChildCount(), 1);
    // Back to the angel tower while the turn runs: the toggle is put back, the dragon tower stays.
    toggle->Set(false);
    EXPECT_TRUE(toggle->Value());
    EXPECT_FALSE(NConfigManager::LastTower());
    Settle();
    ASSERT_NE(m_Screen->m_TowerInfoDlg.Get(), nullptr);
    EXPECT_FALSE(m_Screen->m_TowerInfoDlg->m_IsAngelTower);
    EXPECT_EQ(m_Screen->m_TowerInfoDlg->m_Floor, 2);
}

TEST_F(TowerSelectSceneTest, ThePortalEffectIsMadeAnewForItsTowerAndAttribute) {
    struct Case {
        bool angel;
        NAttribute attribute;
        bool made;
    };
    const Case cases[] = {
        {true, NAttribute::Fire, true},   {true, NAttribute::Light, true}, {true, NAttribute::None, false},
        {true, NAttribute::Super, false}, {false, NAttribute::None, true},
    };
    eng::Ref<eng::SceneObject> previous;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angel << " " << static_cast<int>(c.attribute));
        eng::SceneObject* effect = m_Manager->CreateOpenPotalEffect(c.angel, c.attribute);
        EXPECT_EQ(effect != nullptr, c.made);
        eng::testing::RunFrames(1);
        EXPECT_FALSE(previous) << "the previous effect is destroyed";
        previous = eng::Ref<eng::SceneObject>(effect);
    }
}

TEST_F(TowerSelectSceneTest, TheDragonTowersEnterWaitsForItsOpeningStage) {
    struct Case {
        bool angel;
        int adventureDepth;
        bool opens;
    };
    NStageData opening;
    opening.m_StageIndex = NConstantsCS::ContentsLock_Tarn::dragonTowerStage;
    testsupport::SetTableRows(m_Data->m_StageDataLoad, m_Data->m_StageDataMap, {opening},
                              &NStageData::m_StageIndex);
    const Case cases[] = {{false, 139, false}, {false, 140, true}, {true, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angel << " at " << c.adventureDepth);
        m_User->SetStageDepth(NStageDepth::Adventure, c.adventureDepth, false);
        m_Screen->OpenTowerInfo(c.angel, 1);
        Settle();
        NAngelTowerInfoDlg* panel = m_Screen->m_TowerInfoDlg.Get();
        ASSERT_NE(panel, nullptr);
        panel->OnClick_EnterTower();
        eng::testing::RunFrames(2);
        EXPECT_EQ(static_cast<bool>(NStartInfiGameDlg::sm_Instance), c.opens);
        EXPECT_EQ(static_cast<bool>(NOkMessageBox::sm_ContentText), !c.opens);
        if (c.opens) {
            EXPECT_EQ(NStartInfiGameDlg::sm_IsAngelTower, c.angel);
            EXPECT_EQ(NStartInfiGameDlg::sm_Floor, 1);
            NStartInfiGameDlg::sm_Instance->OnClick_Close();
        }
        NOkMessageBox::CloseMessageBox();
        Settle();
        m_Screen->CloseTowerInfo();
        m_Screen->m_TowerInfoFloor = -1;
    }
}

}  // namespace

namespace {

TEST_F(TowerSelectSceneTest, TheTurntableMakesBothModelsAndTheDragonFallsBackToTheAngelModel) {
    NObjectTemplate::Register("Resources/Model/Tower/angel_fire", "",
                              [](eng::SceneObject& r) { r.SetName("AngelFire"); });
    NObjectTemplate::Register("Resources/Model/Tower/dragon_fire", "",
                              [](eng::SceneObject& r) { r.SetName("DragonFire"); });
    NObjectTemplate::Register("Resources/Model/Tower/angel_water", "",
                              [](eng::SceneObject& r) { r.SetName("AngelWater"); });
    NInfiniteTowerSpin* spin = m_Manager->m_TowerSpin.Get();
    ASSERT_NE(spin, nullptr);
    spin->m_TowerPathList = {"Resources/Model/Tower/angel_fire", "Resources/Model/Tower/angel_water"};
    spin->m_DragonPathList = {"Resources/Model/Tower/dragon_fire"};
    struct Case {
        int attribute;
        const char* angel;
        const char* dragon;
    };
    const Case cases[] = {{0, "AngelFire", "DragonFire"}, {1, "AngelWater", "AngelWater"}, {5, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        spin->CreateTower(c.attribute);
        eng::testing::RunFrames(1);
        const auto name = [](const eng::Ref<eng::SceneObject>& model) {
            return model ? model->Name() : std::string();
        };
        EXPECT_EQ(name(spin->m_TowerInst), c.angel);
        EXPECT_EQ(name(spin->m_DragonInst), c.dragon);
        // Beside the ten floor anchors, one model under each parent: the last call's.
        EXPECT_EQ(spin->m_TowerObj->ChildCount(), 10 + (c.angel[0] ? 1 : 0));
        EXPECT_EQ(spin->m_DragonObj->ChildCount(), 10 + (c.dragon[0] ? 1 : 0));
    }
}

}  // namespace

#include "client/app/NMainCamera.h"
#include "engine/scene3d/Camera.h"

namespace {

// The camera rests at the current floor of the tower in front: eye and look-at from the floor's anchor, the
// heights held within the scene's limits, set at once when no move is asked.
// The screen holds the drag area that moves the camera up and down the tower: a widget that takes touches
// beneath every other widget of the screen, on the screen (the drag area was in no scene, so the camera could
// not be dragged).
TEST_F(TowerSelectSceneTest, TheScreenHoldsTheDragAreaBeneathItsWidgets) {
    const auto areas = eng::World::Get().FindObjectsOfType<NInfiniteSelectDragGui>();
    ASSERT_EQ(areas.size(), 1u);
    eng::SceneObject& area = areas[0]->Owner();
    EXPECT_EQ(area.Parent(), &m_Screen->Owner());
    const auto* widget = area.GetComponent<eng::GuiWidget>();
    ASSERT_TRUE(widget);
    EXPECT_TRUE(widget->HasCollider());
    for (const auto* other : m_Screen->Owner().GetComponentsInChildren<eng::GuiWidget>(true)) {
        if (other != widget) {
            EXPECT_LT(widget->Depth(), other->Depth()) << other->Owner().Name();
        }
    }
}

TEST_F(TowerSelectSceneTest, TheCameraStandsAtTheCurrentFloorWithinItsHeights) {
    eng::SceneObject* object = eng::SceneObject::Create("MainCamera");
    object->AddComponent<eng::Camera>();
    auto* camera = object->AddComponent<NMainCamera>();
    eng::testing::RunFrames(1);
    m_Manager->m_MainCamera = eng::Ref<NMainCamera>(camera);
    m_Manager->m_currentFloor = false;
    m_Manager->m_CamOffset = {0.0f, 2.0f, -30.0f};
    m_Manager->m_CamTargetOffset = {0.0f, 1.0f, 0.0f};
    m_Manager->m_CamHeightMinMax = {0.0f, 40.0f};
    struct Case {
        int progress;
        float eyeY;
        float targetY;
    };
    // Floor anchors stand 6 apart: floor 3 at 18, floor 9 at 54 (held at 40); progress past the top at 9.
    const Case cases[] = {{3, 20.0f, 19.0f}, {9, 40.0f, 40.0f}, {12, 40.0f, 40.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        m_User->SetStageDepth(NStageDepth::Infinity, c.progress, false);
        m_Manager->MoveHeightCamera(false);
        const eng::Vector3 anchor = m_Manager->m_AngelTowerFloorList[std::min(c.progress, 9)]->Position();
        EXPECT_FLOAT_EQ(camera->CamPos().y, c.eyeY);
        EXPECT_FLOAT_EQ(camera->CamTarPos().y, c.targetY);
        EXPECT_FLOAT_EQ(camera->CamPos().z, anchor.z - 30.0f);
    }
}

}  // namespace

namespace {

// The start dialog shows the troop's formation group (3-2 for none) and hides the widgets of empty slots.
TEST_F(TowerSelectSceneTest, TheStartDialogShowsTheFormationsGroup) {
    NStartInfiGameDlg::sm_IsAngelTower = true;
    NStartInfiGameDlg::sm_Floor = 0;
    eng::SceneObject* object = m_Manager->PushDialog(NObjectTemplate::Find(NStartInfiGameDlg::kPath));
    ASSERT_NE(object, nullptr);
    eng::testing::RunFrames(2);
    NStartInfiGameDlg* dialog = object->GetComponent<NStartInfiGameDlg>();
    ASSERT_NE(dialog, nullptr);
    struct Case {
        NFormationType formation;
        int group;
    };
    const Case cases[] = {{NFormationType::FormationType_None, 0},
                          {NFormationType::FormationType_32, 0},
                          {NFormationType::FormationType_14, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.formation));
        dialog->m_SelectTroopCamp = c.formation;
        dialog->UpdateChangeTroopNo();
        ASSERT_EQ(dialog->m_CampDecks.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(dialog->m_CampDecks[static_cast<std::size_t>(i)]->ActiveSelf(), i == c.group) << i;
        }
        ASSERT_EQ(dialog->m_CardInfos.size(), 5u);
        EXPECT_EQ(dialog->m_CardInfos[0]->Owner().Parent(),
                  dialog->m_CampDecks[static_cast<std::size_t>(c.group)].Get());
    }
}

}  // namespace

namespace {

// The sample scene brings its own camera and the towers' models of the pattern's attribute.
TEST_F(TowerSelectSceneTest, TheSceneHasItsCameraAndThePatternsTowerModels) {
    ASSERT_TRUE(m_Manager->m_MainCamera);
    EXPECT_EQ(m_Manager->m_MainCamera->Owner().Tag(), "MainCamera");
    NInfiniteTowerSpin* spin = m_Manager->m_TowerSpin.Get();
    ASSERT_NE(spin, nullptr);
    ASSERT_TRUE(spin->m_TowerInst);
    ASSERT_TRUE(spin->m_DragonInst);
    EXPECT_EQ(spin->m_TowerInst->Name(), "AngelTower_Fire");
    EXPECT_EQ(spin->m_DragonInst->Name(), "DragonTower_Fire");
    EXPECT_EQ(spin->m_TowerFogList.size(), 6u);
}

}  // namespace

// The dragon tower's two texts name the tower's element in its colour, and the rest of the sentence keeps
// the label's own: the pack's sentences close the colour the element's name opens.
TEST_F(TowerSelectSceneTest, TheDragonTowersTextsColourTheElementAlone) {
    const eng::Color base{1.0f, 1.0f, 1.0f, 1.0f};
    const std::string element = NSceneInfiniteSelectRootGui::AttributeName(NAttribute::Fire);
    const std::string texts[] = {
        NSceneInfiniteSelectRootGui::AttrJoinText(NAttribute::Fire),
        eng::TextFormat::Format(NUtil::Localize("Infinity_Different_Attr"), element),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::vector<eng::GuiLabel::Run> runs = eng::GuiLabel::ParseMarkup(text, base);
        ASSERT_EQ(runs.size(), 3u);
        EXPECT_EQ(runs[1].text, NUtil::Localize("Label_Attribute_Fire"));
        EXPECT_EQ(runs[1].color, NCardData::GetAttributeColor(NAttribute::Fire, 1.0f));
        EXPECT_EQ(runs[0].color, base);
        EXPECT_EQ(runs[2].color, base);
        EXPECT_NE(runs[2].text.find("Dragon Tower"), std::string::npos);
    }
}
