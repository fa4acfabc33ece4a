/*
 * Builds the league's list rows and dialogs in code and registers them as templates under their
 * paths. Register must run before a panel or ranking page looks up its row template. AddRankPages
 * and AddPage work directly on the league screen instead: they create the ranking lists and tie a
 * toggle to each page. Positions are relative to the parent object, and buttons and toggles report
 * to the component that owns the row, dialog or screen.
 */
#include "client/modes/challenge/NChallengeListTemplates.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/modes/challenge/NChallengeRankObjGui.h"
#include "client/modes/challenge/NChallengeRankerListGui.h"
#include "client/modes/challenge/NChallengeRewardObjectGui.h"
#include "client/modes/challenge/NChallengeTemplateParts.h"
#include "client/modes/challenge/NPanelChallengeRewardTableDlg.h"
#include "client/modes/challenge/NPanelChallengeSeasonRankGui.h"
#include "client/modes/challenge/NSceneChallengeRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiToggle.h"

#include <string>

namespace NChallengeListTemplates {

namespace {

using NChallengeTemplateParts::Label;
using NChallengeTemplateParts::Mark;
using NChallengeTemplateParts::Sprite;

// The ranking page toggles share one group number and the reward tabs another, which keeps the two
// sets apart.
constexpr int kPageGroup = 61;
constexpr int kRewardTabGroup = 71;
constexpr int kPointLabels = 6;
// The rows are 70 high, so this step leaves 6 units between neighbours.
constexpr float kRowHeight = 76.0f;
// A ranking page's window on its rows, and its header (the group's name, the tier steps) just above it,
// below the page tabs.
constexpr float kPageWidth = 680.0f;
// Half the height is 200, so around the page's centre the window ends 35 units below the header at
// 235. A height above 470 would run into the header.
constexpr float kPageHeight = 400.0f;
constexpr float kHeaderY = 235.0f;

// One player of a ranking: rank, portrait, name, guild, season, points and tier, one's own mark, and the
// season, hall-of-fame player and visit buttons.
void RegisterRankRow() {
    NObjectTemplate::Register(kRankRowPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiSprite>()->SetDimensions(520, 70);
        auto* row = root.AddComponent<NChallengeRankObjGui>();
        // Rank and its description are children of the table, not of the row, so they belong to
        // the table's layout.
        eng::SceneObject* rank = NMessageBoxSlots::AddChild(root, "RankTable", -230.0f, 0.0f);
        row->m_RankTable = eng::Ref<eng::GuiTable>(rank->AddComponent<eng::GuiTable>());
        row->m_Rank = Label(*rank, "Rank", 0.0f, 10.0f);
        row->m_RankDesc = Label(*rank, "RankDesc", 0.0f, -15.0f);
        // Gold, silver and bronze for the first three.
        row->m_TopRankFontColor = {eng::Color::FromBytes(255, 200, 40), eng::Color::FromBytes(200, 200, 210),
                                   eng::Color::FromBytes(205, 127, 50)};
        row->m_TopRankFontSize = 30;
        row->m_SpTitleCard = Sprite(root, "SpTitleCard", -160.0f, 0.0f);
        row->m_NickName = Label(root, "NickName", -40.0f, 15.0f);
        row->m_GuildName = Label(root, "GuildName", -40.0f, -15.0f);
        row->m_lbSeasonNumber = Label(root, "lbSeasonNumber", 60.0f, 15.0f);
        row->m_PvpPoint = Label(root, "PvpPoint", 60.0f, -15.0f);
        row->m_GroupEmblem = Sprite(root, "GroupEmblem", 140.0f, 0.0f);
        row->m_TireEmblem = Sprite(root, "TireEmblem", 170.0f, 0.0f);
        row->m_TireName = Label(root, "TireName", 140.0f, -25.0f);
        row->m_TireNum = Label(root, "TireNum", 190.0f, 0.0f);
        row->m_MyFlag = Mark(root, "MyFlag");
        // The row's three buttons stand inside its right end, two over each other beside the visit, so that
        // a list at the screen's right side still shows them (they stood up to 400 units past its end).
        const auto button = [&](const char* name, float x, float y, const char* operation,
                                const char* caption = nullptr) {
            // The operation is handed over by name, so the string has to match an operation that
            // the row component offers. Renaming the method means changing it here too.
            eng::GuiButton* made = NMessageBoxSlots::AddButton(root, name, x, y, row, operation, "Label", caption);
            if (auto* box = made->Owner().GetComponent<eng::GuiSprite>()) {
                // At 80 by 32 the two stacked buttons, 36 apart, keep a gap of 4. They end at 215
                // + 40 = 255 and the visit button begins at 300 - 40 = 260, so a wider box would
                // overlap.
                box->SetDimensions(80, 32);
            }
        };
        // The season's ranking and that player's league troop: each says which it opens, not both "Details".
        button("Btn_SeasonDetail", 215.0f, 18.0f, "OnClick_SeasonDetail", "Challenge_Season");
        button("Btn_SeasonUserDetail", 215.0f, -18.0f, "OnClick_SeasonUserDetail", "Label_VisitMenu_Hero");
        // No caption is given here, so AddButton receives null for it.
        button("Btn_Visit", 300.0f, 0.0f, "OnClick_Visit");
    });
}

// A past season's hall of fame in ranking rows.
void RegisterSeasonPanel() {
    NObjectTemplate::Register(NPanelChallengeSeasonRankGui::kPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelChallengeSeasonRankGui>();
        NMessageBoxSlots::BuildFrame(root, *panel, 700, 560);
        panel->m_lbTitle = Label(root, "lbTitle", 0.0f, 240.0f);
        const NChallengeTemplateParts::List list =
            NChallengeTemplateParts::AddList(root, 0.0f, 0.0f, kRowHeight);
        panel->m_Scroll = eng::Ref<eng::GuiScrollView>(list.scroll);
        panel->m_Grid = eng::Ref<eng::GuiGrid>(list.grid);
        // The panel uses the same row template as the ranking pages, so a change to that row shows
        // in both.
        panel->m_Child = NObjectTemplate::Find(kRankRowPath);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 300.0f, 240.0f, panel, "OnClick_Close", "Label");
    });
}

