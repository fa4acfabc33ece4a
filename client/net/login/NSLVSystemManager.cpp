/*
 * Asks a service-info host for the server record and delivers the answer to subscribers. Start
 * fills the host list, QuerySLV picks a host and posts, and Update polls the transfer until it
 * ends in OnQuerySucceeded or OnQueryFailed. A failure drops the transfer and queries again until
 * the series runs out, when a message box offers ReStartSLV. These methods share m_SLV_WWW: while
 * it is set, a query is running and QuerySLV refuses another. The last answer and the subscriber
 * list are static, so they outlive the component.
 */
#include "client/net/login/NSLVSystemManager.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/gui/NOkMessageBoxV4.h"
#include "client/model/social/NNotifyInven.h"
#include "client/net/login/WebPacketServerInfo.h"
#include "client/net/session/NetProxyBase.h"
#include "engine/codec/JsonCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/text/AsciiCase.h"

#include <algorithm>

namespace {

// An address (a host of the list or one of the answer) that the build may not use is dropped here, so no
// screen ever opens or posts to it: https, or http to loopback and in developer builds.
void KeepAllowed(std::string& url, std::string_view what) {
    if (!url.empty() && !NSession::IsAllowedServerUrl(url)) {
        eng::Log::Error("SLV {} refused (https needed): {}", what, url);
        url.clear();
    }
}

}  // namespace

void NSLVSystemManager::Awake() {
    sm_Instance = eng::Ref<NSLVSystemManager>(this);
}

// Only the host list is filled here; no query goes out until QuerySLV is called. Without a session
// the TEST list is used.
void NSLVSystemManager::Start() {
    NSession* session = NSession::sm_Session();
    auto list = session ? session->SLVSelecteServer : NSession::SLVServerList::TEST;
    if (auto hosts = sm_ServiceHosts.find(list); hosts != sm_ServiceHosts.end()) {
        for (const std::string& addr : hosts->second) {
            CreateSLV(addr);
        }
    }
}

void NSLVSystemManager::OnDestroy() {
    Dispose();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

int NSLVSystemManager::AddDidOnSLVReady(OnSLVReadyEvent handler) {
    sm_DidOnSLVReady.emplace_back(++sm_NextHandle, std::move(handler));
    return sm_NextHandle;
}

void NSLVSystemManager::RemoveDidOnSLVReady(int handle) {
    std::erase_if(sm_DidOnSLVReady, [handle](const auto& entry) { return entry.first == handle; });
}

void NSLVSystemManager::CreateSLV(std::string_view addr) {
    SLV_Server server;
    server.addr = std::string(addr);
    KeepAllowed(server.addr, "host");
    if (!server.addr.empty()) {
        AddSLV(std::move(server));
    }
}

void NSLVSystemManager::AddSLV(SLV_Server server) {
    const bool known = std::any_of(m_SLV_Servers.begin(), m_SLV_Servers.end(), [&](const SLV_Server& s) {
        return eng::EqualsIgnoreAsciiCase(s.addr, server.addr);
    });
    if (!known) {
        m_SLV_Servers.push_back(std::move(server));
    }
}

const NSLVSystemManager::SLV_Server* NSLVSystemManager::SelectedServer() const {
    // The pointer leads into m_SLV_Servers, and adding a host may move the elements, so use it at
    // once and do not store it.
    return m_SelectSLV && *m_SelectSLV < m_SLV_Servers.size() ? &m_SLV_Servers[*m_SelectSLV] : nullptr;
}

void NSLVSystemManager::SetResponseTime(float time, bool ok) {
    if (m_SelectSLV && *m_SelectSLV < m_SLV_Servers.size()) {
        m_SLV_Servers[*m_SelectSLV].responseTime = time;
        m_SLV_Servers[*m_SelectSLV].response = ok;
    }
}

// Take three hosts, the first of which timed out after 3.0 seconds: it fails both the time test
// and the answer test. The other two, never asked, still hold a time of 0.0 and count as quick, so
// the draw is between them. Once all three have timed out, only the last set is left, which holds
// the two hosts not selected now.
bool NSLVSystemManager::SetRandSLV() {
    if (const SLV_Server* selected = SelectedServer(); selected && !selected->IsBadConnect()) {
        return true;
    }
    if (m_SLV_Servers.empty()) {
        return SelectedServer() != nullptr;
    }
    // The first non-empty set wins: quick hosts, then hosts that answered, then any host but this one.
    std::vector<std::size_t> candidates;
    auto collect = [&](auto&& keep) {
        for (std::size_t i = 0; i < m_SLV_Servers.size(); ++i) {
            if (keep(i, m_SLV_Servers[i])) {
                candidates.push_back(i);
            }
        }
    };
    collect([](std::size_t, const SLV_Server& s) { return s.responseTime <= 1.0f; });
    if (candidates.empty()) {
        collect([](std::size_t, const SLV_Server& s) { return s.response; });
    }
    if (candidates.empty()) {
        collect([this](std::size_t i, const SLV_Server&) { return !m_SelectSLV || i != *m_SelectSLV; });
    }
    if (candidates.size() == 1) {
        m_SelectSLV = candidates[0];
    } else if (candidates.size() > 1) {
        // The upper bound is exclusive: two candidates give Range(0, 2), an index of 0 or 1.
        m_SelectSLV =
            candidates[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(candidates.size())))];
    }
    // An empty last set (a single host) keeps the selection: that host is asked again.
    return SelectedServer() != nullptr;
}

