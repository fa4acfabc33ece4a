// The guild scene's shop page: every guild product on sale in any state but None, sold-out ones included, a
// product the server told nothing of shown from its row; an empty page shows an empty list.
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/guild/economy/NPanelGuildShopDlg.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/shop/screens/NShopProductFrameGui.h"
#include "client/shop/screens/NShopProductGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TableRows.h"

#include <vector>

namespace {

// Fills the product table by hand, opens the guild shop panel from its template and reads back the
// tiles it shows. Rows must run first, then Listed, which returns the product numbers and also
// leaves the active tiles in m_Tiles for closer checks. The shop inventory and the loaded flag are
// static and outlive a test, so both are reset on the way in or out.
class GuildShopScreensTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        NShopInven::Instance() = NShopInven();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        NDataManager::sm_LoadedComplete = true;
    }
    void TearDown() override {
        NDataManager::sm_LoadedComplete = false;
        NShopInven::Instance() = NShopInven();
        ClientTest::TearDown();
    }
    void Rows(const std::vector<std::pair<int, NSellingState>>& rows, NShopPage page = NShopPage::ShopPage_Guild) {
        std::vector<NProductData> table;
        for (const auto& [index, state] : rows) {
            NProductData& row = table.emplace_back();
            row.m_ProductIndex = index;
            row.m_ShopPage = page;
            row.m_SellingState = state;
        }
        // The map is keyed by the product number, which lets a test share a row by that number
        // once Rows has run.
        testsupport::SetTableRows(m_Data->m_ProductDataLoad, m_Data->m_ProductDataMap, std::move(table),
                                  &NProductData::m_ProductIndex);
    }
    // The products the open page lists, in its order.
    std::vector<int> Listed() {
        // The panel is left alive on return, because m_Tiles keeps pointers to its tiles.
        eng::SceneObject* object = NObjectTemplate::Find(NPanelGuildShopDlg::kPath)->Instantiate();
        eng::testing::RunFrames(4);
        NShopProductFrameGui* frame = object->GetComponent<NPanelGuildShopDlg>()->m_ShopProductFrameGui.Get();
        std::vector<int> listed;
        // The first index without a tile ends the walk; an inactive tile is only skipped, so
        // active ones behind it still count.
        for (int i = 0;; ++i) {
            NShopProductGui* tile = frame->GetItemAt<NShopProductGui>(i);
            if (!tile) {
                break;
            }
            if (tile->Owner().ActiveSelf() && tile->m_ProductData) {
                listed.push_back(tile->m_ProductData->m_ProductIndex);
            }
        }
        m_Tiles.clear();
        // This pass also keeps active tiles that have no product. With three products listed and
        // three tiles here, no blank tile is showing.
        for (int i = 0; NShopProductGui* tile = frame->GetItemAt<NShopProductGui>(i); ++i) {
            if (tile->Owner().ActiveSelf()) {
                m_Tiles.push_back(tile);
            }
        }
        return listed;
    }

    NDataManager* m_Data = nullptr;
    std::vector<NShopProductGui*> m_Tiles;
};

TEST_F(GuildShopScreensTest, ThePageListsTheGuildProductsOnSaleAndSoldOut) {
    Rows({{801, NSellingState::Selling}, {802, NSellingState::None}, {803, NSellingState::SoldOut},
          {804, NSellingState::Ready}});
    // Only 803 gets an instance, before the panel opens. The list comes out as 801, 803, 804, so
    // its tile is number 1, while tile 0 belongs to 801, which has none.
    NShopInven::Instance().m_ProductInstMap[803] =
        std::make_shared<NProductInstance>(m_Data->m_ProductDataMap.Share(803));
    EXPECT_EQ(Listed(), (std::vector<int>{801, 803, 804}));
    ASSERT_EQ(m_Tiles.size(), 3u);
    EXPECT_EQ(m_Tiles[1]->m_ProductInst, NShopInven::Instance().m_ProductInstMap[803])
        << "a product with the shop's state shows it";
    EXPECT_EQ(m_Tiles[0]->m_ProductInst, nullptr) << "a product without one shows its row";
}

TEST_F(GuildShopScreensTest, AnEmptyGuildPageListsNothing) {
    // The product is on sale but on the gold page, so the list is empty because of the page and
    // not because of the state or an empty table.
    Rows({{805, NSellingState::Selling}}, NShopPage::ShopPage_Gold);
    EXPECT_TRUE(Listed().empty());
}

}  // namespace
