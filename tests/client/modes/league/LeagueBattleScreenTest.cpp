// The league battle's screen: the countdown from the league's limit, both sides' emblems, the automatic
// skills kept on, and each side's team gauge over the largest troop total yet.
#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NPvpRankPointData.h"
#include "client/gui/NFillSpring.h"
#include "client/gui/NOkMessageBox.h"
#include "client/modes/challenge/NChallengeTeamHpGui.h"
#include "client/modes/challenge/NSceneChallengeGameRootGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

// A unit's figures with a life maximum the test sets.
class SetLifeAbility : public NAbilityBase {
    // Declares the class and its base to the engine; ENG_OPERATIONS below is the other half of the
    // pair.
    ENG_CLASS(SetLifeAbility, NAbilityBase)
public:
    std::int64_t m_LifeMax = 0;
    // Replaces the computed maximum and ignores the buff argument, so a gauge's total depends only
    // on the numbers a test sets.
    std::int64_t GetTotalLifeMax(const BuffList* /*exceptBuffInst*/) const override { return m_LifeMax; }
};

}  // namespace

// Placed at file scope, which is why the unnamed namespace is closed before it and opened again
// after it.
ENG_OPERATIONS(SetLifeAbility)

namespace {

TEST(LeagueBattleScreenTest, TheClockCountsDownFromTenMinutesAndStopsAtZero) {
    // The clock shows 600 seconds less the play time, rounded down: 0.4 leaves 599.6 and reads
    // 09:59, 59 leaves 541 and reads 09:01, and 599.5 already reads 00:00. Times past the limit
    // stay at zero. So does NaN, which needs its own case because it compares false with every
    // number and can slip past a plain range check.
    struct Case {
        float playTime;
        const char* text;
    } cases[] = {{0.0f, "10:00"},
                 {0.4f, "09:59"},
                 {59.0f, "09:01"},
                 {599.5f, "00:00"},
                 {600.0f, "00:00"},
                 {7200.0f, "00:00"},
                 {std::numeric_limits<float>::quiet_NaN(), "00:00"}};
    for (const Case& c : cases) {
        EXPECT_EQ(NSceneChallengeGameRootGui::RemainTextOf(c.playTime), c.text) << c.playTime;
    }
}

class LeagueBattleScreenServerTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        // Bronze 5 from 100 points, the champion from 2500.
        std::vector<NPvpRankPointData> rows(2);
        rows[0].m_Index = 1;
        rows[0].m_MMRP_CutLine = 100;
        rows[0].m_Tier = Tier::Brons_5;
        rows[0].m_TierGroup = TierGroup::Brons;
        rows[1].m_Index = 2;
        rows[1].m_MMRP_CutLine = 2500;
        rows[1].m_Tier = Tier::Champion;
        rows[1].m_TierGroup = TierGroup::Champion;
        // Fills the loaded rows and the map keyed by m_Index from the same two records, so both
        // views of the table agree.
        testsupport::SetTableRows(m_Data->m_PvpMMRPointDataLoad, m_Data->m_PvpRankPointDataMap, rows,
                                  &NPvpRankPointData::m_Index);
        // The tests write the opponent's points and name through this pointer, so it has to exist
        // before they start.
        m_League->m_PvpEnemyInfo = std::make_shared<NPvpEnemyInfo>();
    }
    // Creates a named child under the root with one widget on it and returns a reference ready to
    // be assigned to a screen's or gauge's field.
    template <class W>
    static eng::Ref<W> Add(eng::SceneObject& root, const char* name) {
        return eng::Ref<W>(eng::SceneObject::Create(name, &root)->AddComponent<W>());
    }
    // A living unit of the side with that life maximum and hit points.
    static NPlayerStateInfo& Unit(NCardManager& side, std::int64_t lifeMax, std::int64_t hp) {
        eng::SceneObject* object = eng::SceneObject::Create("Unit");
        auto* unit = object->AddComponent<NPlayer>();
        auto* ability = object->AddComponent<SetLifeAbility>();
        ability->m_LifeMax = lifeMax;
        ability->SetHp(hp);
        // Links the ability by hand, so the unit's life figures come from the settable class
        // above.
        unit->m_Ability = eng::Ref<NAbilityBase>(ability);
        auto record = std::make_shared<NPlayerStateInfo>();
        record->m_Player = eng::Ref<NPlayer>(unit);
        // The side's list shares ownership of the record, so the returned reference stays valid
        // while the record is listed, even if the list grows.
        side.m_PlayerList.push_back(record);
        return *record;
    }
    static float Fill(const NChallengeTeamHpGui& gauge) { return gauge.m_SpTeamHp.Get()->FillAmount(); }
};