std::uint8_t NSLVSystemManager::ClientMarketType() {
    if (eng::Platform::GetDevice().Platform() == eng::RuntimePlatform::IPhonePlayer) {
        return static_cast<std::uint8_t>(MarketType::AppStore);
    }
    NConstants* constants = NConstants::sm_Instance.Get();
    return static_cast<std::uint8_t>(constants ? constants->SLV_market : MarketType::AndroidMarket);
}

bool NSLVSystemManager::QuerySLV() {
    if (m_SLV_WWW) {
        return false;
    }
    eng::Log::Info("SLV_QuerySLV");
    // True means that SelectedServer() is not null, which the building of the address below relies
    // on.
    if (!SetRandSLV()) {
        eng::Log::Error("SLVServer is null!!");
        return false;
    }
    if (!NConstants::sm_Instance) {
        return false;
    }
    const eng::Device& device = eng::Platform::GetDevice();
    WebPacket::ServerInfoRecords::Request request;
    request.client_version = NSession::ClientVersionText();
    request.bundle_id = device.ApplicationIdentifier();
    request.market_type = ClientMarketType();
    request.version = device.ApplicationVersion();
    std::string body = eng::JsonCodec::Encode(request);
    // A plain join, so a host address must bring its own closing slash.
    const std::string url = SelectedServer()->addr + "ServerInfo";
    eng::HttpHeaders headers = NetProxyBase::BodyHeaders(body.size());
    eng::Log::Info("SLV {}", url);
    m_SLV_WWW = eng::Http::Client().Post(url, std::move(body), std::move(headers));
    m_ProcTime = eng::Time::UnscaledTime();
    return true;
}

void NSLVSystemManager::Update() {
    if (!m_SLV_WWW) {
        return;
    }
    const float waited = static_cast<float>(eng::Time::UnscaledTime() - m_ProcTime);
    if (!m_SLV_WWW->IsDone()) {
        NConstants* constants = NConstants::sm_Instance.Get();
        const float timeOut = constants ? constants->SLV_TimeOUT : 3.0f;
        if (waited >= timeOut) {
            eng::Log::Info("SLV_TimeOUT");
            // The mark must be set before OnQueryFailed, because the retry in there chooses its
            // host by these marks. The transfer is still running at this point, and OnQueryFailed
            // cancels it through Dispose.
            SetResponseTime(waited, false);
            OnQueryFailed();
        }
        return;
    }
    const bool ok = m_SLV_WWW->Error().empty();
    SetResponseTime(waited, ok);
    if (!ok) {
        eng::Log::Error("SLV error : {}", m_SLV_WWW->Error());
        OnQueryFailed();
        return;
    }
    const std::string body = m_SLV_WWW->Reply();
    if (body.empty()) {
        eng::Log::Error("SLV RecvPacket is empty");
        OnQueryFailed();
        return;
    }
    OnQuerySucceeded(body);
}

