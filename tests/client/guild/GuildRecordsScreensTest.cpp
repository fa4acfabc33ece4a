// The guild's ranking and record screens: the ranking page against the stand-in (its rows are guild rows
// with the war figures), the ranking row's own texts, the war season reward band, the lists without content,
// and the history data's field split.
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NGuildRewardData.h"
#include "client/data/NGuildWarRankPointData.h"
#include "client/data/NGuildWarRewardData.h"
#include "client/data/NRewardData.h"
#include "client/guild/lobby/NGuildSRObjectGui.h"
#include "client/guild/records/NGuildContributivenessGui.h"
#include "client/guild/records/NGuildLogGui.h"
#include "client/guild/records/NGuildRankFrames.h"
#include "client/guild/records/NGuildLogObjGui.h"
#include "client/guild/records/NGuildRankFrameGui.h"
#include "client/guild/records/NGuildRankObjGui.h"
#include "client/guild/records/NGuildRankRewardGui.h"
#include "client/guild/records/NGuildRewardObjectGui.h"
#include "client/guild/records/NPanelGuildCommonRewardDlg.h"
#include "client/guild/records/NPanelGuildRankDlg.h"
#include "client/guild/records/NPanelMyGuildRankDlg.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NPvpInfo.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"
#include "tests/client/guild/GuildServerFixture.h"
#include "tests/support/TableRows.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class GuildRecordsScreensTest : public guildtest::GuildServerTest {
public:
    // War tiers: bronze 5 from 0, bronze 4 from 100, gold 5 from 1000, the champions from 3000.
    static void WarTiers() {
        auto row = [](int id, int cutLine, TierGroup group, Tier tier) {
            NGuildWarRankPointData r;
            r.m_Index = id;
            r.m_MMRP_CutLine = cutLine;
            r.m_TierGroup = group;
            r.m_Tier = tier;
            return r;
        };
        NDataManager* data = NDataManager::sm_Instance.Get();
        testsupport::SetTableRows<int, NGuildWarRankPointData>(
            data->m_GuildWarRankPointDataLoad, data->m_GuildWarRankPointDataMap,
            {row(1, 0, TierGroup::Brons, Tier::Brons_5), row(2, 100, TierGroup::Brons, Tier::Brons_4),
             row(3, 1000, TierGroup::Gold, Tier::Gold_5), row(4, 3000, TierGroup::Champion, Tier::Champion)},
            &NGuildWarRankPointData::m_Index);
    }
    template <class T>
    static T* Make(const char* path) {
        const std::optional<NObjectTemplate> made = NObjectTemplate::Find(path);
        eng::SceneObject* object = made ? made->Instantiate() : nullptr;
        return object ? object->GetComponent<T>() : nullptr;
    }
    static std::vector<NGuildSRObjectGui*> ActiveRows(const NAddScrollViewItem& list) {
        std::vector<NGuildSRObjectGui*> rows;
        eng::SceneObject& grid = list.mGrid->Owner();
        for (int i = 0; i < grid.ChildCount(); ++i) {
            eng::SceneObject* row = grid.GetChild(i);
            if (auto* guild = row->ActiveSelf() ? row->GetComponent<NGuildSRObjectGui>() : nullptr) {
                rows.push_back(guild);
            }
        }
        return rows;
    }
    // A reward row of these currency amounts under the id (the sample's row stays when it has one).
    static void RewardRow(int id, std::vector<std::pair<NRewardReposit, int>> amounts) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        data->FindRewardData(id);  // the table read first, so that the row is not read over
        auto row = std::make_shared<NRewardData>();
        row->m_RewardIndex = id;
        for (const auto& [reposit, count] : amounts) {
            auto entry = std::make_shared<NRewardData::NRewardAmountInfo>();
            entry->m_Reposit = reposit;
            entry->m_CountMin = entry->m_CountMax = count;
            entry->m_RewardObtain = NRewardWay::Event;
            row->AddReward(entry);
        }
        data->m_RewardDataMap.Insert(id, row);
    }
    // Contribution bands 1 to count (ranks i to i, reward 900 + i) and one tax band.
    static void Bands(int count) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        data->m_GuildRewardLoad = true;
        data->m_GuildRewardDataMap.Clear();
        for (int id = 1; id <= count + 1; ++id) {
            auto band = std::make_shared<NGuildRewardData>();
            band->m_Id = id;
            band->m_PointType = id > count ? 1 : 0;
            band->m_RankMin = band->m_RankMax = id;
            band->m_RewardId = 900 + id;
            data->m_GuildRewardDataMap.Insert(id, band);
        }
    }
    static bool Shown(const eng::Ref<eng::SceneObject>& object) { return object && object->ActiveSelf(); }
    static std::string Text(const eng::Ref<eng::GuiLabel>& label) { return label ? label->Text() : "<none>"; }
};