TEST_F(LeagueBattleScreenServerTest, TheEmblemsAreLookedUpFromEachSidesPointsAndAutoSkillsStayOn) {
    // Zero points lie below the lowest cut line of 100, and the opponent's 2600 lie above the
    // champion's 2500, so the two sides cover both ends of the table.
    m_League->m_PvpInfo.SetPvpPoint(0);
    m_League->m_PvpEnemyInfo->m_PvpPoint = 2600;
    eng::SceneObject* root = eng::SceneObject::Create("ChallengeGame");
    auto* screen = root->AddComponent<NSceneChallengeGameRootGui>();
    screen->m_MyChallengeEmblem = Add<eng::GuiSprite>(*root, "MyEmblem");
    screen->m_EnemyChallengeEmblem = Add<eng::GuiSprite>(*root, "EnemyEmblem");
    screen->m_MyChallengeTierNum = Add<eng::GuiLabel>(*root, "MyNum");
    screen->m_EnemyChallengeTierNum = Add<eng::GuiLabel>(*root, "EnemyNum");
    screen->m_TimeLabel = Add<eng::GuiLabel>(*root, "Time");
    screen->m_TgTactical = Add<eng::GuiToggle>(*root, "TgTactical");
    screen->m_SpriteAutoSkill = Add<eng::GuiSprite>(*root, "AutoSkill");
    // Hidden at first, so that its appearance after UpdateAutoToggle is a change the test can see.
    screen->m_SpriteAutoSkill.Get()->Owner().SetActive(false);
    // The widgets are all attached before this frame, in which the screen fills them.
    eng::testing::RunFrames(1);

    // Below every cut line: the bronze emblem without a number; the champion's with 1.
    EXPECT_EQ(screen->m_MyChallengeEmblem.Get()->SpriteName(), "challenge_bronze");
    EXPECT_FALSE(screen->m_MyChallengeTierNum.Get()->Owner().ActiveSelf());
    EXPECT_EQ(screen->m_EnemyChallengeEmblem.Get()->SpriteName(), "challenge_challenge");
    EXPECT_TRUE(screen->m_EnemyChallengeTierNum.Get()->Owner().ActiveSelf());
    EXPECT_EQ(screen->m_EnemyChallengeTierNum.Get()->Text(), "1");
    EXPECT_FALSE(screen->m_TgTactical.Get()->Owner().ActiveSelf()) << "no tactical mode in the league";
    EXPECT_EQ(screen->m_TimeLabel.Get()->Text(), "10:00");

    // 600 - 61 leaves 539 seconds, which is 8 minutes and 59 seconds.
    screen->SetTime(61.0f);
    EXPECT_EQ(screen->m_TimeLabel.Get()->Text(), "08:59");
    screen->UpdateAutoToggle();
    EXPECT_TRUE(screen->m_SpriteAutoSkill.Get()->Owner().ActiveSelf());
    // The press only brings up a message; the automatic skills remain shown as on.
    screen->OnClick_AutoSkill();
    ASSERT_NE(NOkMessageBox::sm_ContentText.Get(), nullptr);
    EXPECT_EQ(NOkMessageBox::sm_ContentText.Get()->Text(), NUtil::Localize("Message_Challange_BtnAuto"));
    EXPECT_TRUE(screen->m_SpriteAutoSkill.Get()->Owner().ActiveSelf()) << "the press switches nothing";
}

