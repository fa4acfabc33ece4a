#pragma once

#include "client/gui/NGuiBase.h"

#include <string>
#include <string_view>

// The options dialog. So far it carries the open instance and the addresses of the outside service pages;
// those addresses are built here so that every query value is percent-encoded, only https hosts are used
// and neither the session key nor the player's identity reaches the log.
class NGameOptionGui : public NGuiBase {
    ENG_CLASS(NGameOptionGui, NGuiBase)
public:
    static inline eng::Ref<NGameOptionGui> sm_Instance;
    static inline int sm_InitTab = 0;

    // Hosts of the build's outside services ("https://host"); a host that is not https is refused.
    static inline std::string sm_ServiceCenterLiveHost = "https://cs.example.invalid";
    static inline std::string sm_ServiceCenterTestHost = "https://cs-test.example.invalid";
    static inline std::string sm_GiftLiveHost = "https://gift.example.invalid";
    static inline std::string sm_GiftTestHost = "https://gift-test.example.invalid";
    static inline std::string sm_HelpHost = "https://help.example.invalid";
    static inline std::string sm_PublisherGameNo = "0";

    void Start() override;
    void OnDestroy() override;

    // The customer-service FAQ address; empty when the host is not https. Logs the address with the user id,
    // nickname and device redacted.
    static std::string QueryServiceCenterUrl(bool live, int ssn, std::string_view userId,
                                             std::string_view nickname, std::string_view device,
                                             std::string_view version, std::string_view os, int market);
    // The regional publisher's gift page for the last session key; empty when the host is not https.
    static std::string CouponPageUrl(bool live, std::string_view accountId, std::string_view sessionKey);
    // The help site's FAQ for the last session key; empty when the host is not https.
    static std::string FaqPageUrl(std::string_view sessionKey);

    // Percent-encoding of a query value: RFC 3986 unreserved characters stay, every other byte is "%XX".
    static std::string EncodeQueryValue(std::string_view value);
};

ENG_OPERATIONS(NGameOptionGui)
