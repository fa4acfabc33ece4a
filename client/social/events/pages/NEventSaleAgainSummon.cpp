/*
 * Builds the repurchase discount page once at start: it finds a running discount, writes its
 * period, then joins one line of rates per listed product. A product without a record of its own
 * yields an empty line and is left out.
 */
#include "client/social/events/pages/NEventSaleAgainSummon.h"

#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/model/social/NEventInven.h"
#include "client/social/events/pages/NEventShopPageSupport.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <cstdint>

void NEventSaleAgainSummon::Start() {
    NEventInven* events = NEventInven::sm_Instance.Get();
    m_EventInfo = events ? events->GetEnableEvent(NEventType::ShopRepurchaseDiscount) : nullptr;
    if (!m_EventInfo) {
        return;
    }
    NEventShopPageSupport::WritePeriod(m_TxEventTime.Get(), m_EventInfo);
    eng::GuiLabel* desc = m_TxEventDesc.Get();
    if (!desc) {
        return;
    }
    std::string text;
    for (int product : kProducts) {
        const std::string line =
            UpdateDesc(events->GetEnableEvent(NEventType::ShopRepurchaseDiscount, product), product);
        if (!line.empty()) {
            // The line break goes before a line and not after it, so skipped products leave no
            // blank lines at either end or between.
            text += text.empty() ? line : "\n" + line;
        }
    }
    desc->SetText(text);
}

std::string NEventSaleAgainSummon::UpdateDesc(const NetEventInfo* eventInfo, int productIndex) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!eventInfo || !m_TxEventDesc || !data) {
        return {};
    }
    const auto product = data->FindProductData(productIndex);
    if (!product) {
        return {};
    }
    std::string line = product->GetProductNameNS() + eng::TextFormat::Format(": {0}%", eventInfo->Data1);
    // A step below 1 would not climb, so such a record shows its base rate alone. With Data1 10,
    // Data2 10 and Data3 30 the line reads 10%, 20%, 30%; a top of 35 gives the same, as 40 is
    // past it.
    if (eventInfo->Data2 >= 1) {
        // A record's rates are outside input: wide sums so that the ladder never wraps round, and a bounded
        // number of steps so that a tiny step over a huge range cannot build an endless line.
        std::int64_t rate = static_cast<std::int64_t>(eventInfo->Data1) + eventInfo->Data2;
        for (int step = 0; step < kMaxLadderSteps && rate <= eventInfo->Data3;
             ++step, rate += eventInfo->Data2) {
            line += eng::TextFormat::Format(" \u25B6 {0}%", rate);
        }
    }
    return line;
}

void NEventSaleAgainSummon::OnClick_Shotcut() {
    NEventShopPageSupport::ChangeScene(NSceneStage::SceneStage_SummonShop, true);
}
