// The hero book detail scene's preview hero: built from the selected row at the highest level and
// transcendence, its steps within their bounds, and the scene's way back.
#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/NCardManager.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/books/NBookCharDetailManager.h"
#include "client/items/books/NModelPreview.h"
#include "client/items/books/NSceneBooksDetailRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/testing/Testing.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace bookdetail {

// Fixture for the preview hero: a manager, the session that carries the selection, and a card
// table of three rows. Row 11 has grade 3, rows 12 and 13 have grade 4, and only row 13 has a
// potential skill. The expectations in the tests below rest on these numbers.
class BookDetailTest : public testsupport::ClientTest {
protected:
    // Some tests call TearDown and SetUp again inside their loops, so every member has to be
    // assigned here and not just once at construction.
    void SetUp() override {
        ClientTest::SetUp();
        m_Manager = MakeScreen<NBookCharDetailManager>();
        m_Session = NSession::sm_Session();
        m_Data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
        std::vector<NCardData> rows(3);
        const int grades[] = {3, 4, 4};
        const int potential[] = {0, 0, 700};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].m_CardIndex = 11 + static_cast<int>(i);
            rows[i].m_InitGrade = grades[i];
            rows[i].m_PotentialSkillDataId = potential[i];
            rows[i].m_CardGroup = 1;
        }
        // 11 promotes to 12; 13 stands alone.
        rows[0].m_PromoteIdx = 12;
        // The link is written on both rows, because promotion is read from one side and demotion
        // from the other. Row 13 keeps both links at their defaults.
        rows[1].m_DemoteIdx = 11;
        // The rows are moved into the table, so the grade links have to be complete before this
        // call and `rows` must not be used after it.
        heroes::SetCardRows(*m_Data, std::move(rows));
    }

    NBookCharDetailManager* m_Manager = nullptr;
    NSession* m_Session = nullptr;
    NDataManager* m_Data = nullptr;
};

