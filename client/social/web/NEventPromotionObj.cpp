/*
 * Ties one campaign record to its banner and its button. Start passes the image address to the
 * download component, and a click builds the page address and gives it to the device. The record
 * has to be filled in before Start runs, because the image address is read only there.
 */
#include "client/social/web/NEventPromotionObj.h"

#include "client/net/platform/NPermissionInterface.h"
#include "client/social/web/NDownloadTexture.h"
#include "engine/core/Log.h"
#include "engine/net/HttpForm.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WebView.h"
#include "engine/text/TextFormat.h"

void NEventPromotionObj::Start() {
    if (NDownloadTexture* texture = m_texture.Get(); texture && m_promotionData) {
        texture->SetURLString(m_promotionData->frontImageUrl);
    }
}

std::string NEventPromotionObj::CampaignUrl(const std::string& content, const std::string& playerKey,
                                            const std::string& deviceKey) {
    // The service's page address is outside input: no other scheme (a file, a script) is handed on.
    if (!eng::WebView::IsOpenableAddress(content)) {
        return {};
    }
    // Only the identifiers are escaped, and they are joined with '&', so the content must already
    // carry a query: "?c=1" with keys A and B ends as "?c=1&otr_gusn=A&otr_deviceId=B".
    return eng::TextFormat::Format("{0}&otr_gusn={1}&otr_deviceId={2}", content,
                                   eng::HttpForm::Escape(playerKey), eng::HttpForm::Escape(deviceKey));
}

void NEventPromotionObj::OnClick_SendEvent() {
    if (!m_promotionData) {
        return;
    }
    const std::string address = CampaignUrl(m_promotionData->content, NNoticeBoardInven::PlayerKey(),
                                            NPermissionInterface::getAdvertisingId());
    if (address.empty()) {
        eng::Log::Warning("NEventPromotionObj: campaign {} has no web address, nothing opened",
                          m_promotionData->campid);
        return;
    }
    eng::Platform::GetDevice().OpenUrl(address);
}
