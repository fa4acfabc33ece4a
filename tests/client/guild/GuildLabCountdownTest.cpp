// A laboratory row whose research reaches its end: shown done at once, then the laboratories asked for once.
#include "client/data/NConstantsCS.h"
#include "client/guild/economy/lab/NGuildTechGuiObj.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/Testing.h"
#include "tests/client/guild/GuildServerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Puts a laboratory row and the guild model in the same state, a research that has just run out,
// and follows what the row does over the next frames. The row must first set both its own record
// and the model's to normal, and only then does the queue carry its request. The requests are
// counted in the server's log as a difference from an earlier count, so those from the login don't
// matter.
class GuildLabCountdownTest : public guildtest::GuildServerTest {
public:
    void SetUp() override {
        GuildServerTest::SetUp();
        FoundHearth();
    }
    int LabInfoAsks() const {
        return static_cast<int>(std::ranges::count(m_Server->Requests(), std::string("GuildLabInfo"),
                                                   [](const auto& request) { return request.packet; }));
    }
};

TEST_F(GuildLabCountdownTest, AnEndedResearchShowsDoneAndAsksForTheLaboratoriesOnce) {
    NetGuildLabInfo training;
    training.labType = NGuildLaboratory::Training;
    training.labLevel = 0;
    training.labState = NGuildLabState::Research;
    // One second in the past: the countdown is over before the row's first frame, so the test
    // needn't wait for it.
    training.labResearchDate = NSession::ServerNow().AddSeconds(-1.0);
    m_Guild->m_GuildLabInfo = {training};
    eng::SceneObject* object = NObjectTemplate::Find(NGuildTechGuiObj::kPath)->Instantiate();
    auto* row = object->GetComponent<NGuildTechGuiObj>();
    row->SetLabInfo(training);
    const int before = LabInfoAsks();
    eng::testing::RunFrames(2);
    EXPECT_EQ(row->LabInfo()->labState, NGuildLabState::Normal) << "before the answer";
    EXPECT_EQ(m_Guild->FindGuildLabinfo(NGuildLaboratory::Training)->labState, NGuildLabState::Normal);
    ASSERT_TRUE(RunQueue());
    // The long run would bring out a row that keeps asking; the queue is then run again so that a
    // second request would reach the log before the count.
    eng::testing::RunFrames(180);
    RunQueue();
    EXPECT_EQ(LabInfoAsks(), before + 1);
    EXPECT_NE(LastPosted("GuildLabInfo").find("\"labType\":1"), std::string::npos)
        << LastPosted("GuildLabInfo");
}

}  // namespace