TEST_F(BookDetailTest, ThePreviewHeroIsBuiltFromTheRowAtItsHighest) {
    struct Case {
        int row;
        bool potential;
    };
    const Case cases[] = {{11, false}, {12, false}, {13, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // StartSceneDetail takes its row from the session, so the selection has to be set first.
        // The same manager serves all three cases, and each call must replace the hero of the one
        // before.
        m_Session->m_SelectCardDataIndex = c.row;
        m_Manager->StartSceneDetail();
        const auto& hero = m_Manager->m_CardInstance;
        ASSERT_TRUE(hero);
        EXPECT_EQ(hero->Level(), 40);
        EXPECT_EQ(hero->BaseInfo().card_transcendence, 5);
        EXPECT_TRUE(NCardManager::IsBattleSeq(hero->BaseInfo().card_seq)) << "never a real hero's number";
        // Only row 13 has a non-zero m_PotentialSkillDataId (700), so only its preview may carry
        // potential points; rows 11 and 12 must stay at zero.
        EXPECT_EQ(hero->BaseInfo().potential_point > 0, c.potential);
    }
}

TEST_F(BookDetailTest, TheCameraFitsTheModelOnceThePresentationHasStopped) {
    eng::SceneObject* unitObject = eng::SceneObject::Create("DetailPlayer");
    unitObject->AddComponent<NAbilityBase>();
    NPlayer* unit = unitObject->AddComponent<NPlayer>();
    // An empty template registered under this path gives BuildPlayer a model to instantiate
    // without any asset. The check on ModelObjList below confirms that the unit really has a
    // model, which the camera fit needs.
    NObjectTemplate::Register("Resources/Test/BookPreviewModel.prefab", "", [](eng::SceneObject&) {});
    unit->BuildPlayer(std::make_shared<NCardInstance>(11), false,
                      std::make_shared<const NObjectTemplate>(
                          *NObjectTemplate::Find("Resources/Test/BookPreviewModel.prefab")),
                      false);
    ASSERT_FALSE(unit->ModelObjList().empty());
    auto* camera = eng::SceneObject::Create("MainCamera")->AddComponent<NMainCamera>();
    auto* presentation = eng::SceneObject::Create("Present")->AddComponent<eng::CutScene>();
    // The length of 10 keeps the presentation running through the first three frames, so that Stop
    // alone ends it.
    presentation->SetDuration(10.0f);
    presentation->Play();
    // The manager is wired by hand here instead of through StartSceneDetail, so the test controls
    // exactly which unit, camera and presentation it works with.
    m_Manager->m_Player = eng::Ref<NPlayer>(unit);
    m_Manager->m_MainCamera = eng::Ref<NMainCamera>(camera);
    m_Manager->m_PresentCutScene = eng::Ref<eng::CutScene>(presentation);
    m_Manager->m_CamTarOffset = {0.0f, 0.5f, 0.0f};

    // A tap on the model starts the fit through the manager's operation, as the battle room's touch does.
    m_Manager->Owner().SendMessage("StartChestLook");
    eng::testing::RunFrames(3);
    EXPECT_TRUE(camera->ChaseList().empty()) << "no fit while the presentation plays";
    // StartChestLook is not sent again after this. The fit that appears within the next two frames
    // is the earlier request, which waited for the presentation to end.
    presentation->Stop();
    eng::testing::RunFrames(2);
    ASSERT_EQ(camera->ChaseList().size(), 1u);
    EXPECT_EQ(camera->ChaseList()[0].Get(), unitObject);
    // The camera looks at the hit position raised by the manager's offset. Without the offset the
    // height would be 0.5 too low, which the comparison of y would catch.
    const eng::Vector3 lookAt = unit->GetHitPosition() + m_Manager->m_CamTarOffset;
    EXPECT_FLOAT_EQ(camera->CamTarMoveDestPos().y, lookAt.y);

    // The zoom target slides from the view point plus the offset (in) to the hit point (out).
    const eng::Vector3 offset{0.0f, 0.5f, 0.0f};
    struct Case {
        float ratio;
        eng::Vector3 target;
    };
    // The offset belongs to the near end only and fades out with the ratio: it counts in full
    // (0.5) at ratio 0, for 0.25 at ratio 0.5, and not at all at ratio 1.
    const Case cases[] = {{0.0f, unit->GetViewPosition() + offset},
                          {1.0f, unit->GetHitPosition()},
                          {0.5f, (unit->GetViewPosition() + offset + unit->GetHitPosition()) * 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        const eng::Vector3 target = NModelPreview::ZoomTarget(*unit, c.ratio, offset);
        EXPECT_NEAR(target.x, c.target.x, 1e-5f);
        EXPECT_NEAR(target.y, c.target.y, 1e-5f);
        EXPECT_NEAR(target.z, c.target.z, 1e-5f);
    }
}

TEST_F(BookDetailTest, NoRowGivesNoPreviewAndNothingToStep) {
    // The capture has to exist before StartSceneDetail runs, or the logged message would be
    // missed.
    eng::testing::LogCapture log;
    // The table holds only rows 11 to 13, so 99 finds nothing and no hero is built.
    m_Session->m_SelectCardDataIndex = 99;
    m_Manager->StartSceneDetail();
    EXPECT_FALSE(m_Manager->m_CardInstance);
    EXPECT_TRUE(log.Contains("UpdateSceneDetail::CardInstance is null"));
    // Both step methods must accept a missing hero: they return without failing and do not create
    // one.
    m_Manager->AddCardLevel(-1);
    m_Manager->AddCardEnhance(1);
    EXPECT_FALSE(m_Manager->m_CardInstance);
}

TEST_F(BookDetailTest, StepsStayWithinTheirBounds) {
    m_Session->m_SelectCardDataIndex = 12;
    m_Manager->StartSceneDetail();
    ASSERT_TRUE(m_Manager->m_CardInstance);
    // Zero lies outside the level range of 1 to 40, so it works as a marker: any write by the next
    // step would replace it.
    m_Session->m_SelectCardLevel = 0;
    // The preview starts at 40, so one step up is held at 40. The level has not changed, and the
    // session value must keep its 0.
    m_Manager->AddCardLevel(1);
    EXPECT_EQ(m_Manager->m_CardInstance->Level(), 40);
    EXPECT_EQ(m_Session->m_SelectCardLevel, 0) << "an unchanged level writes nothing";
    m_Manager->AddCardLevel(-1);
    EXPECT_EQ(m_Session->m_SelectCardLevel, 39);
    // From 39 this step would lead to -61; the result is held at the lowest level, 1.
    m_Manager->AddCardLevel(-100);
    EXPECT_EQ(m_Manager->m_CardInstance->Level(), 1);
    m_Manager->AddCardEnhance(-1);
    EXPECT_EQ(m_Session->m_SelectCardEnhance, 0);
    // Seven steps up from 0 would give 7, but the enhance stops at 5, both on the hero and in the
    // session.
    for (int i = 0; i < 7; ++i) {
        m_Manager->AddCardEnhance(1);
    }
    EXPECT_EQ(m_Manager->m_CardInstance->GetCardEnhance(), 5);
    EXPECT_EQ(m_Session->m_SelectCardEnhance, 5);
}

TEST_F(BookDetailTest, BackFromABattlesDetailGoesToTheMap) {
    struct Case {
        const char* name;
        NSceneStage below;
        NSceneStage destination;
    };
    const Case cases[] = {
        {"opened from a battle", NSceneStage::SceneStage_Game, NSceneStage::SceneStage_Aventure},
        {"opened from the hero book", NSceneStage::SceneStage_Books, NSceneStage::SceneStage_Books},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh session, since the stages pushed by the first case would
        // otherwise still lie under those of the second. SetUp also renews m_Session and
        // m_Manager, so both are read again after it.
        TearDown();
        SetUp();
        // The order matters: the stage pushed first is the one the detail scene was opened from,
        // and the detail stage lies on top. Going back normally returns to the stage below, as
        // with Books, but a Game stage below leads to Aventure instead.
        m_Session->PushSceneStage(c.below);
        m_Session->PushSceneStage(NSceneStage::SceneStage_BooksDetail);
        m_Manager->ChangeToPreSceneStage();
        EXPECT_EQ(m_Session->ToSceneStage(), c.destination);
    }
}

// The detail screen over the preview: its card and the grade buttons as far as the hero's grade line goes.
class BookDetailScreenTest : public BookDetailTest {
protected:
    // Selects the row, creates the screen from its template and gives it one frame to start before
    // running UpdateGuiCo, with another frame for that task to fill the widgets. Callers do not
    // run StartSceneDetail themselves; they expect the manager to hold the row's preview once this
    // returns.
    NSceneBooksDetailRootGui* OpenScreen(int row) {
        m_Session->m_SelectCardDataIndex = row;
        eng::SceneObject* object = NObjectTemplate::Find(NSceneBooksDetailRootGui::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        auto* screen = object->GetComponent<NSceneBooksDetailRootGui>();
        screen->StartTask(screen->UpdateGuiCo());
        eng::testing::RunFrames(1);
        return screen;
    }
    // Gives the text of the open message box, or an empty string when there is none, so a missing
    // box shows up as a failed comparison and not as a null access.
    static std::string Message() {
        return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText
                   ? NOkMessageBox::sm_ContentText->Text()
                   : std::string();
    }
};

TEST_F(BookDetailScreenTest, TheGradeButtonsFollowTheHerosGradeLine) {
    struct Case {
        int row;
        bool demote;
        bool promote;
    };
    // The expected buttons follow from the links set in SetUp: 11 can only go up to 12, 12 can
    // only go down to 11, and 13 has neither link, so both its buttons are disabled.
    for (const Case& c : {Case{11, false, true}, Case{12, true, false}, Case{13, false, false}}) {
        SCOPED_TRACE(c.row);
        NSceneBooksDetailRootGui* screen = OpenScreen(c.row);
        ASSERT_TRUE(m_Manager->m_CardInstance);
        EXPECT_EQ(m_Manager->m_CardInstance->CardData()->m_CardIndex, c.row);
        EXPECT_EQ(screen->m_BtnDemote->IsEnabled(), c.demote);
        EXPECT_EQ(screen->m_BtnPromote->IsEnabled(), c.promote);
        EXPECT_EQ(screen->m_lbCardEnhantLevel->Text(), "+0");
        // The screen is removed at once, so the next pass does not open a second one over the same
        // manager.
        eng::World::DestroyImmediate(&screen->Owner());
    }
    // The next grade's preview in place; a step past the line says so and keeps the preview.
    NSceneBooksDetailRootGui* screen = OpenScreen(11);
    screen->OnClick_Promote();
    ASSERT_TRUE(m_Manager->m_CardInstance);
    EXPECT_EQ(m_Manager->m_CardInstance->CardData()->m_CardIndex, 12);
    EXPECT_EQ(m_Manager->m_CardInstance->Level(), 40);
    // The preview now shows row 12, which has no row to promote to, so this click must leave the
    // hero alone and open the message box.
    screen->OnClick_Promote();
    EXPECT_EQ(m_Manager->m_CardInstance->CardData()->m_CardIndex, 12);
    EXPECT_EQ(Message(), NUtil::Localize("Message_Hero_Promote_0001"));
}

// The enhance steps show where the card's enhance stands: "+1", "+2" on the card's label, and the screen's
// "+0" again at none, one of the two shown.
TEST_F(BookDetailScreenTest, TheEnhanceLabelFollowsTheEnhanceSteps) {
    NSceneBooksDetailRootGui* screen = OpenScreen(11);
    // Joins the text of every enhance label that is visible, taking hidden parents into account.
    // If both labels showed after one step up, the result would be "+0 and +1" and the comparison
    // would fail, so this checks the text and that just one label is shown.
    const auto shownEnhance = [screen] {
        std::string out;
        for (const eng::GuiLabel* label : {screen->m_lbCardEnhantLevel.Get(), screen->m_CardInfo->TxEnchant.Get()}) {
            if (label && label->Owner().ActiveInHierarchy()) {
                out += (out.empty() ? "" : " and ") + label->Text();
            }
        }
        return out;
    };
    EXPECT_EQ(shownEnhance(), "+0");
    // The steps run 0, 1, 2, 1, 0, so the switch between the two labels is tested in both
    // directions.
    for (const auto& [step, shown] : {std::pair{1, "+1"}, std::pair{1, "+2"}, std::pair{-1, "+1"}, std::pair{-1, "+0"}}) {
        SCOPED_TRACE(shown);
        if (step > 0) {
            screen->OnClick_EnhanceUp();
        } else {
            screen->OnClick_EnhanceDown();
        }
        eng::testing::RunFrames(1);
        EXPECT_EQ(shownEnhance(), shown);
    }
}

// The game view takes a hero the account has owned, or any hero for a staff account; it hands the preview
// over as the one hero of the first base troop.
TEST_F(BookDetailScreenTest, TheGameViewTakesAnOwnedHeroOrAStaffAccount) {
    struct Case {
        const char* name;
        bool owned;
        UserTypeCode type;
        bool started;
    };
    const Case cases[] = {
        {"a hero never owned", false, UserTypeCode::Normal, false},
        {"an owned hero", true, UserTypeCode::Normal, true},
        {"a staff account", false, UserTypeCode::GM, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        user->m_UserType = c.type;
        // The library is created in every case, even when it stays empty. A hero never owned is
        // thus tested against a library that exists but lacks row 11, not against an absent one.
        auto& library = user->ExistedCardData.emplace();
        if (c.owned) {
            library[11] = NCardLIbraryInfo{};
        }
        NSceneBooksDetailRootGui* screen = OpenScreen(11);
        // Cleared after the screen has opened, so whatever the list holds afterwards was put there
        // by the click.
        m_Session->m_SelectCardInstList.clear();
        screen->OnClick_GameView();
        if (c.started) {
            ASSERT_EQ(m_Session->m_SelectCardInstList.size(), 1u);
            EXPECT_EQ(m_Session->m_SelectCardInstList[0], m_Manager->m_CardInstance);
            // The preview's level goes to the session along with the hero; it is 40 because no
            // level step was taken after the preview was built.
            EXPECT_EQ(m_Session->m_SelectCardLevel, 40);
        } else {
            EXPECT_TRUE(m_Session->m_SelectCardInstList.empty());
            EXPECT_EQ(Message(), NUtil::Localize("GameView_NotExistedCard"));
        }
        // Message() reads static members, so the box of a refused case is closed here to keep its
        // text out of the next one.
        NOkMessageBox::CloseMessageBox();
    }
}

// Practice goes straight to the practice battle's stage with the session's own selection; evolution to the
// chain scene.
TEST_F(BookDetailScreenTest, PracticeAndEvolutionChangeToTheirStages) {
    struct Case {
        const char* name;
        void (NSceneBooksDetailRootGui::*click)();
        NSceneStage stage;
    };
    const Case cases[] = {
        {"practice", &NSceneBooksDetailRootGui::Onclick_Practice, NSceneStage::SceneStage_GameView},
        {"evolution", &NSceneBooksDetailRootGui::OnClick_EvolutionInfomation,
         NSceneStage::SceneStage_PromoteDetail},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        NSceneBooksDetailRootGui* screen = OpenScreen(11);
        // Starting from an empty list shows that neither handler adds the preview to the
        // selection, in contrast to OnClick_GameView.
        m_Session->m_SelectCardInstList.clear();
        (screen->*c.click)();
        EXPECT_EQ(m_Session->ToSceneStage(), c.stage);
        EXPECT_TRUE(m_Session->m_SelectCardInstList.empty()) << "the selection is not touched";
    }
}

}  // namespace bookdetail