void NSLVSystemManager::OnQuerySucceeded(const std::string& body) {
    WebPacket::ServerInfoRecords::Response response;
    eng::CodecResult parsed = eng::JsonCodec::Decode(body, response);
    // "null" decodes to nothing: a failure without a line of its own.
    if (body == "null" || !parsed) {
        if (!parsed && body != "null") {
            eng::Log::Error("SLV {}", parsed.message);
        }
        OnQueryFailed();
        return;
    }
    eng::Log::Info("SLV {}", body);
    SLV_JSON_Data record;
    record.Code = std::to_string(response.Code);
    record.Url = response.Url;
    record.Msg = response.Msg;
    record.ext = response.ext;
    record.data = VERSIONSTATUS{response.versionServer, response.versionState};
    record.serverType = response.serverType;
    record.serverTypeName = response.serverTypeName;
    record.is_pre_download = response.is_pre_download;
    // A refused address is blanked but the record still goes out, so subscribers must expect an
    // empty Url or ext whatever the Code says.
    KeepAllowed(record.Url, "address");
    KeepAllowed(record.ext, "resource host");
    if (NNotifyInven* notices = NNotifyInven::sm_Instance.Get()) {
        std::vector<NetUrlInfo> pages = response.noticeUrlList;
        std::erase_if(pages, [](NetUrlInfo& page) {
            KeepAllowed(page.URL, "notice page");
            return page.URL.empty();
        });
        notices->OnRecvNoticeInfo(pages);
    }
    // The transfer is released and the count cleared before delivery, so that a subscriber can
    // start a new query from its handler.
    Dispose();
    ResetSLV();
    OnSLVReceived(std::move(record));
}

// Counts the failures of one series. The first and second raise the count to 1 and 2 and query
// again; the third makes it 3, which is not below kMaxTry, so the count returns to 0 and the box
// opens. Dispose has to come first, since QuerySLV refuses to start while a transfer is held.
void NSLVSystemManager::OnQueryFailed() {
    Dispose();
    ++m_TryCountSLV;
    if (m_TryCountSLV < kMaxTry) {
        QuerySLV();
        return;
    }
    eng::Log::Error("SLV_WaitForSLV Failed");
    m_TryCountSLV = 0;
    // The box is given the method's name as text, which must match the operation listed in
    // ENG_OPERATIONS.
    NOkMessageBoxV4::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                    NUtil::Localize("Message_System_Check_Network_Connect"), this,
                                    "ReStartSLV");
}

void NSLVSystemManager::OnSLVReceived(SLV_JSON_Data reply) {
    m_SLV = std::move(reply);
    // A copy: a subscriber may unsubscribe while it hears the answer.
    auto subscribers = sm_DidOnSLVReady;
    // As the loop runs over the copy, a handler removed during this round is still called, and one
    // added now waits for the next answer.
    for (const auto& [handle, handler] : subscribers) {
        handler(*m_SLV);
    }
}

void NSLVSystemManager::ResetSLV() {
    eng::Log::Info("SLV_ResetSLV");
    m_TryCountSLV = 0;
    m_SLV_WWW.reset();
}

void NSLVSystemManager::ReStartSLV() {
    eng::Log::Info("SLV_ReStartSLV");
    ResetSLV();
    QuerySLV();
}

// Leaves the failure count alone, which OnQueryFailed needs to carry from one try to the next.
// Cancel comes before the reset because giving up this shared pointer need not end a transfer that
// is also held elsewhere.
void NSLVSystemManager::Dispose() {
    if (m_SLV_WWW) {
        m_SLV_WWW->Cancel();
        m_SLV_WWW.reset();
    }
}

// Matches the exact text that std::to_string gives for the answer's number, so "01" or "-2"
// becomes Unknown; ReconfirmParam is not produced here.
NSLVSystemManager::SLV_Code_State NSLVSystemManager::ConvertCodeState(std::string_view code) {
    if (code == "0") {
        return SLV_Code_State::Ok;
    }
    if (code == "1") {
        return SLV_Code_State::Check;
    }
    if (code == "2") {
        return SLV_Code_State::Market;
    }
    if (code == "3") {
        return SLV_Code_State::DB_Error;
    }
    if (code == "4") {
        return SLV_Code_State::ServerList_Error;
    }
    return SLV_Code_State::Unknown;
}

bool NSLVSystemManager::IsReviewServer(const SLV_JSON_Data* reply) {
    return reply && reply->data && reply->data->versionServer == 1 && reply->data->versionStatus == 3;
}
