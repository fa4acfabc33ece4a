// The detail stage's manager: the hero found by context and read once while stale, the unit among its job
// props, the camera per detail mode and its zoom ratio, and the random level-up from its checks to the
// presentation of the gain.
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/heroes/detail/NRandomLevelResultDlg.h"
#include "client/model/guild/NGuildInven.h"
#include "client/shop/screens/NOkPriceDlg.h"
#include "engine/gui/GuiToggle.h"
#include "tests/client/heroes/detail/DetailStageFixture.h"
#include "tests/support/DialogStack.h"
#include "tests/support/ReplyCodes.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using namespace detailtest;

TEST_F(DetailStageTest, EnteringReadsAStaleHeroOnceThenBuildsItsUnitAmongItsJobProps) {
    struct Case {
        const char* name;
        int row;
        int prop;  // the one prop shown; -1 for none
    };
    const Case cases[] = {
        {"a warrior", kWarrior, 0},
        {"a core hero", kCore, 3},
        {"a hero without a card row", 999, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        File({DetailRecord(11, c.row, 10)});
        Hero(11)->DirtyFlag = true;
        const std::size_t reads = m_Server->PostCount("CardDetailInfo");
        MakeStage(11);
        EXPECT_EQ(m_Server->PostCount("CardDetailInfo"), reads + 1) << "one read while stale";
        EXPECT_FALSE(Hero(11)->DirtyFlag);
        EXPECT_EQ(m_Unit->CardInst(), Hero(11).get()) << "the unit after the answer";
        EXPECT_EQ(m_Root->m_CardGui->Card_Inst(), Hero(11));
        EXPECT_EQ(m_Session->CurrentStage(), S::SceneStage_Detail);
        EXPECT_EQ(m_Session->SceneStageStack().back(), S::SceneStage_Detail);
        EXPECT_EQ(m_Session->ToSceneStage(), S::SceneStage_Hero) << "the stage left";
        for (int prop = 0; prop < 5; ++prop) {
            EXPECT_EQ(m_Stage->m_PropList[static_cast<std::size_t>(prop)]->ActiveSelf(), prop == c.prop)
                << prop;
        }
        DestroyStage();
    }
}

// A guild castle's hero lives in the guild store, outside the player's collection: the answer about it must
// still count it as read, or the stage asks for ever.
TEST_F(DetailStageTest, AGuildCastleHeroIsReadOnceAndWatchingAGuildShowsNothing) {
    File({DetailRecord(11, kWarrior, 10)});
    eng::SceneObject* store = eng::SceneObject::Create("Guild");
    auto* guilds = store->AddComponent<NGuildInven>();
    guilds->m_GuildSeq = 1;
    auto guild = std::make_shared<NGuildInstance>();
    guild->GuildCastleInst = std::make_shared<NGuildCastleInstance>();
    guilds->SetMyGuildInst(guild);
    // A hero lent to the guild: the store's pool holds it.
    const NetCardInfo castleHero = DetailRecord(901, kMage, 20);
    NetGuildCardInfo lent;
    lent.card_seq = castleHero.card_seq;
    lent.card_index = castleHero.card_index;
    lent.card_exp = castleHero.card_exp;
    guilds->Push_GuildSendTroopsList(lent);
    // The server answers about any castle hero; the stand-in holds only the player's own.
    m_Server->SetReply("CardDetailInfo", R"({"ret_code":0,"items":[],"skills":[]})");
    struct Case {
        const char* name;
        A action;
        std::size_t reads;
        bool built;
    };
    for (const Case& c : {Case{"editing the castle", A::SessionAction_GuildCastleEdit, 1, true},
                          Case{"watching a guild", A::SessionAction_GuildWatch, 0, false}}) {
        SCOPED_TRACE(c.name);
        const std::size_t before = m_Server->PostCount("CardDetailInfo");
        MakeStage(901, c.action);
        eng::testing::RunFrames(5);
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(m_Server->PostCount("CardDetailInfo") - before, c.reads);
        EXPECT_EQ(m_Unit->CardInst() != nullptr, c.built);
        if (c.built) {
            EXPECT_EQ(m_Unit->CardInst(), guilds->Find_CardInst("901").get());
            EXPECT_FALSE(guilds->Find_CardInst("901")->DirtyFlag);
        }
        DestroyStage();
    }
}

TEST_F(DetailStageTest, TheCameraFramesEachDetailModeFromItsMarks) {
    File({DetailRecord(11, kWarrior, 10)});
    MakeStage(11);
    struct Case {
        Mode mode;
        bool equipmentView;
    };
    for (const Case& c : {Case{Mode::DetailMode_Item, true}, Case{Mode::DetailMode_Def, false},
                          Case{Mode::DetailMode_Item, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        m_Stage->SetDetailMode(c.mode);
        eng::testing::RunFrames(2);
        const auto& [from, at] = kMarks[static_cast<std::size_t>(c.mode)];
        EXPECT_EQ(m_Camera->CamMoveDestPos(), from);
        // Across from the target mark; height and depth between the unit's hit and view positions.
        EXPECT_FLOAT_EQ(m_Camera->CamTarMoveDestPos().x, at.x);
        const float hit = m_Unit->GetHitPosition().y;
        const float view = m_Unit->GetViewPosition().y;
        EXPECT_GE(m_Camera->CamTarMoveDestPos().y, std::min(hit, view) - 1e-4f);
        EXPECT_LE(m_Camera->CamTarMoveDestPos().y, std::max(hit, view) + 1e-4f);
        EXPECT_EQ(m_Root->m_MenuToggle->Value(), c.equipmentView);
    }
    // The same mode again moves nothing.
    m_Camera->SetCameraMove(eng::Vector3{9.0f}, eng::Vector3{9.0f}, false, 0.0f);
    m_Stage->SetDetailMode(Mode::DetailMode_Item);
    eng::testing::RunFrames(2);
    EXPECT_EQ(m_Camera->CamMoveDestPos(), eng::Vector3{9.0f});
    // A zoom step sets the target at once, never off the mark's horizontal position.
    m_Camera->SetCamPos({3.0f, 2.0f, -3.0f});
    m_Stage->OnNotify_CameraZoom();
    EXPECT_FLOAT_EQ(m_Camera->CamTarPos().x, kMarks[1][1].x);
}

TEST_F(DetailStageTest, TheZoomRatioRunsFromTheClosestZoomToTheLengthOfTheMarks) {
    File({DetailRecord(11, kWarrior, 10)});
    MakeStage(11);
    const eng::Vector3 at = kMarks[0][1];
    const float full = eng::Distance(kMarks[0][0], at);
    const eng::Vector3 closest{at.x, at.y, at.z - m_Camera->m_ZoomDistMin};
    struct Case {
        const char* name;
        std::function<void(DetailStageTest&)> set;
        float ratio;
    };
    const Case cases[] = {
        {"at the closest zoom", [closest](DetailStageTest& t) { t.m_Camera->SetCamPos(closest); }, 0.0f},
        {"half the marks' length away",
         [closest, full](DetailStageTest& t) {
             t.m_Camera->SetCamPos(closest + eng::Vector3{0.0f, full / 2, 0.0f});
         },
         0.5f},
        {"beyond the marks' length",
         [closest, full](DetailStageTest& t) {
             t.m_Camera->SetCamPos(closest + eng::Vector3{0.0f, 0.0f, -3 * full});
         },
         1.0f},
        {"marks that coincide",
         [](DetailStageTest& t) {
             t.m_Stage->m_CameraPosList[0]->SetLocalPosition(t.m_Stage->m_CameraTarList[0]->LocalPosition());
         },
         0.0f},
        {"no camera", [](DetailStageTest& t) { t.m_Stage->m_MainCamera.Reset(); }, 0.0f},
        {"no marks for the mode", [](DetailStageTest& t) { t.m_Stage->m_CameraTarList.clear(); }, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(*this);
        const float ratio = m_Stage->GetMainCameraZoomRatio();
        EXPECT_FALSE(std::isnan(ratio));
        EXPECT_NEAR(ratio, c.ratio, 1e-5f);
    }
}

// OpenRandLevel follows the hero's own cap (transcendence raises it above 30) and titles its price dialog
// with term keys.
TEST_F(DetailStageTest, OpenRandLevelGatesOnTheHerosCapAndOffersThePriceInTerms) {
    struct Case {
        const char* name;
        int level;
        int transcendence;
        A action;
        const char* refusal;  // nullptr: the price dialog opens
    };
    const Case cases[] = {
        {"level 31 of a cap of 34", 31, 2, A::SessionAction_None, nullptr},
        {"level 34 at its cap of 34", 34, 2, A::SessionAction_None, "Message_RandomLevel_0003"},
        {"level 30 without transcendence", 30, 0, A::SessionAction_None, "Message_RandomLevel_0003"},
        {"from a guild castle", 20, 0, A::SessionAction_GuildCastleEdit, "Message_GuildTroop_0002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        File({DetailRecord(11, kMage, c.level, 0, c.transcendence)});
        MakeStage(11);
        m_Session->SetSessionAction(c.action);
        m_Stage->OpenRandLevel();
        NOkPriceDlg* price = testsupport::TopDialog<NOkPriceDlg>();
        if (c.refusal) {
            EXPECT_EQ(Shown(), NUtil::Localize(c.refusal));
            EXPECT_FALSE(price);
        } else {
            ASSERT_TRUE(price);
            EXPECT_EQ(price->m_strCaption, NUtil::Localize("Message_Hero_RandomLUChkr_Name"));
            EXPECT_EQ(price->m_strBtnDesc, NUtil::Localize("Label_RandomLevel"));
            EXPECT_EQ(price->m_strContent, NUtil::Localize("Message_Hero_RandomLUChkr"));
            ASSERT_EQ(price->Prices().size(), 1u);
            EXPECT_EQ(price->Prices()[0], std::make_pair(WealthType::Ruby, 30));
            eng::World::DestroyImmediate(&price->Owner());
        }
        ResetOutcome();
        DestroyStage();
    }
}

// A confirmed random level-up is paid, the hero takes the experience of the answer, and the stage presents
// the gain with its own result dialog.
TEST_F(DetailStageTest, AConfirmedRandomLevelIsPaidAppliedAndPresentedOnTheStage) {
    // Just short of level 13, so that the answer's experience lifts the level.
    NetCardInfo record = DetailRecord(11, kMage, 12);
    record.card_exp = ExpOf(13, GradeOfRow(kMage)) - 100;
    File({record});
    MakeStage(11);
    m_Stage->m_RandLevelDlgPath = "bundle/gui/hero/NRandomLevelResultDlg.prefab";
    const int levelBefore = Hero(11)->Level();
    m_Root->OnClick_RandLevel();
    NOkPriceDlg* price = testsupport::TopDialog<NOkPriceDlg>();
    ASSERT_TRUE(price);
    price->OnClick_Ok();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("CardRandLevel"), 1u);
    EXPECT_EQ(m_User->Ruby(), 500u - 30u);
    EXPECT_EQ(m_Server->FindAccount("mode")->userInfo.ruby, 500u - 30u);
    EXPECT_EQ(Hero(11)->BaseInfo().card_exp, Stored(11)->card_exp);
    // Two to six levels on, at the experience of the level reached.
    EXPECT_GE(Hero(11)->Level(), levelBefore + NConstantsCS::CardRandLevelDefine::CARD_RANDLEVEL_MIN);
    EXPECT_LE(Hero(11)->Level(), levelBefore + NConstantsCS::CardRandLevelDefine::CARD_RANDLEVEL_MAX);
    EXPECT_EQ(Hero(11)->BaseInfo().card_exp, ExpOf(Hero(11)->Level(), GradeOfRow(kMage)));
    eng::testing::RunFrames(2);
    NRandomLevelResultDlg* result = testsupport::TopDialog<NRandomLevelResultDlg>();
    ASSERT_TRUE(result) << "the stage's own result dialog";
    EXPECT_EQ(result->CardInst(), Hero(11));
    EXPECT_EQ(result->UpdateExp(), static_cast<int>(Stored(11)->card_exp));
    // The hero held its new experience before the dialog: "before" is the level it had.
    EXPECT_EQ(result->m_txBeforeLevel->Text(), std::to_string(levelBefore));
    EXPECT_EQ(result->m_txAfterLevel->Text(), std::to_string(Hero(11)->Level()));
    EXPECT_GT(Hero(11)->Level(), levelBefore) << "the answer's experience lifts the level";
    EXPECT_FALSE(NPopupNoTouchBox::sm_Instance) << "the blocker closes at the end";
    EXPECT_GE(Hero(11)->Level(), levelBefore);
}

// The stand-in gives no level past the cap and takes no rubies it does not have; either refusal leaves the
// account and the client as they were.
TEST_F(DetailStageTest, TheStandInRefusesARandomLevelItCannotGiveAndChangesNothing) {
    struct Case {
        const char* name;
        int level;
        std::uint32_t rubies;
        WebResultCode code;
    };
    const Case cases[] = {
        {"a hero at its cap", 30, 500, WebResultCode::ERROR_RANDOM_LEVEL_MAX},
        {"too few rubies", 12, 29, WebResultCode::ERROR_NOT_ENOUGH_RUBY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        File({DetailRecord(11, kWarrior, c.level)});
        NetUserInfo wealth = m_Server->FindAccount("mode")->userInfo;
        wealth.ruby = c.rubies;
        m_Server->SetUserInfo("mode", wealth);
        m_User->SetRuby(c.rubies);
        testsupport::ReplyCodes codes;
        ASSERT_TRUE(Run(m_Session->Process_CardRandLevel("11")));
        ASSERT_FALSE(codes.Codes().empty());
        EXPECT_EQ(codes.Codes().back(), c.code);
        EXPECT_EQ(m_Server->FindAccount("mode")->userInfo.ruby, c.rubies);
        EXPECT_EQ(Stored(11)->card_exp, DetailRecord(11, kWarrior, c.level).card_exp);
        EXPECT_EQ(Hero(11)->BaseInfo().card_exp, DetailRecord(11, kWarrior, c.level).card_exp);
        EXPECT_EQ(m_User->Ruby(), c.rubies);
        ResetOutcome();
    }
}

}  // namespace
