// A battle start refreshes the hired mercenary once: the information answer sets the hire, its end and the
// enhance level; only a failed answer makes the next start ask again.
#include "client/model/modes/NMercenaryInven.h"
#include "client/net/packets/modes/WebPacketMercenaryInfo.h"
#include "engine/codec/JsonCodec.h"
#include "tests/client/modes/ModeServerFixture.h"

namespace {

class MercenaryRefreshTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        m_Mercenaries = eng::SceneObject::Create("Mercenaries")->AddComponent<NMercenaryInven>();
    }
    // The crystal dungeon's start (its checks passed): it refreshes the hire before its request.
    void Start() {
        TryStage(3);
        m_Stage->StartCrystalDungeonGame();
        ASSERT_TRUE(RunQueue());
    }
    NMercenaryInven* m_Mercenaries = nullptr;
};

TEST_F(MercenaryRefreshTest, AStartAsksOnceAndAFailedAnswerAsksAgain) {
    WebPacket::MercenaryInfoRecords::Response hired;
    hired.hire_card_info.emplace(1002u);
    hired.hire_card_info->card_seq = 77;
    hired.hire_price = 400;
    hired.hire_expire_dt = NSession::ServerNow().AddHours(2);
    hired.mercenary_spawn_enhance = 3;
    m_Server->SetReply("MercenaryInfo", eng::JsonCodec::Encode(hired));

    Start();
    EXPECT_EQ(m_Server->PostCount("MercenaryInfo"), 1u);
    ASSERT_TRUE(m_Mercenaries->HireInfo().card);
    EXPECT_EQ(m_Mercenaries->HireInfo().card->CardSeq(), 77u);
    EXPECT_EQ(m_Mercenaries->HireInfo().downPayment, 400u);
    EXPECT_TRUE(m_Mercenaries->IsEffectiveHire());
    EXPECT_EQ(m_Mercenaries->Enhance(), 3);

    // Fresh information is not asked for again; a refused answer keeps the hire and makes it stale.
    Start();
    EXPECT_EQ(m_Server->PostCount("MercenaryInfo"), 1u);
    m_Server->SetReply("MercenaryInfo", R"({"ret_code":1})");
    EXPECT_TRUE(m_Mercenaries->Request_MercenaryInfo(true));
    ASSERT_TRUE(RunQueue());
    EXPECT_TRUE(m_Mercenaries->DirtyInfo());
    EXPECT_TRUE(m_Mercenaries->IsEffectiveHire());

    // An answer without a hire keeps the hero but always takes the end the server gives.
    WebPacket::MercenaryInfoRecords::Response ended;
    ended.hire_expire_dt = NSession::ServerNow().AddHours(-1);
    m_Server->SetReply("MercenaryInfo", eng::JsonCodec::Encode(ended));
    Start();
    EXPECT_EQ(m_Server->PostCount("MercenaryInfo"), 3u);
    ASSERT_TRUE(m_Mercenaries->HireInfo().card);
    EXPECT_FALSE(m_Mercenaries->IsEffectiveHire()) << "the hire has ended";
}

}  // namespace