// The scene's ranking page asks for the first page and lists the stand-in's guilds as guild rows that also
// show their war figures; the page number follows the first rank.
TEST_F(GuildRecordsScreensTest, TheRankingPageListsThePagesGuildsAsGuildRowsWithTheirWarFigures) {
    auto* page = Open<NPanelGuildRankDlg>(NPanelGuildRankDlg::kPath);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(NPanelGuildRankDlg::sm_Instance.Get(), page);
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("GuildRankList"), 1u);
    NGuildRankFrameGui* frame = NGuildRankFrameGui::sm_Instance.Get();
    ASSERT_NE(frame, nullptr);
    const std::vector<NGuildSRObjectGui*> rows = ActiveRows(*frame);
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(rows.size(), m_Guild->RankList().size());
    auto* first = dynamic_cast<NGuildRankObjGui*>(rows[0]);
    ASSERT_NE(first, nullptr) << "a ranking row is a guild row";
    ASSERT_TRUE(first->m_GuildInfo);
    const NetGuildInfo& g = *first->m_GuildInfo;
    EXPECT_EQ(g.guild_seq, m_Guild->RankList()[0].guild_seq);
    EXPECT_EQ(Text(first->mGuildName), eng::GuiLabel::EscapeMarkup(g.guild_name));
    EXPECT_EQ(Text(first->mGuildRank), "1");
    EXPECT_EQ(Text(first->m_WarRecord),
              eng::TextFormat::Format(NUtil::Localize("Record_WinDrawLose"), g.guild_war_win_count,
                                      g.guild_war_draw_count, g.guild_war_lose_count));
    EXPECT_EQ(Text(frame->m_TxPage), "1");
    eng::World::DestroyImmediate(&page->Owner());
    EXPECT_FALSE(NPanelGuildRankDlg::sm_Instance);
    EXPECT_FALSE(NGuildRankFrameGui::sm_Instance);
}

// On the own guild's tab the list moves onto the own guild's row; on the whole ranking it stays at its start.
TEST_F(GuildRecordsScreensTest, TheOwnGuildsTabMovesOntoItsRowAndTheWholeRankingStaysAtItsStart) {
    auto* dialog = Open<NPanelMyGuildRankDlg>(NPanelMyGuildRankDlg::kPath);
    ASSERT_NE(dialog, nullptr);
    RunQueue();
    m_Guild->m_GuildSeq = 9;
    std::vector<NetGuildInfo> page;
    for (std::uint64_t rank = 1; rank <= 10; ++rank) {
        NetGuildInfo& g = page.emplace_back();
        g.guild_seq = rank == 9 ? 9 : 100 + rank;
        g.rank = rank;
    }
    m_Guild->Push_Rank(page);
    const eng::GuiPanel* panel = dialog->mScrollView->Owner().GetComponent<eng::GuiPanel>();
    ASSERT_NE(panel, nullptr);
    dialog->m_SelectIndex = 1;
    dialog->UpdateMyGuildRankDlg();
    const float start = panel->ClipOffset().y;
    dialog->m_SelectIndex = 0;
    dialog->UpdateMyGuildRankDlg();
    EXPECT_NE(panel->ClipOffset().y, start);
    EXPECT_TRUE(dialog->m_Toggles[0]->Value());
}

// A tab chosen while the other tab's page is on its way is asked once that answer is in: the list ends with
// the chosen tab's page, never the earlier tab's.
TEST_F(GuildRecordsScreensTest, ATabChosenWhileAPageIsOnItsWayIsAskedWhenThatPageArrives) {
    auto* dialog = Open<NPanelMyGuildRankDlg>(NPanelMyGuildRankDlg::kPath);
    ASSERT_NE(dialog, nullptr);
    RunQueue();
    const std::size_t before = m_Server->PostCount("GuildRankList");
    dialog->ChangeRankTab(1);
    dialog->ChangeRankTab(0);  // refused for now: the whole ranking's page is on its way
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("GuildRankList"), before + 2);
    EXPECT_NE(LastPosted("GuildRankList").find("\"isMyRank\":true"), std::string::npos)
        << LastPosted("GuildRankList");
    EXPECT_EQ(dialog->m_SelectIndex, 0);
    EXPECT_TRUE(dialog->m_Toggles[0]->Value());
}

