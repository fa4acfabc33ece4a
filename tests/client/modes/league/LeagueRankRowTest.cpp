// A league ranking row: one's own row by user number, other players' names escaped, and the row buttons'
// refusals in localised words.
#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/modes/challenge/NChallengeRankObjGui.h"
#include "client/modes/challenge/NPanelChallengeSeasonRankGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <memory>
#include <string>

namespace {

// Feeds hand-made ranking records to a row and checks what it draws, what its buttons say and what
// they send. Row builds the record: a season other than 0 gives a hall-of-fame entry, while the
// default 0 gives a weekly one. A test wires a row with MakeRow, passes it a record through Show,
// clicks, and reads the message box through Notice. The box and the season panel's season are
// static, so tests close or reset them after use. Requests are counted on the server only after
// the queue has run.
std::shared_ptr<const NPvpUserRankInfo> Row(std::uint64_t seq, const std::string& nick,
                                            std::uint32_t season = 0, std::uint64_t rank = 1) {
    if (season != 0) {
        NetHallOfFameInfo hof;
        hof.user_seq = seq;
        hof.nick_name = nick;
        hof.season_number = season;
        hof.rank = rank;
        // The derived record leaves through a pointer to its base, so the row has to find out for
        // itself which kind it holds.
        return std::make_shared<NPvpHofRankInfo>(hof);
    }
    NetPvpRankingInfo info;
    info.user_seq = seq;
    info.nick_name = nick;
    info.rank = rank;
    return std::make_shared<NPvpUserRankInfo>(info);
}

class LeagueRankRowTest : public modestest::ModeServerTest {
public:
    // Only the own-player flag and the name label are wired. The row must therefore draw without
    // its other widgets, and a test that needs one adds it.
    NChallengeRankObjGui* MakeRow() {
        eng::SceneObject* root = eng::SceneObject::Create("Ranker0");
        auto* row = root->AddComponent<NChallengeRankObjGui>();
        row->m_MyFlag = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("MyFlag", root));
        row->m_NickName =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("Nick", root)->AddComponent<eng::GuiLabel>());
        return row;
    }
    // Hands the row its player; it draws on the next frame.
    static void Show(NChallengeRankObjGui* row, std::shared_ptr<const NPvpUserRankInfo> info) {
        row->SetPvpUserRankInfo(std::move(info));
        eng::testing::RunFrames(1);
    }
    // Gives an empty string when no box has its text label, so a missing message fails the
    // comparison instead of crashing.
    static std::string Notice() {
        eng::GuiLabel* text = NOkMessageBox::sm_ContentText.Get();
        return text ? text->Text() : std::string();
    }
};

TEST_F(LeagueRankRowTest, OnesOwnRowIsFoundByUserNumberAndNamesAreShownAsWritten) {
    // The session key is text while a record's user number is an integer; "1234" has to match
    // 1234.
    NConfigManager::SetLastSessionKey("1234");
    const std::string nick = m_User->m_NickName();
    struct Case {
        std::uint64_t seq;
        std::string nick;
        bool mine;
    } cases[] = {
        {1234, "renamed", true},
        {99, nick, false},  // another player of the same name
        {5, "[ff0000]Red[-]", false},
    };
    NChallengeRankObjGui* row = MakeRow();
    for (const Case& c : cases) {
        Show(row, Row(c.seq, c.nick));
        EXPECT_EQ(row->m_MyFlag.Get()->ActiveSelf(), c.mine) << c.seq;
        // The number follows the name in brackets, so the first case reads "renamed(1234)". Only
        // the name is escaped.
        EXPECT_EQ(row->m_NickName.Get()->Text(),
                  eng::GuiLabel::EscapeMarkup(c.nick) + "(" + std::to_string(c.seq) + ")");
    }
}

