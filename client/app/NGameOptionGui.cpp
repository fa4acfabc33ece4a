#include "client/app/NGameOptionGui.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace {

bool IsHttps(std::string_view host) {
    if (host.starts_with("https://") && host.size() > 8) {
        return true;
    }
    eng::Log::Error("Option web page refused: the host is not https");
    return false;
}

std::string Replace(std::string_view text, char from, char to) {
    std::string out(text);
    for (char& c : out) {
        if (c == from) {
            c = to;
        }
    }
    return out;
}

}  // namespace

void NGameOptionGui::Start() {
    NGuiBase::Start();
    sm_Instance = this;
}

void NGameOptionGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance = nullptr;
    }
}

std::string NGameOptionGui::EncodeQueryValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : value) {
        auto byte = static_cast<unsigned char>(c);
        bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                     (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (plain) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

std::string NGameOptionGui::QueryServiceCenterUrl(bool live, int ssn, std::string_view userId,
                                                  std::string_view nickname, std::string_view device,
                                                  std::string_view version, std::string_view os, int market) {
    const std::string& host = live ? sm_ServiceCenterLiveHost : sm_ServiceCenterTestHost;
    if (!IsHttps(host)) {
        return {};
    }
    const std::string base = host + "/Ostrel/faq/topFaq.jsp";
    constexpr std::string_view form =
        "{0}?game_name={1}&user_app_id={2}&user_nickname={3}&device_info={4}&game_ver={5}&os_ver={6}&"
        "platform={7}";
    auto build = [&](std::string_view id, std::string_view nick, std::string_view dev) {
        return fmt::format(form, base, EncodeQueryValue(std::to_string(ssn)), EncodeQueryValue(id),
                           EncodeQueryValue(nick), EncodeQueryValue(dev), EncodeQueryValue(version),
                           EncodeQueryValue(Replace(os, ' ', '_')), EncodeQueryValue(std::to_string(market)));
    };
    eng::Log::Info("QueryServiceCenter={}", build("-", "-", "-"));
    return build(userId, nickname, Replace(device, ' ', '_'));
}

std::string NGameOptionGui::CouponPageUrl(bool live, std::string_view accountId,
                                          std::string_view sessionKey) {
    const std::string page = live ? sm_GiftLiveHost + "/gamegift" : sm_GiftTestHost + "/eventm/gamegift";
    if (!IsHttps(live ? sm_GiftLiveHost : sm_GiftTestHost)) {
        return {};
    }
    eng::Log::Info("uid = {}", accountId);
    return fmt::format("{0}?game={1}&uid={2}&roleid={3}&&wtype=m", page, EncodeQueryValue(sm_PublisherGameNo),
                       EncodeQueryValue(accountId), EncodeQueryValue(sessionKey));
}

std::string NGameOptionGui::FaqPageUrl(std::string_view sessionKey) {
    if (!IsHttps(sm_HelpHost)) {
        return {};
    }
    return sm_HelpHost + "/faq/?pid=" + EncodeQueryValue(sessionKey);
}