// One reward of the table: ranks or tier, points, and the amounts in their own groups.
void RegisterRewardRow() {
    NObjectTemplate::Register(kRewardRowPath, "UI", [](eng::SceneObject& root) {
        // The layout sits in BuildRewardRow, which takes the root and the component, so other code
        // can build the same row on an object of its own.
        BuildRewardRow(root, *root.AddComponent<NChallengeRewardObjectGui>());
    });
}

// The reward table: the tier groups' entry points and a tab each for rank, tier and first-time tier
// rewards, drawn when its toggle turns on.
void RegisterRewardTable() {
    NObjectTemplate::Register(kRewardTablePath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelChallengeRewardTableDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 1000, 640);
        for (int i = 0; i < kPointLabels; ++i) {
            const std::string name = "PointOver" + std::to_string(i + 1);
            // Names count from 1 and the list from 0: element 0 is "PointOver1" at height 200, and
            // element 5 is "PointOver6" at 200 - 300 = -100.
            dialog->m_PointLabels.push_back(Label(root, name.c_str(), -420.0f, 200.0f - 60.0f * i));
        }
        static constexpr const char* kTabs[] = {"TgRank", "TgTier", "TgFirstTier"};
        static constexpr const char* kTabCaptions[] = {"Label_RewardTab_Rank", "Label_RewardTab_Tier",
                                                       "Label_RewardTab_FirstTier"};
        // The toggle handlers hold references, not raw pointers, and test them on each call, as
        // the dialog or a page may be gone by then.
        const eng::Ref<NPanelChallengeRewardTableDlg> held(dialog);
        for (int tab = 0; tab < 3; ++tab) {
            // Adding 2 to the name skips its "Tg", so "TgRank" gives "PageRank". A tab name
            // without a two letter prefix would lose its first letters.
            eng::SceneObject* page =
                NMessageBoxSlots::AddChild(root, std::string("Page") + (kTabs[tab] + 2), 80.0f, -20.0f);
            // Pages start hidden, and the handler below shows one when its toggle turns on.
            page->SetActive(false);
            const NChallengeTemplateParts::List list =
                NChallengeTemplateParts::AddList(*page, 0.0f, 0.0f, kRowHeight);
            // Grid, scroll view, row template and toggle are appended in the same pass, so index
            // tab means the same tab in all four lists. OnChange_Toggle receives that index, so a
            // tab must not skip one of them.
            dialog->m_Grids.emplace_back(list.grid);
            dialog->m_ScrollViews.emplace_back(list.scroll);
            dialog->m_ChildPrefabs.push_back(NObjectTemplate::Find(kRewardRowPath));
            // The three tabs stand at -200, 0 and 200.
            eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(root, kTabs[tab], -200.0f + 200.0f * tab,
                                                                 270.0f, kRewardTabGroup, kTabCaptions[tab]);
            toggle->onChange.emplace_back(
                [held, shown = eng::Ref<eng::SceneObject>(page), on = eng::Ref<eng::GuiToggle>(toggle), tab] {
                    if (eng::SceneObject* tabPage = shown.Get(); tabPage && on.Get()) {
                        // The page takes the toggle's value, so turning a tab off hides its page.
                        // This comes before OnChange_Toggle, which then finds the page already in
                        // its new state.
                        tabPage->SetActive(on.Get()->Value());
                    }
                    if (NPanelChallengeRewardTableDlg* table = held.Get()) {
                        table->OnChange_Toggle(tab);
                    }
                });
            dialog->m_Toggles.emplace_back(toggle);
        }
        NMessageBoxSlots::AddButton(root, "Btn_Close", 440.0f, 280.0f, dialog, "OnClick_Close", "Label");
    });
}

}  // namespace

