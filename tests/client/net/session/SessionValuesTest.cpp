#include "client/model/social/NAchieveInven.h"
#include "client/net/session/NSession.h"
#include "client/wire/RoomDefine.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

class SessionValuesTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_Session = eng::SceneObject::Create("Session")->AddComponent<NSession>();
    }
    NSession* m_Session = nullptr;
};

TEST_F(SessionValuesTest, EachDisplayFlagRaisesItsEventOnEveryAssignment) {
    struct Case {
        const char* name;
        void (*set)(bool);
        bool (*get)();
        NSession::DisplayFlag& (*event)();
    };
    const Case cases[] = {
        {"event", &NSession::SetEventFlag, &NSession::EventFlag, &NSession::DidEventDisplay},
        {"survey", &NSession::SetSurvayEventflag, &NSession::SurvayEventflag,
         &NSession::DidSurvayEventDisplay},
        {"school", &NSession::SetAdvSchoolflag, &NSession::AdvSchoolflag, &NSession::DidAdvSchoolDisplay},
        {"notice", &NSession::SetNoticeEventflag, &NSession::NoticeEventflag,
         &NSession::DidNoticeEventDisplay},
    };
    for (const Case& c : cases) {
        c.set(false);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<bool> heard;
        const int handle = c.event().Subscribe([&heard](bool value) { heard.push_back(value); });
        c.set(true);
        c.set(true);  // the same value raises again
        EXPECT_TRUE(c.get());
        c.event().Unsubscribe(handle);
        c.set(false);
        EXPECT_FALSE(c.get());
        EXPECT_EQ(heard, (std::vector<bool>{true, true}));
        // The other flags heard nothing of this one.
        for (const Case& other : cases) {
            if (&other != &c) {
                EXPECT_FALSE(other.get()) << other.name;
            }
        }
    }
}

TEST_F(SessionValuesTest, AnAchievementListMarksTheSchoolAndClearsTheSurvey) {
    NSession::SetSurvayEventflag(true);
    NSession::SetAdvSchoolflag(false);
    eng::SceneObject::Create("Achieve")->AddComponent<NAchieveInven>()->Recv_AchieveList({});
    EXPECT_FALSE(NSession::SurvayEventflag());
    EXPECT_TRUE(NSession::AdvSchoolflag());
    NSession::SetAdvSchoolflag(false);
}

TEST_F(SessionValuesTest, AChannelLivesOnTheCommunityServerOfItsHundreds) {
    EXPECT_EQ(m_Session->m_ConnectServerIndex, -1);
    EXPECT_EQ(m_Session->MaxChannel(), 0u);
    m_Session->SetChatCommunityServers({"10.0.0.1", "10.0.0.2"});
    EXPECT_EQ(m_Session->m_ConnectServerIndex, 0);
    EXPECT_EQ(m_Session->MaxChannel(), 2 * RoomDefine::MAX_ROOM);
    struct Case {
        std::uint32_t channel;
        std::optional<std::size_t> server;
    };
    const Case cases[] = {{0, std::nullopt}, {1, 0}, {500, 0}, {501, 1}, {1000, 1}, {1001, std::nullopt}};
    for (const Case& c : cases) {
        EXPECT_EQ(m_Session->CommunityServerIndexOfChannel(c.channel), c.server) << c.channel;
    }
}

TEST_F(SessionValuesTest, ServiceInfoAddressOfEachHostList) {
    struct Case {
        NSession::SLVServerList list;
        const char* url;
    };
    const Case cases[] = {
        {NSession::SLVServerList::TEST, "https://slv-test.example.invalid:1305/API/GetServiceInfo.aspx"},
        {NSession::SLVServerList::LIVE, "https://slv.example.invalid:1305/API/GetServiceInfo.aspx"},
        {NSession::SLVServerList::DEV, ""},
    };
    for (const Case& c : cases) {
        m_Session->SLVSelecteServer = c.list;
        EXPECT_EQ(m_Session->GetSLVSystemURL(), c.url);
    }
}

TEST_F(SessionValuesTest, HandOverValuesBetweenScreens) {
    m_Session->SetTryItemDetailGuid("77", 5001);
    EXPECT_EQ(m_Session->m_SelectItemGuid, "77");
    EXPECT_EQ(m_Session->m_SelectItemDataIndex, 5001);

    struct Case {
        bool open;
        int tab;
        bool reopens;
    };
    const Case cases[] = {{true, 0, true}, {true, 2, true}, {true, -1, false}, {false, 1, false}};
    EXPECT_FALSE(m_Session->CheckPost());
    EXPECT_EQ(m_Session->GetPostTab(), -1);
    for (const Case& c : cases) {
        m_Session->SetOpnePost(c.open, c.tab);
        EXPECT_EQ(m_Session->CheckPost(), c.reopens) << c.open << " " << c.tab;
        EXPECT_EQ(m_Session->GetPostTab(), c.tab);
    }

    const eng::DateTime serverNow =
        eng::DateTime::Now().Add(eng::TimeSpan(3600 * eng::TimeSpan::TicksPerSecond));
    m_Session->SetServerTimeNow(serverNow);
    EXPECT_EQ(m_Session->ServerTime(), serverNow);
    EXPECT_NEAR(m_Session->ServerOffsetTime().TotalSeconds(), 3600.0, 1.0);
}

}  // namespace
