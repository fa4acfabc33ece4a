#pragma once

#include "client/modes/challenge/NChallengeTemplateParts.h"

class NChallengeRewardObjectGui;
class NSceneChallengeRootGui;
namespace eng {
class SceneObject;
}

// The templates of the league's lists: the ranking row and the league screen's ranking pages, the season
// ranking panel, and the reward table with its rows.
namespace NChallengeListTemplates {

constexpr const char* kRankRowPath = "bundle/gui/challenge/NChallengeRankObjGui.prefab";
constexpr const char* kRewardTablePath = "bundle/gui/challenge/NPanelChallengeRewardTableDlg.prefab";
constexpr const char* kRewardRowPath = "bundle/gui/challenge/NChallengeRewardObjectGui.prefab";

// The rows, the season panel and the reward table.
void Register();
// A reward row's widgets on the row (the league's and the death temple's reward rows share the layout).
void BuildRewardRow(eng::SceneObject& root, NChallengeRewardObjectGui& row);
// A page of the league screen: its toggle (in the screen's page group) shows the page while it is on and
// keeps its index as the screen's chosen page.
void AddPage(eng::SceneObject& root, NSceneChallengeRootGui& screen, const char* toggleName,
             eng::SceneObject& page, float x, float y, const char* caption);
// The ranking pages, one per kind in the order of the screen's page index: tier, this week, friends, hall
// of fame, one's own ranking. The tier page steps through the tier groups.
void AddRankPages(eng::SceneObject& root, NSceneChallengeRootGui& screen);
// A page's rows, seen through the page's window below its header.
NChallengeTemplateParts::List AddPageList(eng::SceneObject& page, float rowHeight);

}  // namespace NChallengeListTemplates