// Fills the component's references while it creates the parts. It adds a sprite and children on
// each call, so call it once for a root.
void BuildRewardRow(eng::SceneObject& root, NChallengeRewardObjectGui& reward) {
    NChallengeRewardObjectGui* row = &reward;
    root.AddComponent<eng::GuiSprite>()->SetDimensions(600, 70);
    row->m_RankNum = Label(root, "RankNum", -250.0f, 0.0f);
    // Stands on the same spot as the rank number, since a reward is given either for ranks or for
    // a tier.
    row->m_GroupEmblem = Sprite(root, "GroupEmblem", -250.0f, 0.0f);
    row->m_TireNum = Label(root, "TireNum", -210.0f, 0.0f);
    eng::SceneObject* table = NMessageBoxSlots::AddChild(root, "RankPointTable", -120.0f, 0.0f);
    row->m_RankPointTable = eng::Ref<eng::GuiTable>(table->AddComponent<eng::GuiTable>());
    row->m_Rank = Label(*table, "Rank", 0.0f, 15.0f);
    row->m_Point = Label(*table, "Point", 0.0f, -15.0f);
    row->m_Desc = Label(root, "Desc", -120.0f, -30.0f);
    eng::SceneObject* rewards = NMessageBoxSlots::AddChild(root, "RewardGrid", 100.0f, 0.0f);
    row->m_RewardGrid = eng::Ref<eng::GuiGrid>(rewards->AddComponent<eng::GuiGrid>());
    // Ruby and trophy amounts sit in objects of their own, so the whole group can be shown or
    // hidden with its label. The diamond and item labels hang directly in the grid.
    eng::SceneObject* ruby = NMessageBoxSlots::AddChild(*rewards, "RewardRubyObj", 0.0f, 0.0f);
    row->m_RewardRubyObj = eng::Ref<eng::SceneObject>(ruby);
    row->m_RewardRuby = Label(*ruby, "RewardRuby", 0.0f, 0.0f);
    eng::SceneObject* trophy = NMessageBoxSlots::AddChild(*rewards, "RewardTrophyObj", 0.0f, 0.0f);
    row->m_RewardTrophyObj = eng::Ref<eng::SceneObject>(trophy);
    row->m_RewardTrophy = Label(*trophy, "RewardTrophy", 0.0f, 0.0f);
    // The children of the grid share position 0, 0, as placing them is the grid's work.
    row->m_RewardDiamond = Label(*rewards, "RewardDiamond", 0.0f, 0.0f);
    row->m_RewardItem = Label(*rewards, "RewardItem", 0.0f, 0.0f);
}

void Register() {
    // The row templates are registered before the panels that look them up by path, so a lookup
    // finds its row no matter when the panel is built.
    RegisterRankRow();
    RegisterSeasonPanel();
    RegisterRewardRow();
    RegisterRewardTable();
}