// A drag that ends beyond nine tenths of the log asks for the next page (the store's minute allowing) and
// keeps the bar's value for the redraw; exactly nine tenths asks nothing.
TEST_F(GuildRecordsScreensTest, TheLogAsksForMoreOnlyWhenDraggedBeyondNineTenths) {
    auto* log = Open<NGuildLogGui>(NGuildLogGui::kPath);
    ASSERT_NE(log, nullptr);
    RunQueue();
    const std::size_t asked = m_Server->PostCount("GuildHistory");
    eng::GuiProgressBar* bar = log->m_UIScrollView->VerticalScrollBar();
    ASSERT_NE(bar, nullptr);
    m_Guild->LastHistoryTime = eng::DateTime();
    bar->SetValue(0.9f);
    log->OnDragFinished();
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("GuildHistory"), asked);
    bar->SetValue(0.95f);
    log->OnDragFinished();
    RunQueue();
    EXPECT_EQ(m_Server->PostCount("GuildHistory"), asked + 1);
    EXPECT_FLOAT_EQ(log->mLastScrollVertical, 0.95f);
}

// A ranking row draws each war figure, then the guild row's texts with the other players' text escaped; a
// row without a guild record keeps what it shows.
TEST_F(GuildRecordsScreensTest, ARankingRowDrawsTheWarFiguresAndTheGuildRowsEscapedTexts) {
    WarTiers();
    auto* row = Make<NGuildRankObjGui>(NGuildRankObjGui::kPath);
    ASSERT_NE(row, nullptr);
    eng::SceneObject& owner = row->Owner();
    auto label = [&owner](const char* name) {
        return eng::Ref<eng::GuiLabel>(eng::SceneObject::Create(name, &owner)->AddComponent<eng::GuiLabel>());
    };
    row->m_WarMMR = label("MMR");
    row->m_WarWin = label("Win");
    row->m_WarLose = label("Lose");
    row->m_WarDraw = label("Draw");
    row->m_WarSuccessiveLose = label("Losing");
    row->m_TxGuildRank = label("Rank");
    row->m_GuildRank = 4;
    row->mGuildName->SetText("kept");
    row->UpdateGuildSRObjGui();
    EXPECT_EQ(row->mGuildName->Text(), "kept") << "no record, nothing drawn";

    NetGuildInfo g;
    g.guild_seq = 77;
    g.guild_name = "[ff0000]Red";
    g.guild_master_nickname = "[b]Boss";
    g.rank = 0;
    g.guild_war_rank = 12;
    g.guild_war_mmr = 1400;
    g.guild_war_lp = 1000;
    g.guild_war_win_count = 7;
    g.guild_war_lose_count = 3;
    g.guild_war_draw_count = 2;
    g.guild_war_successive_win_count = 4;
    g.guild_war_successive_lose_count = 1;
    row->m_GuildInfo = g;
    row->UpdateGuildSRObjGui();
    EXPECT_EQ(Text(row->m_TxGuildRank), eng::TextFormat::Format(NUtil::Localize("Format_Rankings"), 4));
    EXPECT_EQ(Text(row->m_WarMMR), "1400");
    EXPECT_EQ(Text(row->m_WarLP), "1000");
    EXPECT_EQ(Text(row->m_WarWin), "7");
    EXPECT_EQ(Text(row->m_WarLose), "3");
    EXPECT_EQ(Text(row->m_WarDraw), "2");
    EXPECT_EQ(Text(row->m_WarRecord),
              eng::TextFormat::Format(NUtil::Localize("Record_WinDrawLose"), 7, 2, 3));
    EXPECT_EQ(Text(row->m_WarSuccessiveWin), "4");
    EXPECT_EQ(Text(row->m_WarSuccessiveLose), "1");
    EXPECT_EQ(Text(row->mGuildName), eng::GuiLabel::EscapeMarkup("[ff0000]Red"));
    EXPECT_EQ(Text(row->mGuildMaster), eng::GuiLabel::EscapeMarkup("[b]Boss"));
    EXPECT_EQ(Text(row->mGuildRank), "-") << "unranked";
    EXPECT_EQ(Text(row->m_GuildTireNum), std::to_string(NPvpInfo::ConvertTierNum(Tier::Gold_5)));
    eng::World::DestroyImmediate(&owner);
}

