// The post box's pooled rows: a redraw fills the rows still in use in place (shown throughout, named and
// placed by their index), hides the surplus in the pool, and a longer list takes from the pool before it
// makes rows; a name of a shown place always finds the row shown there.
#include "client/model/social/NPostInven.h"
#include "client/social/post/NPostBoxGui.h"
#include "client/social/post/NPostObjectGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PostBoxRowsTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_Store = eng::SceneObject::Create("Stores")->AddComponent<NPostInven>();
        eng::SceneObject* root = eng::SceneObject::Create("NPostBoxPrefab");
        m_Box = root->AddComponent<NPostBoxGui>();
        m_Grid = eng::SceneObject::Create("PostGrid", root);
        m_Box->m_PostGrid = eng::Ref<eng::SceneObject>(m_Grid);
    }

    // The store holds gifts numbered 1..count (the box shows the newest first) and the box redraws.
    void Show(int count) {
        std::vector<NetPostInfo> posts;
        for (int i = 1; i <= count; ++i) {
            NetPostInfo post;
            post.postSeq = static_cast<std::uint64_t>(i);
            post.postGroup = static_cast<std::uint8_t>(POST_GROUP::GIFT);
            post.message = "Gift " + std::to_string(i);
            posts.push_back(post);
        }
        m_Store->Clear();
        m_Store->OnRecvPostAllRequest_PostInven(posts);
        m_Box->UpdateGui();
    }
    std::vector<NPostObjectGui*> Shown() const {
        std::vector<NPostObjectGui*> rows;
        for (const eng::Ref<NPostObjectGui>& row : m_Box->Rows()) {
            rows.push_back(row.Get());
        }
        return rows;
    }
    // Every row the grid holds, shown or pooled.
    std::size_t RowsMade() const { return m_Grid->GetComponentsInChildren<NPostObjectGui>(true).size(); }

    NPostInven* m_Store = nullptr;
    NPostBoxGui* m_Box = nullptr;
    eng::SceneObject* m_Grid = nullptr;
};

TEST_F(PostBoxRowsTest, ARedrawFillsTheRowsInUseInPlaceAndPoolsOnlyTheSurplus) {
    Show(4);
    const std::vector<NPostObjectGui*> first = Shown();
    ASSERT_EQ(first.size(), 4u);

    // Fewer posts: the first rows show them, still shown and named by their place; the last waits hidden.
    Show(3);
    const std::vector<NPostObjectGui*> fewer = Shown();
    ASSERT_EQ(fewer.size(), 3u);
    for (std::size_t i = 0; i < fewer.size(); ++i) {
        EXPECT_EQ(fewer[i], first[i]) << "row " << i;
        EXPECT_TRUE(fewer[i]->Owner().ActiveSelf()) << "row " << i;
        EXPECT_EQ(fewer[i]->Owner().Name(), "Post[" + std::to_string(i + 1) + "]");
        EXPECT_EQ(fewer[i]->PostGuid(), 3u - i) << "newest first";
    }
    EXPECT_FALSE(first[3]->Owner().ActiveSelf());

    // More posts than before: the pooled row comes back before any row is made.
    Show(6);
    const std::vector<NPostObjectGui*> more = Shown();
    ASSERT_EQ(more.size(), 6u);
    EXPECT_EQ(more[3], first[3]);
    EXPECT_TRUE(more[3]->Owner().ActiveSelf());
    EXPECT_EQ(more[3]->Owner().Name(), "Post[4]");
    EXPECT_EQ(more[5]->m_TxContent->Text(), "Gift 1");
    EXPECT_EQ(RowsMade(), 6u);

    // An empty store hides every row and makes none.
    Show(0);
    EXPECT_TRUE(m_Box->Rows().empty());
    for (NPostObjectGui* row : more) {
        EXPECT_FALSE(row->Owner().ActiveSelf());
    }
    EXPECT_EQ(RowsMade(), 6u);
}

TEST_F(PostBoxRowsTest, APathToAShownRowNeverReachesAHiddenRowOfTheSameName) {
    // Lists shrinking and growing in turn: every place shown is found by its name as the row shown there.
    for (const int count : {5, 2, 4, 2, 3, 6, 1, 4}) {
        SCOPED_TRACE(count);
        Show(count);
        const std::vector<NPostObjectGui*> shown = Shown();
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            eng::SceneObject* found = m_Grid->FindChild("Post[" + std::to_string(i + 1) + "]");
            EXPECT_EQ(found, &shown[static_cast<std::size_t>(i)]->Owner()) << "place " << i + 1;
        }
    }
    EXPECT_EQ(RowsMade(), 6u);
}

}  // namespace
