/*
 * Opens notices and reward notices over a fresh screen and checks how they stack, grow, expire and
 * wait. Both kinds keep static counts and heights, and the screen's manager lists the open ones in
 * m_DialogList. Tests hold notices through eng::Ref where they may close, because a Ref turns
 * false once its object is gone, while a raw pointer would dangle. Time scale separates the two
 * clocks: real time goes on at scale 0, game time does not.
 */
#include "client/gui/NNotice.h"
#include "client/gui/NRewardNotice.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiSprite.h"
#include "tests/support/ClientTest.h"

#include <vector>

namespace {

class NoticeTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // The counters are static and would carry the stack of an earlier test into this one.
        NNotice::NoticeCount = 0;
        NNotice::NoticeHeight = 0;
        NRewardNotice::NoticeCount = 0;
        NRewardNotice::NoticeHeight = 0;
        m_Manager = MakeScreen();
        eng::testing::RunFrames(1);
    }
    static float Height(NGuiBase* notice) { return notice->Owner().LocalPosition().y; }
    NManagerBase* m_Manager = nullptr;
};

// With a panel height of 60 the three notices lie at 0, 60 and 120. Once the bottom one closes,
// the next notice starts at 0 again, although the one at 60 is still open.
TEST_F(NoticeTest, NoticesStackOnePanelApartAndTheStackRestartsWhenTheBottomOneCloses) {
    std::vector<NNotice*> notices;
    for (const char* text : {"A", "B", "C"}) {
        notices.push_back(NNotice::OpenNotice(text));
        ASSERT_NE(notices.back(), nullptr);
    }
    const float h = 60.0f;
    EXPECT_EQ(NNotice::NoticeHeight, 60);
    EXPECT_FLOAT_EQ(Height(notices[0]), 0.0f);
    EXPECT_FLOAT_EQ(Height(notices[1]), h);
    EXPECT_FLOAT_EQ(Height(notices[2]), 2 * h);
    EXPECT_EQ(notices[1]->NOTICE(), "B");
    EXPECT_EQ(m_Manager->m_DialogList.size(), 3u);

    eng::Ref<NNotice> bottom(notices[0]);
    eng::Ref<NNotice> middle(notices[1]);
    bottom->OnClick_Close();
    eng::testing::RunFrames(1);
    EXPECT_FALSE(bottom);
    ASSERT_TRUE(middle);
    NNotice* fourth = NNotice::OpenNotice("D");
    EXPECT_FLOAT_EQ(Height(fourth), 0.0f);
    EXPECT_FLOAT_EQ(Height(middle.Get()), h);  // the others keep their places
}

// The notice is alive after 55 frames and gone after 65, which brackets its one second. The reward
// notice outlasts all the stopped frames and then ends between 115 and 125 running ones, so it
// lives about two seconds of game time.
TEST_F(NoticeTest, NoticesExpireOnRealTimeRewardNoticesOnGameTime) {
    eng::Time::SetTimeScale(0.0f);
    eng::Ref<NNotice> notice(NNotice::OpenNotice("Label_Skill_Learn_Success"));
    eng::Ref<NRewardNotice> reward(NRewardNotice::OpenNotice("Tag_Event_Roulette_Promote"));
    ASSERT_TRUE(notice && reward);
    eng::testing::RunFrames(55);
    EXPECT_TRUE(notice);
    eng::testing::RunFrames(10);
    EXPECT_FALSE(notice);  // 1 s of real time, time stopped or not
    EXPECT_FALSE(m_Manager->m_DialogList.empty());
    eng::testing::RunFrames(300);
    EXPECT_TRUE(reward);  // game time stands still
    eng::Time::SetTimeScale(1.0f);
    eng::testing::RunFrames(115);
    EXPECT_TRUE(reward);
    eng::testing::RunFrames(10);
    EXPECT_FALSE(reward);
    EXPECT_FALSE(m_Manager->ExistDialogGui());
    EXPECT_EQ(NNotice::NoticeCount, 0);
    EXPECT_EQ(NRewardNotice::NoticeCount, 0);
}

// The height is 60 plus 32 for each piece after the first: five pieces give 60 + 4 * 32 = 188.
TEST_F(NoticeTest, ALongTextGrowsThePanelByALineHeightPerExtraLine) {
    struct Case {
        const char* text;
        int height;
    };
    const Case cases[] = {
        {"single", 60},
        {"one\ntwo", 60 + 32},
        {"one\ntwo\nthree", 60 + 64},
        {"1\n2\n3\n4\n5", 60 + 128},
        {"ends with a break\n", 60 + 32},  // the pieces between line feeds: an empty last one counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eng::Ref<NNotice> notice(NNotice::OpenNotice(c.text));
        eng::Ref<NRewardNotice> reward(NRewardNotice::OpenNotice(c.text));
        eng::testing::RunFrames(1);
        ASSERT_TRUE(notice && reward);
        EXPECT_EQ(notice->spNotice->Height(), c.height);
        EXPECT_EQ(reward->spNotice->Height(), c.height);
        notice->OnClick_Close();
        reward->OnClick_Close();
        // Both closed notices get time to go away before the next case opens its own.
        eng::testing::RunFrames(30);
    }
}

// A delay of zero or less opens nothing, so only two dialogs are listed at the end. The 60 stopped
// frames must not count towards the 0.6 s, or the notices would already show at the check after
// the next 30.
TEST_F(NoticeTest, DelayedNoticesWaitGameTimeAndSurviveASceneChange) {
    NNotice::OpenNotice("Never", 0.0f);
    NRewardNotice::OpenRewardNotice("Never", -1.0f);
    NNotice::OpenNotice("Later", 0.6f);
    NRewardNotice::OpenRewardNotice("Reward", 0.6f);
    ASSERT_NE(NSession::sm_Session(), nullptr);
    // Time stopped holds the delayed opens.
    eng::Time::SetTimeScale(0.0f);
    eng::testing::RunFrames(60);
    EXPECT_FALSE(NNotice::sm_Instance || NRewardNotice::sm_Instance);
    eng::Time::SetTimeScale(1.0f);
    // The screen changes while they wait: they show over the new one.
    eng::World::DestroyImmediate(&m_Manager->Owner());
    // The old manager died with its screen, so the pointer must be replaced before the dialog list
    // is read through it.
    m_Manager = MakeScreen();
    eng::testing::RunFrames(30);
    EXPECT_FALSE(NNotice::sm_Instance);
    EXPECT_TRUE(
        eng::testing::RunUntil([] { return NNotice::sm_Instance && NRewardNotice::sm_Instance; }, 10));
    EXPECT_EQ(NNotice::sm_Instance->NOTICE(), "Later");
    EXPECT_EQ(m_Manager->m_DialogList.size(), 2u);
}

// The count is 1 from the notice opened while the manager was there; the failed opens return null
// and must not raise it.
TEST_F(NoticeTest, WithoutAManagerNothingOpensAndTheCountStays) {
    NNotice::OpenNotice("A");
    eng::World::DestroyImmediate(&m_Manager->Owner());
    EXPECT_EQ(NNotice::OpenNotice("B"), nullptr);
    EXPECT_EQ(NRewardNotice::OpenNotice("B"), nullptr);
    EXPECT_EQ(NNotice::NoticeCount, 1);
    EXPECT_EQ(NRewardNotice::NoticeCount, 0);
}

}  // namespace