void AddPage(eng::SceneObject& root, NSceneChallengeRootGui& screen, const char* toggleName,
             eng::SceneObject& page, float x, float y, const char* caption) {
    // The page number is the count of toggles so far plus 1: the first page gets 1, the fifth gets
    // 5. It has to be read before the new toggle is appended at the end, and the order of the
    // AddPage calls decides which number OnToggle_RankPage receives.
    const int menuNo = static_cast<int>(screen.m_RankToggles.size()) + 1;
    eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(root, toggleName, x, y, kPageGroup, caption);
    toggle->onChange.emplace_back([held = eng::Ref<NSceneChallengeRootGui>(&screen),
                                   shown = eng::Ref<eng::SceneObject>(&page),
                                   on = eng::Ref<eng::GuiToggle>(toggle), menuNo] {
        // The page is shown or hidden before the screen is told. The screen is also told when a
        // toggle turns off, and it gets the number alone, not the state.
        if (eng::SceneObject* list = shown.Get(); list && on.Get()) {
            list->SetActive(on.Get()->Value());
        }
        if (NSceneChallengeRootGui* league = held.Get()) {
            league->OnToggle_RankPage(menuNo);
        }
    });
    screen.m_RankToggles.emplace_back(toggle);
}

NChallengeTemplateParts::List AddPageList(eng::SceneObject& page, float rowHeight) {
    // Gives ranking pages one common window size; the row height is left to the caller, whose rows
    // may differ.
    return NChallengeTemplateParts::AddClippedList(page, 0.0f, 0.0f, rowHeight, kPageWidth, kPageHeight);
}

void AddRankPages(eng::SceneObject& root, NSceneChallengeRootGui& screen) {
    struct Page {
        const char* toggle;
        const char* list;
        RankingsType kind;
        const char* caption;
    };
    // The order of this table sets both the tab order and the page numbers: on a screen without
    // earlier toggles, Tier is 1 and MyRnak is 5. Moving an entry changes the numbers of those
    // around it.
    static constexpr Page kPages[] = {
        {"TgTier", "RankTier", RankingsType::Tier, "Label_Ranking_Tier"},
        {"TgHigh", "RankHigh", RankingsType::High, "Label_Ranking_High"},
        {"TgFriend", "RankFriend", RankingsType::Friend, "Label_Ranking_Friend"},
        {"TgHOF", "RankHOF", RankingsType::HOF, "Label_Ranking_HOF"},
        {"TgMyRank", "RankMyRank", RankingsType::MyRnak, "Label_Ranking_MyRank"},
    };
    float x = -120.0f;
    for (const Page& page : kPages) {
        eng::SceneObject* object = NMessageBoxSlots::AddChild(root, page.list, 300.0f, 0.0f);
        // Hidden until its toggle turns on, so the five lists, which share one position, do not
        // cover each other.
        object->SetActive(false);
        auto* list = object->AddComponent<NChallengeRankerListGui>();
        list->m_RankingsType = page.kind;
        const NChallengeTemplateParts::List rows = AddPageList(*object, kRowHeight);
        list->m_Scroll = eng::Ref<eng::GuiScrollView>(rows.scroll);
        list->m_Grid = eng::Ref<eng::GuiGrid>(rows.grid);
        list->m_Child = NObjectTemplate::Find(kRankRowPath);
        list->m_TierGroup = Label(*object, "TierGroup", 0.0f, kHeaderY);
        list->m_lbNoneRank = Label(*object, "lbNoneRank", 0.0f, 0.0f);
        // The tier ranking alone can be stepped up and down, so the other pages get no such
        // buttons. They stand at the height of the group name, 200 units to either side.
        if (page.kind == RankingsType::Tier) {
            NMessageBoxSlots::AddButton(*object, "Btn_Up", 200.0f, kHeaderY, list, "OnClick_UpTireRankings",
                                        "Label");
            NMessageBoxSlots::AddButton(*object, "Btn_Down", -200.0f, kHeaderY, list,
                                        "OnClick_DownTireRankings", "Label", "Label_Dn");
        }
        screen.m_RankerListGuis.emplace_back(list);
        AddPage(root, screen, page.toggle, *object, x, 300.0f, page.caption);
        // The tabs start at -120 and move by 130, which puts the fifth at 400. A sixth entry would
        // land at 530.
        x += 130.0f;
    }
}

}  // namespace NChallengeListTemplates