// A season reward band: ranks or points by its kind, one line per reward in the fixed order, the tier
// group's emblem, the first-reward text of kind 3, and no tier number in the champions' group.
TEST_F(GuildRecordsScreensTest, AWarRewardBandShowsItsRanksOrPointsItsRewardLinesAndItsTier) {
    WarTiers();
    auto reward = std::make_shared<NRewardData>();
    auto ruby = std::make_shared<NRewardData::NRewardAmountInfo>();
    ruby->m_Reposit = NRewardReposit::RubyInven;
    ruby->m_CountMin = ruby->m_CountMax = 50;
    auto diamond = std::make_shared<NRewardData::NRewardAmountInfo>();
    diamond->m_Reposit = NRewardReposit::DiamondInven;
    diamond->m_CountMin = diamond->m_CountMax = 3;
    reward->AddReward(ruby);
    reward->AddReward(diamond);
    struct Case {
        int type;
        std::uint32_t rankMin, rankMax, pointMin;
        std::string rank;
        bool firstRewardText;
        std::string tierNumber;
    };
    const std::string champion = NUtil::Localize("TierGroup_Champion");
    const Case cases[] = {
        {1, 4, 10, 0, eng::TextFormat::Format(NUtil::Localize("Format_RankingsRange"), 4, 10), false, "5"},
        {1, 1, 1, 100, eng::TextFormat::Format(NUtil::Localize("Format_Rankings"), 1), false, "4"},
        {2, 0, 0, 1000, eng::TextFormat::Format(NUtil::Localize("Format_PointOver"), 1000), false, "5"},
        {3, 0, 0, 3000, eng::TextFormat::Format(NUtil::Localize("Format_PointOver"), 3000), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        auto* row = Make<NGuildRankRewardGui>(NGuildRankRewardGui::kPath);
        ASSERT_NE(row, nullptr);
        ASSERT_GE(row->m_Rewards.size(), 3u);
        auto band = std::make_shared<NGuildWarRewardData>();
        band->m_RewardType = c.type;
        band->m_RankMin = c.rankMin;
        band->m_RankMax = c.rankMax;
        band->m_PointMin = c.pointMin;
        band->m_RewardData = reward;
        row->SetRewardData(band);
        EXPECT_EQ(row->m_Rank->Text(), c.rank);
        EXPECT_EQ(row->m_Rewards[0]->Text(),
                  eng::TextFormat::Format(NUtil::Localize("FormatChallengeRewardRuby"), 50));
        EXPECT_EQ(row->m_Rewards[1]->Text(),
                  eng::TextFormat::Format(NUtil::Localize("FormatChallengeRewardDia"), 3));
        EXPECT_TRUE(row->m_Rewards[1]->Owner().ActiveSelf());
        const std::string firstReward =
            eng::TextFormat::Format(NUtil::Localize("FormatTagPvpTierFirstReward"), champion);
        EXPECT_EQ(row->m_Desc->Text(), c.firstRewardText ? firstReward : "");
        EXPECT_EQ(row->m_TireNum->Text(), c.tierNumber);
        std::string groupSprite, tierSprite;
        NPvpInfo::GetTierNames(NDataManager::FindGuildWarTierGroupByLP(c.pointMin),
                               NDataManager::FindGuildWarTierByLP(c.pointMin), groupSprite, tierSprite);
        EXPECT_EQ(row->m_GroupEmblem->SpriteName(), groupSprite);
        eng::World::DestroyImmediate(&row->Owner());
    }
}

// Lines are filled from the first in order and a band without rubies leaves no gap; a reward line that
// the template lacks, or an empty message, does not move on.
TEST_F(GuildRecordsScreensTest, RewardLinesFillFromTheFirstAndSkipNothingShown) {
    auto* row = Make<NGuildRankRewardGui>(NGuildRankRewardGui::kPath);
    ASSERT_NE(row, nullptr);
    auto reward = std::make_shared<NRewardData>();
    auto diamond = std::make_shared<NRewardData::NRewardAmountInfo>();
    diamond->m_Reposit = NRewardReposit::DiamondInven;
    diamond->m_CountMin = diamond->m_CountMax = 9;
    reward->AddReward(diamond);
    auto band = std::make_shared<NGuildWarRewardData>();
    band->m_RewardType = 2;
    band->m_RewardData = reward;
    row->m_Rewards[2]->SetText("old");
    row->SetRewardData(band);
    EXPECT_EQ(row->m_Rewards[0]->Text(),
              eng::TextFormat::Format(NUtil::Localize("FormatChallengeRewardDia"), 9));
    EXPECT_TRUE(row->m_Rewards[0]->Owner().ActiveSelf());
    EXPECT_FALSE(row->m_Rewards[2]->Owner().ActiveSelf()) << "an unused line is hidden";
    EXPECT_EQ(row->UpdateRewardText("", 1), 1);
    EXPECT_EQ(row->UpdateRewardText("x", 3), 3) << "no such line";
    EXPECT_EQ(row->UpdateRewardText("x", 1), 2);
    // No band: the kind is none and every figure 0.
    row->SetRewardData(nullptr);
    EXPECT_EQ(row->m_Rank->Text(), eng::TextFormat::Format(NUtil::Localize("Format_PointOver"), 0));
    EXPECT_FALSE(row->m_Rewards[0]->Owner().ActiveSelf());
    eng::World::DestroyImmediate(&row->Owner());
}

// The lists without content keep their newest instance while they live (the contribution list from its
// first frame on); the news list's redraw hides every row.
TEST_F(GuildRecordsScreensTest, TheListsWithoutContentRegisterThemselvesAndTheNewsRedrawHidesItsRows) {
    eng::SceneObject* object = eng::SceneObject::Create("Frames");
    auto* season = object->AddComponent<NGuildSeasonRankFrameGui>();
    auto* normal = object->AddComponent<NGuildNormalRankFrameGui>();
    auto* honor = object->AddComponent<NGuildHonorFrameGui>();
    auto* news = object->AddComponent<NGuildNewsFrameGui>();
    auto* contribution = object->AddComponent<NGuildContributivenessGui>();
    object->AddComponent<NGuildContributiveness>();
    EXPECT_EQ(NGuildSeasonRankFrameGui::sm_Instance.Get(), season);
    EXPECT_EQ(NGuildNormalRankFrameGui::sm_Instance.Get(), normal);
    EXPECT_EQ(NGuildHonorFrameGui::sm_Instance.Get(), honor);
    EXPECT_EQ(NGuildNewsFrameGui::sm_Instance.Get(), news);
    EXPECT_FALSE(NGuildContributivenessGui::sm_Instance) << "not before its first frame";
    eng::SceneObject* scroll = eng::SceneObject::Create("Scroll", object);
    news->mScrollView = eng::Ref<eng::GuiScrollView>(scroll->AddComponent<eng::GuiScrollView>());
    news->mGrid =
        eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid", scroll)->AddComponent<eng::GuiGrid>());
    eng::SceneObject* shown = eng::SceneObject::Create("Row", &news->mGrid->Owner());
    RunPaced([] { return false; }, 2);
    EXPECT_EQ(NGuildContributivenessGui::sm_Instance.Get(), contribution);
    news->UpdateGuildNewsFrameGui();
    EXPECT_FALSE(shown->ActiveSelf());
    eng::World::DestroyImmediate(object);
    EXPECT_FALSE(NGuildSeasonRankFrameGui::sm_Instance);
    EXPECT_FALSE(NGuildNormalRankFrameGui::sm_Instance);
    EXPECT_FALSE(NGuildHonorFrameGui::sm_Instance);
    EXPECT_FALSE(NGuildNewsFrameGui::sm_Instance);
    EXPECT_FALSE(NGuildContributivenessGui::sm_Instance);
}

// The contribution tab marks the member's band, stamps it once its reward is taken and moves the list onto
// it; a band that names no row marks nothing and leaves the list at its start.
TEST_F(GuildRecordsScreensTest, TheContributionTabMarksAndCentresTheMembersBand) {
    Bands(10);
    m_Guild->m_IsContributivenessReward = false;
    m_Guild->m_ContributivenessRewardIndex = 42;  // no band's
    auto* dialog = Open<NPanelGuildCommonRewardDlg>(NPanelGuildCommonRewardDlg::kPath);
    ASSERT_NE(dialog, nullptr);
    dialog->SelectRewardTab(static_cast<int>(NGuildRewardType::CONTRIBUTIVENESS));
    const eng::GuiPanel* panel = dialog->m_SVContributiveness->Owner().GetComponent<eng::GuiPanel>();
    ASSERT_NE(panel, nullptr);
    const float start = panel->ClipOffset().y;
    for (NGuildRewardObjectGui* row :
         NPanelGuildCommonRewardDlg::Rows(dialog->m_GridContributiveness.Get())) {
        EXPECT_FALSE(Shown(row->m_SelectMark));
    }

    m_Guild->m_ContributivenessRewardIndex = 906;
    dialog->UpdateGui();
    std::vector<NGuildRewardObjectGui*> rows =
        NPanelGuildCommonRewardDlg::Rows(dialog->m_GridContributiveness.Get());
    ASSERT_EQ(rows.size(), 10u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(Shown(rows[i]->m_SelectMark), i == 5) << i;
        EXPECT_EQ(Shown(rows[i]->m_Rewarded), i == 5) << i;
    }
    EXPECT_FALSE(dialog->m_RewardButton->Enabled());
    EXPECT_NE(panel->ClipOffset().y, start) << "moved onto the member's band";

    // Claimable: marked, not stamped, the button on.
    m_Guild->m_IsContributivenessReward = true;
    dialog->UpdateGui();
    rows = NPanelGuildCommonRewardDlg::Rows(dialog->m_GridContributiveness.Get());
    EXPECT_TRUE(Shown(rows[5]->m_SelectMark));
    EXPECT_FALSE(Shown(rows[5]->m_Rewarded));
    EXPECT_TRUE(dialog->m_RewardButton->Enabled());

    m_Guild->m_ContributivenessRewardIndex = 42;
    dialog->UpdateGui();
    EXPECT_EQ(panel->ClipOffset().y, start) << "back at its start";
}

// A band shows the first reward of gold, rubies and flags that it holds.
TEST_F(GuildRecordsScreensTest, ABandShowsItsFirstHeldRewardOfGoldRubiesAndFlags) {
    Bands(1);
    RewardRow(901, {{NRewardReposit::RubyInven, 50}, {NRewardReposit::FlagInven, 10}});
    auto* dialog = Open<NPanelGuildCommonRewardDlg>(NPanelGuildCommonRewardDlg::kPath);
    ASSERT_NE(dialog, nullptr);
    dialog->SelectRewardTab(static_cast<int>(NGuildRewardType::CONTRIBUTIVENESS));
    const std::vector<NGuildRewardObjectGui*> rows =
        NPanelGuildCommonRewardDlg::Rows(dialog->m_GridContributiveness.Get());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->m_Reward->Text(),
              eng::TextFormat::Format(NUtil::Localize("Fomat_Reward_RewardRuby"), 50));
}

