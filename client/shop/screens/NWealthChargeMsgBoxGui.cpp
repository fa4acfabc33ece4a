#include "client/shop/screens/NWealthChargeMsgBoxGui.h"

#include "client/app/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"

void NWealthChargeMsgBoxGui::Open(std::string_view caption, std::string_view message_format,
                                  WealthType charge, std::uint32_t charge_cnt, WealthType use,
                                  std::uint32_t use_cnt, const std::optional<NEventDelegate>& call_back,
                                  const std::optional<NEventDelegate>& cancle) {
    Offer offer{std::string(caption),
                eng::TextFormat::Format(message_format, NDataManager::GetWealthNs(charge), charge_cnt,
                                        NDataManager::GetWealthNs(use), use_cnt),
                charge,
                charge_cnt,
                use,
                use_cnt};
    eng::Log::Info("NWealthChargeMsgBoxGui - " + offer.message);
    // The charge purchase is a shop request this client does not send yet: both answers take the cancel
    // road, so a start waiting on the offer is released rather than retried into the same shortage.
    (void)call_back;
    NMessageBoxYesNo::OpenMessageBoxYesNo(offer.caption, offer.message, cancle, cancle);
    sm_LastOffer = std::move(offer);
}
