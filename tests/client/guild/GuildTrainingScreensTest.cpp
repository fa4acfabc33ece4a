// The guild training screen: a row per slot the training laboratory opens and one locked row, the states and
// figures of a row (the time to the top level, the experience of whole steps, the end), the picker's duty
// filter, and the stop dialog's refusal in the last 10 minutes; without a session the stop keeps the dialog
// open.
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/economy/NGuildTrainingGui.h"
#include "client/guild/economy/NGuildTrainingGuiObj.h"
#include "client/guild/economy/NPanelGuildTrainStopDlg.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/text/TextFormat.h"
#include "tests/client/guild/GuildServerFixture.h"
#include "tests/client/model/HeroFixture.h"
#include "tests/support/FrameTest.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using State = NGuildTrainingGuiObj::TrainingState;
constexpr std::uint64_t kHeroSeq = 4401;

class GuildTrainingScreensTest : public guildtest::GuildServerTest {
public:
    void SetUp() override {
        GuildServerTest::SetUp();
        Login();
        m_Guild->m_Dirty_GuildTrainingInfo = false;
        m_Guild->m_Dirty_GuildLabTechInfo = false;
        m_Guild->LastGuildLabInfoTime = NSession::ServerNow();
    }
    void TearDown() override {
        NCardTroopInven::Clear();
        GuildServerTest::TearDown();
    }
    void SetLab(std::uint16_t level) {
        NetGuildLabInfo lab;
        lab.labType = NGuildLaboratory::Training;
        lab.labLevel = level;
        m_Guild->m_GuildLabInfo = {lab};
    }
    // Hero 1001 that many experience points short of its top level (an even count of its own), training
    // since that many minutes ago, or only placed.
    std::shared_ptr<NCardInstance> Hero(int shortOfTop, std::optional<int> trainingFor) {
        NCardTroopInven::Clear();
        NetCardInfo record(1001u);
        record.card_seq = kHeroSeq;
        auto probe = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record));
        const int top = NGuildTrainingGuiObj::MaxExp(*probe);
        int exp = top - shortOfTop;
        exp -= exp % 2;
        record.card_exp = static_cast<std::uint32_t>(exp);
        record.card_guild_training = trainingFor ? 1 : 0;
        // The stand-in holds the hero too: the picker asks for the collection anew.
        m_Server->SetHeroes("mode", {record});
        auto hero = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record));
        NCardTroopInven::TroopDic().TroopJoin(hero);
        m_Guild->m_TrainingInfoList.clear();
        if (trainingFor) {
            m_Guild->m_TrainingInfoList.push_back(
                {kHeroSeq, NSession::ServerNow().AddMinutes(-*trainingFor)});
        }
        return hero;
    }
    NGuildTrainingGui* Screen() {
        eng::SceneObject* object = NObjectTemplate::Find(NGuildTrainingGui::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        return object->GetComponent<NGuildTrainingGui>();
    }
    static std::vector<State> States(const NGuildTrainingGui& screen) {
        std::vector<State> states;
        for (const auto& row : screen.m_Rows) {
            states.push_back(row->TState());
        }
        return states;
    }
};