TEST_F(LeagueRankRowTest, TheRowButtonsRefuseInLocalisedWordsAndSendNothing) {
    NConfigManager::SetLastSessionKey("1234");
    NChallengeRankObjGui* row = MakeRow();
    Show(row, Row(1234, "me"));
    row->OnClick_Visit();
    EXPECT_EQ(Notice(), NUtil::Localize("ERROR_VISIT_MYSELF"));
    // Notice reads a shared label, so the box is closed before the next click to keep this message
    // from standing in for a later one.
    NOkMessageBox::CloseMessageBox();
    // Two ways to hold no season record: a weekly row at rank 3, and a season 2 entry whose rank
    // is 0.
    struct Case {
        std::uint32_t season;
        std::uint64_t rank;
    } cases[] = {{0, 3}, {2, 0}};
    for (const Case& c : cases) {
        Show(row, Row(7, "other", c.season, c.rank));
        row->OnClick_SeasonUserDetail();
        EXPECT_EQ(Notice(), "This row holds no season record.") << c.season << "/" << c.rank;
        NOkMessageBox::CloseMessageBox();
    }
    // The queue runs before the counts are read; a request still waiting in it would otherwise go
    // unnoticed and the zeros would prove nothing.
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("Visit"), 0u);
    EXPECT_EQ(m_Server->PostCount("PvpHallOfFameRankUserInfo"), 0u);
}

// The top ranks take their own colour and sizes, rank 0 the first's; other ranks the default.
TEST_F(LeagueRankRowTest, TopRanksTakeTheirOwnColourAndRankZeroTheFirsts) {
    NChallengeRankObjGui* row = MakeRow();
    row->m_Rank = eng::Ref<eng::GuiLabel>(
        eng::SceneObject::Create("Rank", &row->Owner())->AddComponent<eng::GuiLabel>());
    // Two colours make two top ranks: rank 1 takes the first, rank 2 the second, and rank 3 is
    // past the end and falls to the default. Rank 0 must not index below the first.
    row->m_TopRankFontColor = {eng::Color::Red(), eng::Color::Green()};
    row->m_DefaultRankFontColor = eng::Color::Black();
    // Both top ranks share this size. The 24 expected for rank 3 is not set here.
    row->m_TopRankFontSize = 30;
    struct Case {
        std::uint64_t rank;
        eng::Color color;
        int size;
    } cases[] = {{0, eng::Color::Red(), 30},
                 {1, eng::Color::Red(), 30},
                 {2, eng::Color::Green(), 30},
                 {3, eng::Color::Black(), 24}};
    for (const Case& c : cases) {
        Show(row, Row(7, "p", 0, c.rank));
        const eng::Color shown = row->m_Rank.Get()->GetColor();
        // Only red, green and blue are compared; alpha is left out.
        EXPECT_TRUE(shown.r == c.color.r && shown.g == c.color.g && shown.b == c.color.b) << c.rank;
        EXPECT_EQ(row->m_Rank.Get()->FontSize(), c.size) << c.rank;
        EXPECT_EQ(row->m_Rank.Get()->Text(), std::to_string(c.rank));
    }
}

// A hall-of-fame row's season button hands its season to the season panel: an open one asks for it again.
TEST_F(LeagueRankRowTest, TheSeasonButtonHandsItsSeasonToTheSeasonPanel) {
    NChallengeRankObjGui* row = MakeRow();
    Show(row, Row(7, "p"));
    row->OnClick_SeasonDetail();
    EXPECT_EQ(Notice(), NUtil::Localize("Message_Challenge_NoSeasonRecord"))
        << "a weekly row names no season";

    auto* panel = eng::SceneObject::Create("Season")->AddComponent<NPanelChallengeSeasonRankGui>();
    // The baseline is taken once the panel exists, so the later check counts only what the click
    // brings about.
    const std::size_t asked = m_Server->PostCount("PvpHallOfFameRankSeasonInfo");
    Show(row, Row(7, "p", 4, 2));
    row->OnClick_SeasonDetail();
    EXPECT_EQ(NPanelChallengeSeasonRankGui::Season(), 4u);
    // The click stores the season and the open panel reacts on a frame; only then is there a
    // request for the queue to send.
    eng::testing::RunFrames(1);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("PvpHallOfFameRankSeasonInfo"), asked + 1);
    ExpectBody("PvpHallOfFameRankSeasonInfo", {"SeasonNumber\":4"}, {});
    EXPECT_FALSE(panel->m_Dirty) << "asked once";
    // The season is static and would otherwise stay 4 for whichever test runs next.
    NPanelChallengeSeasonRankGui::SetSeason(0);
}

}  // namespace