// The attendance page shows the widgets of the currencies the attendance reward holds, with their counts;
// the others stay as the template has them (hidden).
TEST_F(GuildRecordsScreensTest, TheAttendancePageShowsTheCurrenciesOfTheAttendanceReward) {
    RewardRow(NConstantsCS::GuildSetting::Guild_Attendence_Reward_Id,
              {{NRewardReposit::GoldInven, 3000}, {NRewardReposit::CrystalInven, 10}});
    m_Guild->m_IsAttendReward = true;
    auto* dialog = Open<NPanelGuildCommonRewardDlg>(NPanelGuildCommonRewardDlg::kPath);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->m_RewardGold->Owner().ActiveSelf());
    EXPECT_EQ(dialog->m_RewardGold->TxCount->Text(), "x3,000");
    EXPECT_TRUE(dialog->m_RewardCrystal->Owner().ActiveSelf());
    EXPECT_EQ(dialog->m_RewardCrystal->TxCount->Text(), "x10");
    EXPECT_FALSE(dialog->m_RewardRuby->Owner().ActiveSelf());
    EXPECT_FALSE(dialog->m_RewardFlag->Owner().ActiveSelf());
}

TEST(GuildHistorySplitTest, TheNamesAndTheNumberAfterThem) {
    struct Case {
        const char* text;
        std::string name1, name2;
        int one, two;
    };
    const Case cases[] = {
        {"Amy,Bob,1500", "Amy", "Bob", 0, 1500},
        {"Amy,250", "Amy", "250", 250, 0},
        {"Amy", "Amy", "", 0, 0},
        {"Amy,lots", "Amy", "lots", 0, 0},
        {"", "", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string name1 = "x", name2 = "x";
        int value = -1;
        NGuildLogObjGui::SplitHistoryData(c.text, name1, value);
        EXPECT_EQ(name1, c.name1);
        EXPECT_EQ(value, c.one);
        NGuildLogObjGui::SplitHistoryData(c.text, name1, name2, value);
        EXPECT_EQ(name1, c.name1);
        EXPECT_EQ(name2, c.name2);
        EXPECT_EQ(value, c.two);
    }
}

}  // namespace