TEST_F(GuildTrainingScreensTest, TheLaboratoryLevelOpensTheRowsAndOneLockedRowNamesTheNext) {
    struct Case {
        std::uint16_t level;
        std::vector<State> states;
        int unlockAt;
    };
    const Case cases[] = {
        {0, {State::Lock}, 1},
        {4, {State::None, State::None, State::Lock}, 7},
        {16, {State::None, State::None, State::None, State::None, State::None}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        if (c.level == 0) {
            m_Guild->m_GuildLabInfo.clear();
        } else {
            SetLab(c.level);
        }
        NGuildTrainingGui* screen = Screen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(States(*screen), c.states);
        if (c.unlockAt > 0) {
            EXPECT_EQ(screen->m_Rows.back()->m_Lab_ReqLevel_Lock->Text(),
                      eng::TextFormat::Format(NUtil::Localize("LAB_ABILITY_TrainingUnlock"), c.unlockAt));
        }
        eng::World::Destroy(&screen->Owner());
        eng::testing::RunFrames(1);
    }
}

// At laboratory level 1 (38.5 a step, 120 flags): a hero 1,000 short of the top needs 260 minutes; 15
// minutes give 38 (38.5, halves to even), 35 give 116 (115.5); past the end the row shows the end, full.
TEST_F(GuildTrainingScreensTest, ARowShowsTheTimeToTheTopAndTheExperienceOfWholeSteps) {
    SetLab(1);
    struct Case {
        const char* what;
        std::optional<int> trainingFor;
        State state;
        int gained;
    };
    const Case cases[] = {
        {"placed", std::nullopt, State::Ready, 0},
        {"15 minutes in", 15, State::Training, 38},
        {"35 minutes in", 35, State::Training, 116},
        {"past the end", 300, State::EndTraining, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<NCardInstance> hero = Hero(1000, c.trainingFor);
        const int top = NGuildTrainingGuiObj::MaxExp(*hero);
        NGuildTrainingGui* screen = Screen();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->m_Rows.size(), 2u);
        NGuildTrainingGuiObj* row = screen->m_Rows[0].Get();
        if (!c.trainingFor) {
            ASSERT_TRUE(screen->SetTrainning(hero));
        }
        EXPECT_EQ(row->TState(), c.state);
        switch (c.state) {
            case State::Ready:
                EXPECT_EQ(row->m_Lab_ReadyTimer->Text(),
                          NUtil::GetTimeString(eng::TimeSpan::FromMinutes(260)));
                EXPECT_EQ(row->m_lbNeedFlagCount->Text(), "x120");
                EXPECT_EQ(screen->GetEmptyTrainingSlot(), -1) << "the one open slot is taken";
                break;
            case State::Training:
                EXPECT_EQ(row->m_Lab_TrainingTotalExp->Text(),
                          eng::TextFormat::Format("{0}/{1}", hero->m_CardExp() + c.gained, top));
                EXPECT_LT(row->m_Sl_TrainingTotalExp->Value(), 1.0f);
                break;
            default:
                EXPECT_EQ(row->m_Lab_EndTotalExp->Text(), eng::TextFormat::Format("{0}/{1}", top, top));
                EXPECT_FLOAT_EQ(row->m_Sl_EndTotalExp->Value(), 1.0f);
                break;
        }
        eng::World::Destroy(&screen->Owner());
        eng::testing::RunFrames(1);
    }
}

// The time still to go is a multiple of 10 minutes: the stop is refused exactly while the last step runs.
// The picker offers what its duty filter leaves: not a hero lent to the guild's troops, in training, of a
// rental period or at its top level; a mercenary and the title hero may train.
TEST_F(GuildTrainingScreensTest, ThePickerHidesTheHeroesItsDutiesName) {
    SetLab(4);
    struct Case {
        std::uint64_t seq;
        std::function<void(NetCardInfo&)> mark;
        bool offered;
    };
    const Case cases[] = {
        {4501, [](NetCardInfo&) {}, true},
        {4502, [](NetCardInfo& h) { h.is_mercenary = 1; }, true},
        {4503, [](NetCardInfo& h) { h.expire_type = NItemExpireType::PeriodEnable; }, false},
        {4504, [](NetCardInfo& h) { h.expire_type = NItemExpireType::AttendenceDisable; }, false},
        {4505, [](NetCardInfo& h) { h.card_guild_troop = 1; }, false},
        {4506, [](NetCardInfo& h) { h.card_guild_training = 1; }, false},
    };
    // Heroes 1001 to 1006 of grade 3, each its own family, so that no folded list hides one behind another.
    std::vector<NCardData> rows;
    for (int k = 0; k < 6; ++k) {
        NCardData& row = rows.emplace_back();
        row.m_CardIndex = 1001 + k;
        row.m_InitGrade = 3;
        row.m_CardGroup = 1 + k;
    }
    heroes::SetCardRows(*NDataManager::sm_Instance, rows);
    NCardTroopInven::Clear();
    std::vector<NetCardInfo> records;
    for (const Case& c : cases) {
        NetCardInfo& record = records.emplace_back(static_cast<std::uint32_t>(1001 + records.size()));
        record.card_seq = c.seq;
        c.mark(record);
        NCardTroopInven::TroopDic().TroopJoin(
            std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record)));
    }
    m_Server->SetHeroes("mode", records);
    NGuildTrainingGui* screen = Screen();
    ASSERT_NE(screen, nullptr);
    RunQueue();
    eng::testing::RunFrames(2);
    eng::SceneObject* pickerObject = screen->m_HeroDeckInvenGuiObj.Get();
    ASSERT_NE(pickerObject, nullptr);
    auto* picker = pickerObject->GetComponent<NHeroDeckInvenGui>();
    ASSERT_NE(picker, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seq);
        // A pooled card of a hidden hero may linger inactive.
        const NUpdateCardInstInfo* card = picker->FindCharCardGuiByGuid(c.seq);
        EXPECT_EQ(card && card->Owner().ActiveInHierarchy(), c.offered)
            << (card ? "inactive card" : "no card");
    }
}

