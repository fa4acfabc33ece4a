#pragma once

#include "client/model/social/NNoticeBoardInven.h"
#include "engine/core/Component.h"

#include <optional>
#include <string>

class NDownloadTexture;

// One campaign row: its banner, and a button that opens the campaign's page in the device's browser with
// the player's and the device's identifiers.
class NEventPromotionObj : public eng::Component {
    ENG_CLASS(NEventPromotionObj, eng::Component)
public:
    std::optional<NNoticeBoardInven::PROMOTION_DATA_JSON_DATA> m_promotionData =
        NNoticeBoardInven::PROMOTION_DATA_JSON_DATA{};
    eng::Ref<NDownloadTexture> m_texture;

    // Starts the banner download.
    void Start() override;
    void OnClick_SendEvent();

    // The campaign page's address with the identifiers appended, escaped; empty for a page that is not
    // http(s).
    static std::string CampaignUrl(const std::string& content, const std::string& playerKey,
                                   const std::string& deviceKey);
};

ENG_OPERATIONS(NEventPromotionObj, ENG_OP(OnClick_SendEvent))
