/*
 * Builds and refreshes the list of threshold rows shared by the two spending event pages. The
 * concrete page supplies the event type, the first data field and the row template through Kind,
 * FirstField and RowPath. Start writes the period and calls Init, which creates the rows;
 * UpdateGui passes each new record on to them. Both end in AfterRefresh, which is told whether the
 * event is running. The register functions at the end build the templates that the pages and rows
 * are made from.
 */
#include "client/social/events/pages/NEventThresholdPage.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/data/NRewardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NEventInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/events/pages/NEventThresholdItem.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <string>

void NEventThresholdPage::Start() {
    m_EventInfo = RunningEvent(Kind());
    if (m_EventInfo && m_TxEventTime) {
        m_TxEventTime->SetText(PeriodWithHours(*m_EventInfo));
    }
    Init();
    AfterRefresh(m_EventInfo != nullptr);
}

void NEventThresholdPage::Init() {
    // Done before the early returns, so the sample object is hidden even when no event runs.
    if (eng::SceneObject* prefab = m_ItemPrefab.Get()) {
        prefab->SetActive(false);
    }
    if (!NEventInven::sm_Instance) {
        return;
    }
    m_EventInfo = RunningEvent(Kind());
    if (!m_EventInfo || !m_ItemPrefab) {
        return;
    }
    // Ten pairs of threshold and reward id lie one after another from FirstField(). If that were
    // 1, k = 3 would read fields 7 and 8.
    for (int k = 0; k < 10; ++k) {
        CreateItem(k, *m_EventInfo, m_EventInfo->DataAt(FirstField() + 2 * k),
                   m_EventInfo->DataAt(FirstField() + 2 * k + 1));
    }
}

// Pairs with a threshold or reward id of 0 or less, or with an unknown reward, get no row. The
// index still counts the skipped pairs, because the row finds its taken flag by it: index 2 reads
// user field 4 whatever came before.
void NEventThresholdPage::CreateItem(int index, const NetEventInfo& eventInfo, int needCount,
                                     int rewardItem) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (needCount <= 0 || rewardItem <= 0 || !data) {
        return;
    }
    const auto reward = data->FindRewardData(rewardItem);
    if (!reward) {
        return;
    }
    const std::optional<NObjectTemplate> row = NObjectTemplate::Find(RowPath());
    // The one row template fills both template arguments: it carries an item slot and a card slot,
    // so no second kind of row is needed.
    eng::SceneObject* made = NDataManager::CreateRewardGui(reward.get(), row, row);
    if (!made) {
        return;
    }
    // Without a grid the row stays where it was created.
    if (eng::GuiGrid* grid = m_GridItem.Get()) {
        made->SetParent(&grid->Owner(), false);
        made->SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    // Asked for by the base class, so the same code finds either page's concrete row type.
    NEventThresholdItem* item = made->GetComponent<NEventThresholdItem>();
    if (!item) {
        return;
    }
    made->SetActive(true);
    item->Init(index, eventInfo, needCount, rewardItem);
    m_ItemList.emplace_back(item);
}

// When the event is gone the rows are left as they were and only AfterRefresh hears of it, so no
// row is given a null record from here.
void NEventThresholdPage::UpdateGui() {
    m_EventInfo = RunningEvent(Kind());
    if (m_EventInfo) {
        for (const eng::Ref<NEventThresholdItem>& row : m_ItemList) {
            if (NEventThresholdItem* item = row.Get()) {
                item->UpdateGui(m_EventInfo);
            }
        }
    }
    AfterRefresh(m_EventInfo != nullptr);
}

// Writes the total from UserData1, the same amount the rows compare with their thresholds, as
// caption, amount and currency unit. Without a running event the label keeps its text.
void NEventShopTotalCash::UpdateBillingAmount() {
    const NetEventInfo* info = RunningEvent(NEventType::ShopTotalCash);
    if (info && m_lbBillingAmount) {
        m_lbBillingAmount->SetText(eng::TextFormat::Format(
            "{0} : {1} {2}", NUtil::Localize("BillingAmount_Total"),
            NUtil::GetMoneyString(std::to_string(info->UserData1)), GetMonetaryUnitString()));
    }
}

namespace {

// Registers a row template for one concrete row type. The charge and take buttons share the same
// position, which works because the row shows at most one of them at a time.
template <class Row>
void RegisterRow(const char* path) {
    NObjectTemplate::Register(path, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<Row>();
        row->m_TxName =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxName", -300.0f, 0.0f, 240));
        row->m_BtnCharge = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
            root, "Btn_Charge", 250.0f, 0.0f, row, "OnClick_Charge", "Label_Charge"));
        row->m_BtnGet = eng::Ref<eng::GuiButton>(
            NMessageBoxSlots::AddButton(root, "Btn_Get", 250.0f, 0.0f, row, "OnClick_Get", "Label_Get"));
        NEventPage::AddRewardSlots(root, -100.0f, row->m_RewardItem, row->m_RewardCard);
    });
}

// Adds the parts both pages have and returns the page, so that the caller can add its own. The
// ItemPrefab object is left empty: Init needs it to be set, but the rows come from the template at
// RowPath().
template <class Page>
Page& RegisterPageBody(eng::SceneObject& root) {
    auto* page = root.AddComponent<Page>();
    page->m_TxEventTime = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxEventTime", 250.0f));
    eng::SceneObject* grid = NMessageBoxSlots::AddChild(root, "GridItem", 0.0f, 0.0f);
    auto* layout = grid->AddComponent<eng::GuiGrid>();
    layout->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
    page->m_GridItem = eng::Ref<eng::GuiGrid>(layout);
    page->m_ItemPrefab =
        eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "ItemPrefab", 0.0f, 0.0f));
    return *page;
}

}  // namespace

// The row is registered along with the page, since CreateItem looks its template up by path. The
// total label is added on top of the shared body.
void NEventShopTotalCash::RegisterTemplate() {
    RegisterRow<NEventShopTotalCashItem>(kRowPath);
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        NEventShopTotalCash& page = RegisterPageBody<NEventShopTotalCash>(root);
        page.m_lbBillingAmount =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbBillingAmount", 200.0f));
    });
}

// This page needs nothing beyond the shared body, so the returned page is not used.
void NEventChargeBonus::RegisterTemplate() {
    RegisterRow<NEventChargeBonusItem>(kRowPath);
    NObjectTemplate::Register(kPath, "UI",
                              [](eng::SceneObject& root) { RegisterPageBody<NEventChargeBonus>(root); });
}