TEST_F(LeagueBattleScreenServerTest, TheGaugesNameTheirOwnersWithTheOpponentsNameEscaped) {
    m_League->m_PvpInfo.SetPvpPoint(1234);
    m_League->m_PvpEnemyInfo->m_PvpPoint = 560;
    m_League->m_PvpEnemyInfo->m_NickName = "[ff0000]Orin";
    // The session key supplies the number shown after the player's own name. The opponent's name
    // is expected without a number, but with its markup escaped.
    NConfigManager::SetLastSessionKey("4242");
    m_User->Setm_NickName("Me");
    struct Case {
        NTeamFlag flag;
        const char* points;
        std::string name;
    } cases[] = {{NTeamFlag::User, "1234", "Me(4242)"},
                 {NTeamFlag::Enemy, "560", eng::GuiLabel::EscapeMarkup("[ff0000]Orin")}};
    for (const Case& c : cases) {
        eng::SceneObject* root = eng::SceneObject::Create("Gauge");
        auto* gauge = root->AddComponent<NChallengeTeamHpGui>();
        gauge->m_TeamFlag = c.flag;
        gauge->m_TxPvpPoint = Add<eng::GuiLabel>(*root, "Point");
        gauge->m_TxNickName = Add<eng::GuiLabel>(*root, "Name");
        // Init reads the side and writes the labels, so the flag and both labels are set before it
        // is called.
        gauge->Init();
        EXPECT_TRUE(gauge->m_Proc);
        EXPECT_EQ(gauge->m_TxPvpPoint.Get()->Text(), c.points);
        EXPECT_EQ(gauge->m_TxNickName.Get()->Text(), c.name);
    }
}

// The total is the largest sum of living maxima yet: a fallen unit's share stays in it, a late unit raises
// it.
TEST_F(LeagueBattleScreenServerTest, TheTeamGaugeIsTheShareOfTheLargestTotalYet) {
    auto* side = eng::SceneObject::Create("Enemy")->AddComponent<NEnemyManager>();
    eng::SceneObject* root = eng::SceneObject::Create("Gauge");
    auto* gauge = root->AddComponent<NChallengeTeamHpGui>();
    gauge->m_TeamFlag = NTeamFlag::Enemy;
    gauge->m_SpTeamHp = Add<eng::GuiSprite>(*root, "Bar");
    gauge->m_fillTeamHp = Add<NFillSpring>(*root, "Spring");
    // An arbitrary starting fill: if the gauge wrote 0 or 1 for an empty side, the check below
    // would notice. With a total of 0 there is no share to compute.
    gauge->m_SpTeamHp.Get()->SetFillAmount(0.3f);
    gauge->Init();
    eng::testing::RunFrames(1);
    EXPECT_EQ(gauge->m_TotalHp, 0);
    EXPECT_FLOAT_EQ(Fill(*gauge), 0.3f) << "no unit yet: the bar is not touched";

    Unit(*side, 1000, 1000);
    // The side now holds 1000 + 500 hit points out of 2000, a share of 0.75. The bar and the
    // spring's target must both take it.
    NPlayerStateInfo& hurt = Unit(*side, 1000, 500);
    eng::testing::RunFrames(1);
    EXPECT_EQ(gauge->m_TotalHp, 2000);
    EXPECT_FLOAT_EQ(Fill(*gauge), 0.75f);
    EXPECT_FLOAT_EQ(gauge->m_fillTeamHp.Get()->m_TarAmount, 0.75f);

    // The fallen unit's hit points no longer count, but its maximum stays in the total: 1000 /
    // 2000 is 0.5. Dividing by the living maxima alone would give 1000 / 1000 and fill the bar.
    hurt.m_Death = true;
    eng::testing::RunFrames(1);
    EXPECT_EQ(gauge->m_TotalHp, 2000);
    EXPECT_FLOAT_EQ(Fill(*gauge), 0.5f) << "a death never raises the bar";

    // An empty entry in the unit list must be passed over without disturbing the sums.
    side->m_PlayerList.push_back(nullptr);
    // The living maxima are now 1000 + 3000, which exceeds the earlier 2000, so the total rises to
    // 4000. Both living units are at full life, hence a full bar.
    Unit(*side, 3000, 3000);
    eng::testing::RunFrames(1);
    EXPECT_EQ(gauge->m_TotalHp, 4000);
    EXPECT_FLOAT_EQ(Fill(*gauge), 1.0f);

    gauge->Stop();
    // The last entry is the late unit with 3000. Were the gauge still running, the share would
    // drop to 1000 / 4000, or 0.25, so an unchanged full bar shows that Stop took effect.
    side->m_PlayerList.back()->m_Death = true;
    eng::testing::RunFrames(1);
    EXPECT_FLOAT_EQ(Fill(*gauge), 1.0f) << "a stopped gauge keeps its last values";
}

}  // namespace