TEST_F(GuildTrainingScreensTest, TheStopIsRefusedInTheLastTenMinutes) {
    SetLab(10);  // 70 a step
    struct Case {
        const char* what;
        int shortOfTop;
        int trainingFor;
        bool refused;
    };
    const Case cases[] = {
        {"10 minutes left", 140, 10, true},
        {"20 minutes left", 210, 10, false},
        {"trained to the top", 70, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hero(c.shortOfTop, c.trainingFor);
        NOkMessageBox::CloseMessageBox();
        // A sent stop closes the dialog: the test holds it weakly.
        const eng::Ref<eng::SceneObject> object(
            NObjectTemplate::Find(NPanelGuildTrainStopDlg::kPath)->Instantiate());
        auto* stop = object->GetComponent<NPanelGuildTrainStopDlg>();
        stop->SetGuildTrainingInfo(m_Guild->m_TrainingInfoList.front());
        eng::testing::RunFrames(1);
        const std::size_t before = m_Server->PostCount("GuildCardSendTraining");
        stop->OnClick_StopTraining();
        RunQueue();
        EXPECT_EQ(m_Server->PostCount("GuildCardSendTraining"), before + (c.refused ? 0 : 1));
        if (c.refused) {
            EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(),
                      NUtil::Localize("Message_Guild_SendTraining_ErrRemainTime"));
        }
        if (eng::SceneObject* open = object.Get()) {
            eng::World::Destroy(open);
        }
        eng::testing::RunFrames(1);
    }
}

}  // namespace

namespace {

// Without a session nothing can go out: the stop dialog stays for another try (the connection box says why).
class GuildTrainingStopOfflineTest : public testsupport::FrameTest {};

TEST_F(GuildTrainingStopOfflineTest, AStopWithoutASessionKeepsTheDialogOpen) {
    NPanelGuildTrainStopDlg::RegisterTemplate();
    auto* guilds = eng::SceneObject::Create("Guild")->AddComponent<NGuildInven>();
    NetGuildLabInfo lab;
    lab.labType = NGuildLaboratory::Training;
    lab.labLevel = 1;
    guilds->m_GuildLabInfo = {lab};
    NetCardInfo record(1001u);
    record.card_seq = kHeroSeq;
    record.card_guild_training = 1;
    NCardTroopInven::TroopDic().TroopJoin(
        std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record)));
    const NetGuildTrainingInfo training{kHeroSeq, NSession::ServerNow().AddMinutes(-30)};
    guilds->m_TrainingInfoList = {training};
    eng::SceneObject* object = NObjectTemplate::Find(NPanelGuildTrainStopDlg::kPath)->Instantiate();
    eng::testing::RunFrames(1);
    auto* stop = object->GetComponent<NPanelGuildTrainStopDlg>();
    stop->SetGuildTrainingInfo(training);
    ASSERT_NE(stop->m_CardInst, nullptr);
    ASSERT_EQ(NSession::Existing(), nullptr);
    stop->OnClick_StopTraining();
    eng::testing::RunFrames(60);
    EXPECT_TRUE(NPanelGuildTrainStopDlg::sm_Instance) << "the dialog stays open";
    NCardTroopInven::Clear();
}

}  // namespace
