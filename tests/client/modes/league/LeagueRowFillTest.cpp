// The shared row filling of the league's lists: a row is stretched to the list's width when it is made and
// left unanchored, so that reusing it on the next fill does not place it again.
#include "client/modes/challenge/NChallengeRowParts.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "tests/support/FrameTest.h"

#include <vector>

namespace {

constexpr const char* kFillRowPath = "bundle/gui/test/LeagueFillRow.prefab";

class LeagueRowFillTest : public testsupport::FrameTest {};

TEST_F(LeagueRowFillTest, ARowIsStretchedOnceWhenMadeAndReusedAsItStands) {
    NObjectTemplate::Register(kFillRowPath, "UI",
                              [](eng::SceneObject& root) { root.AddComponent<eng::GuiSprite>()->SetDimensions(100, 70); });
    eng::SceneObject* view = eng::SceneObject::Create("Scroll");
    view->AddComponent<eng::GuiSprite>()->SetDimensions(600, 400);
    auto* scroll = view->AddComponent<eng::GuiScrollView>();
    auto* grid = eng::SceneObject::Create("Grid", view)->AddComponent<eng::GuiGrid>();
    const std::optional<NObjectTemplate> child = NObjectTemplate::Find(kFillRowPath);
    ASSERT_TRUE(child);
    const std::vector<int> rows = {1, 2, 3};
    auto fill = [&] {
        NChallengeRowParts::FillGrid<eng::GuiSprite>(*grid, *child, scroll, "Row", rows,
                                                     [](eng::GuiSprite&, int) {});
    };
    fill();
    ASSERT_EQ(grid->Owner().ChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* row = grid->Owner().GetChild(i)->GetComponent<eng::GuiSprite>();
        EXPECT_EQ(row->Width(), 600) << "stretched to the view";
        EXPECT_FALSE(row->IsAnchored()) << "the anchors are removed once applied";
    }
    // A reused row is not placed again: what it holds stands.
    auto* first = grid->Owner().GetChild(0)->GetComponent<eng::GuiSprite>();
    first->SetWidth(300);
    fill();
    EXPECT_EQ(grid->Owner().ChildCount(), 3) << "the rows are reused";
    EXPECT_EQ(first->Width(), 300);
    first->Owner().SetActive(false);
    first->Owner().SetActive(true);
    EXPECT_EQ(first->Width(), 300) << "showing it again does not place it either";
}

}  // namespace
