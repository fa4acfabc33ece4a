/*
 * Checks where grids, tables and wrap lists put their children, by laying out small sets and
 * comparing local positions with values worked out by hand. Grid and table tests build under the
 * fixture's panel and read positions through LocalPositions, which rounds off the error of the
 * root's scale. Most layouts are asked for directly with Reposition or WrapContent and take effect
 * at once; one grid test also runs frames to see the layout on start and the requested one. Y
 * grows upwards, so later rows have negative y.
 */
#include "GuiFixture.h"
#include "engine/gui/GuiCenterOnChild.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiWrapContent.h"

#include <cmath>

using namespace guitest;

namespace {

using GuiLayoutTest = GuiTest;
using Positions = std::vector<eng::Vector2>;

// Rounded to a hundredth: positions pass through the root's scale and back.
Positions LocalPositions(const std::vector<eng::SceneObject*>& objects) {
    Positions out;
    for (eng::SceneObject* object : objects) {
        // A value such as -99.998 becomes -100, which allows exact comparison. A tiny negative
        // becomes -0, which still equals 0.
        out.emplace_back(std::round(object->LocalPosition().x * 100.0f) / 100.0f,
                         std::round(object->LocalPosition().y * 100.0f) / 100.0f);
    }
    return out;
}

TEST_F(GuiLayoutTest, GridPlacesCellsByArrangementLineLengthAndPivot) {
    using A = eng::GuiGrid::Arrangement;
    struct Case {
        const char* name;
        A arrangement;
        int perLine;
        eng::GuiPivot pivot;
        int count;
        Positions expected;
    };
    // Cells are 100 by 50. With three per line, item 3 opens the second row at (0, -50). Zero per
    // line means no limit. The pivot then shifts the whole block: three centred cells span 200
    // between first and last and move left by 100, and the bottom right block of 2 by 2 moves by
    // (-100, 50), so its last cell lands on the origin.
    const Case cases[] = {
        {"rows of three",
         A::Horizontal,
         3,
         eng::GuiPivot::TopLeft,
         5,
         {{0, 0}, {100, 0}, {200, 0}, {0, -50}, {100, -50}}},
        {"columns of two", A::Vertical, 2, eng::GuiPivot::TopLeft, 3, {{0, 0}, {0, -50}, {100, 0}}},
        {"one centred line", A::Horizontal, 0, eng::GuiPivot::Center, 3, {{-100, 0}, {0, 0}, {100, 0}}},
        {"bottom right block",
         A::Horizontal,
         2,
         eng::GuiPivot::BottomRight,
         4,
         {{-100, 50}, {0, 50}, {-100, 0}, {0, 0}}},
        {"empty", A::Horizontal, 2, eng::GuiPivot::Center, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::SceneObject* object = Object("Grid", &m_Panel->Owner());
        auto* grid = object->AddComponent<eng::GuiGrid>();
        grid->SetCellWidth(100.0f);
        grid->SetCellHeight(50.0f);
        grid->SetArrangement(c.arrangement);
        grid->SetMaxPerLine(c.perLine);
        grid->SetPivot(c.pivot);
        std::vector<eng::SceneObject*> children;
        for (int i = 0; i < c.count; ++i) {
            // The children are plain objects without a size; the grid spaces them by its cell size
            // alone.
            children.push_back(Object("Item" + std::to_string(i), object));
        }
        grid->Reposition();
        EXPECT_EQ(LocalPositions(children), c.expected);
        eng::World::DestroyImmediate(object);
    }
}

TEST_F(GuiLayoutTest, GridSkipsInactiveChildrenSortsAndRepositionsOnRequest) {
    eng::SceneObject* object = Object("Grid", &m_Panel->Owner());
    auto* grid = object->AddComponent<eng::GuiGrid>();
    grid->SetCellWidth(10.0f);
    int layouts = 0;
    grid->onReposition.emplace_back([&layouts] { ++layouts; });
    eng::SceneObject* c = Object("C", object);
    eng::SceneObject* pooled = Object("B", object);
    eng::SceneObject* a = Object("A", object);
    pooled->SetActive(false);
    eng::testing::RunFrames(1);  // laid out on start
    EXPECT_EQ(layouts, 1);
    // Without sorting the children keep the order they were created in. The inactive B takes no
    // cell, so A follows C directly at 10.
    EXPECT_EQ(LocalPositions({c, a}), (Positions{{0, 0}, {10, 0}}));

    grid->SetSorting(eng::GuiGrid::Sorting::Alphabetic);
    // The request and the direct call are separate: Reposition lays out at once (2) and leaves the
    // request standing, the next frame serves it (3), and the frame after that adds nothing.
    grid->SetRepositionNow(true);
    grid->Reposition();  // now, and once more on the next update
    EXPECT_EQ(layouts, 2);
    eng::testing::RunFrames(1);
    EXPECT_EQ(layouts, 3);
    eng::testing::RunFrames(1);
    EXPECT_EQ(layouts, 3);
    EXPECT_FALSE(grid->RepositionNow());
    EXPECT_EQ(LocalPositions({a, c}), (Positions{{0, 0}, {10, 0}}));

    grid->SetSorting(eng::GuiGrid::Sorting::Custom);
    // True means x goes before y, so this sorts names downwards: C, B, A. With hiding off, the
    // inactive B gets the middle cell.
    grid->onCustomSort = [](eng::SceneObject* x, eng::SceneObject* y) { return x->Name() > y->Name(); };
    grid->SetHideInactive(false);
    grid->Reposition();
    EXPECT_EQ(LocalPositions({c, pooled, a}), (Positions{{0, 0}, {10, 0}, {20, 0}}));
}

TEST_F(GuiLayoutTest, TableSizesColumnsAndRowsByTheirLargestChild) {
    eng::SceneObject* object = Object("Table", &m_Panel->Owner());
    auto* table = object->AddComponent<eng::GuiTable>();
    table->SetColumns(2);
    table->SetPadding({5.0f, 5.0f});
    std::vector<eng::SceneObject*> children{&Widget("Wide", object, 0, 0, 100, 40, 0, false)->Owner(),
                                            &Widget("Small", object, 0, 0, 60, 20, 0, false)->Owner(),
                                            &Widget("Middle", object, 0, 0, 80, 30, 0, false)->Owner()};
    table->Reposition();
    // Padding adds 5 on each side, so the columns are 110 and 70 wide and the rows 50 and 40 high.
    // Children sit at the top left of their cells: Small has x = 110 + 5 + 30 = 145 and y = -(5 +
    // 10) = -15, Middle has y = -(50 + 5 + 15) = -70.
    EXPECT_EQ(LocalPositions(children), (Positions{{55, -25}, {145, -15}, {45, -70}}));

    table->SetDirection(eng::GuiTable::Direction::Up);
    table->SetCellAlignment(eng::GuiPivot::Center);
    table->Reposition();
    // Rows now grow upwards and children sit in the middle of their cells: Middle moves to x = 110
    // / 2 = 55 and y = 50 + 40 / 2 = 70.
    EXPECT_EQ(LocalPositions(children), (Positions{{55, 25}, {145, 25}, {55, 70}}));
}

}  // namespace

namespace {

TEST_F(GuiLayoutTest, WrapListCentresItsWheelsChildAndTurnsAroundTheEnds) {
    // The list has no parent, so the root's scale does not touch it and the heights can be
    // compared without rounding.
    eng::SceneObject* list = eng::SceneObject::Create("Days");
    auto* wheel = list->AddComponent<eng::GuiCenterOnChild>();
    auto* wrap = list->AddComponent<eng::GuiWrapContent>();
    wrap->SetItemSize(10);
    std::vector<eng::SceneObject*> entries;
    for (const char* name : {"01", "02", "03", "04", "05"}) {
        entries.push_back(eng::SceneObject::Create(name, list));
    }
    auto heights = [&] {
        std::vector<float> ys;
        for (eng::SceneObject* entry : entries) {
            ys.push_back(entry->LocalPosition().y);
        }
        return ys;
    };
    wrap->WrapContent();  // no centre yet: the first entry
    // Five entries of 10 make a ring of 50. Entry 04 would lie at -30 and goes to -30 + 50 = 20,
    // and 05 goes from -40 to 10, so the entries spread evenly around the centre.
    EXPECT_EQ(heights(), (std::vector<float>{0, -10, -20, 20, 10}));
    ASSERT_TRUE(wrap->Step(-1));  // back past the first entry: the last
    EXPECT_EQ(wheel->CenteredObject(), entries[4]);
    EXPECT_EQ(heights(), (std::vector<float>{-10, -20, 20, 10, 0}));
    // From index 4, seven steps on give 11, and 11 modulo 5 is 1, the entry "02".
    ASSERT_TRUE(wrap->Step(7));
    EXPECT_EQ(wheel->CenteredObject()->Name(), "02");
    EXPECT_EQ(heights(), (std::vector<float>{10, 0, -10, -20, 20}));
    eng::SceneObject* bare = eng::SceneObject::Create("Bare");
    EXPECT_FALSE(bare->AddComponent<eng::GuiWrapContent>()->Step(1)) << "no wheel";
}

}  // namespace
