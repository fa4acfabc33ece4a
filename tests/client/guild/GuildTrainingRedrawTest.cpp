// A training started or stopped redraws the hero's own row on the training screen: another row's hero, only
// placed and not yet sent, stays in its row (a rebuild would bind the rows to the records by position again).
#include "client/guild/economy/NGuildTrainingGui.h"
#include "client/guild/economy/NGuildTrainingGuiObj.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/World.h"
#include "tests/client/guild/GuildServerFixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

using State = NGuildTrainingGuiObj::TrainingState;
constexpr std::uint64_t kPlacedSeq = 4401;
constexpr std::uint64_t kSentSeq = 4402;

class GuildTrainingRedrawTest : public guildtest::GuildServerTest {
public:
    void SetUp() override {
        GuildServerTest::SetUp();
        Login();
        SettleTrainingAsks();
        NetGuildLabInfo lab;
        lab.labType = NGuildLaboratory::Training;
        lab.labLevel = 4;  // two slots
        m_Guild->m_GuildLabInfo = {lab};
        // With no training records, both open rows start empty.
        m_Guild->m_TrainingInfoList.clear();
        std::vector<NetCardInfo> records;
        for (std::uint64_t seq : {kPlacedSeq, kSentSeq}) {
            NetCardInfo& record = records.emplace_back(1001u);
            record.card_seq = seq;
            NCardTroopInven::TroopDic().TroopJoin(
                std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record)));
        }
        // The stand-in holds the heroes too: the picker may ask for the collection anew.
        m_Server->SetHeroes("mode", records);
    }
    void TearDown() override {
        // The hero collection is static and would carry these heroes into the next test.
        NCardTroopInven::Clear();
        GuildServerTest::TearDown();
    }
    // One row as the test compares it: its state and the hero's number, 0 when it holds none.
    // PrintTo makes a failed comparison readable as state/number.
    struct Row {
        State state;
        std::uint64_t hero;
        bool operator==(const Row&) const = default;
        friend void PrintTo(const Row& row, std::ostream* out) {
            *out << static_cast<int>(row.state) << "/" << row.hero;
        }
    };
    // Keeps the screen's order, so a hero that moved to another row fails the comparison.
    static std::vector<Row> Rows(const NGuildTrainingGui& screen) {
        std::vector<Row> rows;
        for (const auto& row : screen.m_Rows) {
            rows.push_back({row->TState(), row->CardInst() ? row->CardInst()->CardSeq() : 0});
        }
        return rows;
    }
};

TEST_F(GuildTrainingRedrawTest, AStartOrAStopRedrawsOnlyTheHerosRow) {
    eng::SceneObject* object = NObjectTemplate::Find(NGuildTrainingGui::kPath)->Instantiate();
    eng::testing::RunFrames(1);
    NGuildTrainingGui* screen = object->GetComponent<NGuildTrainingGui>();
    ASSERT_NE(screen, nullptr);
    // The picker's first look at the collection (its answer rebuilds the screen) comes before any placing.
    ASSERT_TRUE(RunQueue());
    const NTroopDic& heroes = NCardTroopInven::TroopDic();
    // Each call takes the next free row, so the placed hero is in row 0 and the sent one in row 1.
    // After the start there is a single record; bound by position it would land in row 0 and push
    // the placed hero out.
    ASSERT_TRUE(screen->SetTrainning(heroes.FindCardInst(kPlacedSeq)));
    ASSERT_TRUE(screen->SetTrainning(heroes.FindCardInst(kSentSeq)));
    ASSERT_EQ(Rows(*screen),
              (std::vector<Row>{{State::Ready, kPlacedSeq}, {State::Ready, kSentSeq}, {State::Lock, 0}}));

    // Training that starts at the current server time has only just begun, so the row shows it
    // running and not ended.
    const std::string entered = NSession::ServerNow().ToIsoString();
    m_Server->SetReply("GuildCardSendTraining", R"({"ret_code":0,"trainingEnterDate":")" + entered +
                                                    R"(","cardExp":0,"userFlag":100})");
    ASSERT_TRUE(Run(m_Session->Process_GuildCardSendTraining(kSentSeq, 1)));
    eng::testing::RunFrames(2);
    ASSERT_NE(m_Guild->FindGuildTraininfo(kSentSeq), nullptr);
    EXPECT_EQ(Rows(*screen),
              (std::vector<Row>{{State::Ready, kPlacedSeq}, {State::Training, kSentSeq}, {State::Lock, 0}}))
        << "the placed hero keeps its row; the sent one trains in its own";

    // The last argument is 1 to start and 0 to stop. The stop removes the record but not the slot,
    // so row 1 turns to None and there are still three rows.
    ASSERT_TRUE(Run(m_Session->Process_GuildCardSendTraining(kSentSeq, 0)));
    eng::testing::RunFrames(2);
    EXPECT_EQ(m_Guild->FindGuildTraininfo(kSentSeq), nullptr);
    EXPECT_EQ(Rows(*screen),
              (std::vector<Row>{{State::Ready, kPlacedSeq}, {State::None, 0}, {State::Lock, 0}}))
        << "the stopped hero's row is open again";
    // The screen goes before TearDown clears the heroes its rows refer to.
    eng::World::Destroy(object);
    eng::testing::RunFrames(1);
}

}  // namespace
