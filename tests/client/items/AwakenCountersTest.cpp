// The awaken widget's owned stones and protection tickets count every stack of their type, as the payment
// takes them, beside the icon of the type's first row.
#include "client/items/crafting/NUpdateAwakenItemInfo.h"
#include "client/model/items/NItemInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "tests/client/modes/ItemServerFixture.h"
#include "tests/support/ItemRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Follows the counters from end to end: item rows go into the data tables, stacks go to the
// fixture's server, the session's list call fetches them, and UpdateCounters writes totals and
// icons into a widget built by hand. The labels change only when UpdateCounters is called, so the
// test calls it after each fetch.
constexpr std::uint32_t kCounterStoneA = 951;
constexpr std::uint32_t kCounterStoneB = 952;
constexpr std::uint32_t kCounterTicket = 953;

class AwakenCountersTest : public modestest::ItemServerTest {};

TEST_F(AwakenCountersTest, TheStonesShownAreEveryStackOfTheTypeNotTheFirstRowsAlone) {
    NItemData stoneA =
        testsupport::ItemRow(kCounterStoneA, NItemType::MaterialAmplify, NItemUseType::Count, 9999);
    stoneA.m_IconSpriteName = "icon_stone_a";
    // Row B gets no icon name, so a widget that took the icon from the last row or the largest
    // stack would not show icon_stone_a.
    NItemData stoneB =
        testsupport::ItemRow(kCounterStoneB, NItemType::MaterialAmplify, NItemUseType::Count, 9999);
    NItemData ticket =
        testsupport::ItemRow(kCounterTicket, NItemType::BrokeAmplifyProtect, NItemUseType::Count, 99);
    ticket.m_IconSpriteName = "icon_ticket";
    testsupport::SetItemRows(*m_Data, {stoneA, stoneB, ticket});
    // One stack of row A and two of row B. One stack of each row would give 12 or 1,005; only all
    // three give 1,012, which is also large enough to show the thousands separator.
    m_Server->SetItems("mode", {testsupport::ItemRecord(600, kCounterStoneA, 5),
                                testsupport::ItemRecord(601, kCounterStoneB, 7),
                                testsupport::ItemRecord(602, kCounterStoneB, 1000),
                                testsupport::ItemRecord(603, kCounterTicket, 3)});
    ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));

    eng::SceneObject* object = eng::SceneObject::Create("Upgrade");
    auto* widget = object->AddComponent<NUpdateAwakenItemInfo>();
    const auto label = [object](const char* name) {
        return eng::Ref<eng::GuiLabel>(eng::SceneObject::Create(name, object)->AddComponent<eng::GuiLabel>());
    };
    const auto sprite = [object](const char* name) {
        return eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create(name, object)->AddComponent<eng::GuiSprite>());
    };
    widget->m_lpStoneValue = label("Stones");
    widget->m_lpTicketValue = label("Tickets");
    widget->m_spStone = sprite("StoneIcon");
    widget->m_spProtectTicket = sprite("TicketIcon");
    widget->UpdateCounters();
    EXPECT_EQ(widget->m_lpStoneValue->Text(), "1,012")
        << "5 + 7 + 1,000 over two rows, not the first row's 5";
    EXPECT_EQ(widget->m_lpTicketValue->Text(), "3");
    EXPECT_EQ(widget->m_spStone->SpriteName(), "icon_stone_a");
    EXPECT_EQ(widget->m_spProtectTicket->SpriteName(), "icon_ticket");

    // An empty list has to replace the old stacks and bring both labels back to 0, not leave the
    // last totals standing.
    m_Server->SetItems("mode", {});
    ASSERT_TRUE(Run(m_Session->Process_ItemListAll()));
    widget->UpdateCounters();
    EXPECT_EQ(widget->m_lpStoneValue->Text(), "0");
    EXPECT_EQ(widget->m_lpTicketValue->Text(), "0");
}

}  // namespace
