#include "client/net/session/NSession.h"

#include "client/model/guild/NGuildInven.h"

#include "client/app/NLogoManager.h"
#include "client/app/NManagerBase.h"
#include "client/app/NSceneTitleRootGui.h"
#include "client/app/NTitleManager.h"
#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NOkMessageBoxV4.h"
#include "client/gui/NPopupMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/gui/NRewardNotice.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/session/CoSendOperation.h"
#include "client/net/session/NetSender.h"
#include "client/wire/RoomDefine.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"

#include <algorithm>

// Defined here: a nested class's member initialisers are not usable inside the class that nests it.
NSession::DisplayFlag NSession::sm_EventFlag;
NSession::DisplayFlag NSession::sm_SurvayEventflag;
NSession::DisplayFlag NSession::sm_AdvSchoolflag;
NSession::DisplayFlag NSession::sm_NoticeEventflag;

NSession* NSession::sm_Session() {
    if (NSession* session = sm_Instance.Get()) {
        return session;
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager) {
        return nullptr;
    }
    std::optional<NObjectTemplate> sessionTemplate = manager->m_SessionPrefab;
    if (!sessionTemplate && !manager->m_SessionPath.empty()) {
        if (auto loaded = AssetLoader::LoadAsset<NObjectTemplate>(
                manager->m_SessionPath, true, GameLoad::CachingType::Mortality_LoadStep)) {
            sessionTemplate = *loaded;
        }
    }
    if (!sessionTemplate) {
        return nullptr;
    }
    eng::SceneObject* object = sessionTemplate->Instantiate();
    if (!object) {
        return nullptr;
    }
    // The session lives for the whole run, whatever scene made it.
    object->DontDestroyOnLoad();
    NSession* session = object->GetComponent<NSession>();
    if (!session) {
        session = object->AddComponent<NSession>();
    }
    sm_Instance = eng::Ref<NSession>(session);
    return session;
}

float NSession::TimeScale() {
    return eng::Time::TimeScale();
}

void NSession::SetTimeScale(float scale) {
    eng::Time::SetTimeScale(scale);
}

void NSession::Awake() {
    sm_Instance = eng::Ref<NSession>(this);
    ConnectionSetting();
    ConnectionSLVSystemSetting();
    // The snapshot sender posts to whichever game server the session has selected at that moment.
    NetSender::sm_GameServer = [] {
        NSession* session = sm_Instance.Get();
        return session ? session->SelectGameServer() : std::string();
    };
    // Every scene stage written from now on gives the targeted offers their chance.
    NShopPackageInven::Instance().RegistNotifyChangeSceneStage(*this);
}

void NSession::Update() {
    UpdateCoSend();
    UpdateHeartBeat();
}

void NSession::ConnectionSetting() {
    // Until the service-info answer arrives the entry holds its own name, an address that reaches nothing.
    urlSelector[ServerList::SLV_RECV] = "SLV_RECV";
    selecteServer = ServerList::SLV_RECV;
    urlTradeServer.clear();
    if (!sm_TradeServerDefault.empty()) {
        SetTradeServerUrl(sm_TradeServerDefault);
    }
}

void NSession::ConnectionSLVSystemSetting() {
    for (auto [list, host] :
         {std::pair{SLVServerList::TEST, &sm_SLVTestHost}, {SLVServerList::LIVE, &sm_SLVLiveHost}}) {
        std::string url = *host + kSLVSystemPath;
        if (!host->empty() && IsAllowedServerUrl(url)) {
            SLVurlSelector[list] = std::move(url);
        }
    }
}

std::string NSession::GetSLVSystemURL() const {
    auto entry = SLVurlSelector.find(SLVSelecteServer);
    return entry == SLVurlSelector.end() ? std::string() : entry->second;
}

bool NSession::IsAllowedServerUrl(std::string_view url) {
    return eng::Http::IsAllowedServerAddress(url);
}

bool NSession::AddGameServer(ServerList entry, std::string_view url) {
    if (!IsAllowedServerUrl(url)) {
        eng::Log::Error("game server address refused (https needed): {}", AddressForLog(url));
        return false;
    }
    urlSelector[entry] = std::string(url);
    return true;
}

bool NSession::Set_SLV_Gameserver(std::string_view url) {
    return AddGameServer(ServerList::SLV_RECV, url);
}

std::optional<std::size_t> NSession::CommunityServerIndexOfChannel(std::uint32_t channel) const {
    if (channel == 0) {
        return std::nullopt;
    }
    std::size_t index = (channel - 1) / RoomDefine::MAX_ROOM;
    return index < m_CommunityServerList.size() ? std::optional(index) : std::nullopt;
}

std::uint32_t NSession::MaxChannel() const {
    return static_cast<std::uint32_t>(m_CommunityServerList.size()) * RoomDefine::MAX_ROOM;
}

std::string NSession::SelectGameServer() const {
    auto entry = urlSelector.find(selecteServer);
    return entry == urlSelector.end() ? std::string() : entry->second;
}

std::string NSession::AddressForLog(std::string_view url) {
    // A login reply's address may carry a key in its query or its user part: neither reaches the log.
    const std::size_t query = url.find_first_of("?#");
    std::string shown(url.substr(0, query));
    const std::size_t scheme = shown.find("://");
    const std::size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t at = shown.find('@', hostStart);
    if (at != std::string::npos && shown.find('/', hostStart) > at) {
        shown.replace(hostStart, at + 1 - hostStart, "***@");
    }
    if (query != std::string_view::npos) {
        shown += "?***";
    }
    return shown;
}

bool NSession::SetTradeServerUrl(std::string_view url) {
    if (!IsAllowedServerUrl(url)) {
        eng::Log::Error("trade server address refused (https needed): {}", AddressForLog(url));
        return false;
    }
    urlTradeServer = std::string(url);
    return true;
}

bool NSession::DebugPacketBox() const {
#ifdef NDEBUG
    return false;
#else
    return debug_packet_box;
#endif
}

std::string NSession::ClientVersionText() {
    return std::to_string(NConstantsCS::ClientVersion::CODE_VERSION);
}

void NSession::CoSend(std::shared_ptr<CoSendOperation> oper) {
    if (!sm_Instance.Get()) {
        eng::Log::Warning("no session: request {} dropped", oper ? oper->Seq() : std::string());
        return;
    }
    if (!oper) {
        eng::Log::Error("oper is null");
        return;
    }
    m_SendOpers.Push(std::move(oper));
}

std::vector<std::string> NSession::PendingRequests() {
    std::vector<std::string> names;
    for (const std::shared_ptr<CoSendOperation>& oper : m_SendOpers) {
        if (oper) {
            names.emplace_back(oper->Name());
        }
    }
    return names;
}

void NSession::ClearPacket() {
    m_SendOpers.Clear();
}

void NSession::UpdateCoSend() {
    auto head = std::find_if(m_SendOpers.begin(), m_SendOpers.end(),
                             [](const auto& oper) { return oper != nullptr; });
    if (head == m_SendOpers.end()) {
        return;
    }
    std::size_t index = static_cast<std::size_t>(head - m_SendOpers.begin());
    // Held here so that a handler emptying the queue cannot destroy the operation under its own step.
    std::shared_ptr<CoSendOperation> oper = *head;
    if (!oper->UpdatePacket()) {
        return;
    }
    if (index < m_SendOpers.Size() && m_SendOpers[index] == oper &&
        (oper->IsForceRemove() || oper->IsDone())) {
        m_SendOpers.Erase(m_SendOpers.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

namespace {

void NotifyBox(NSession* session, std::string_view text, std::string_view action) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), text,
                                  action.empty() ? nullptr : session, action);
}

}  // namespace

void NSession::OnNotify_SendPacketError(WebResultCode resultCode, std::string_view err, bool keepSessionKey) {
    using C = WebResultCode;
    auto key = [](C code) { return NUtil::Localize(eng::EnumToString(code)); };
    switch (resultCode) {
        case C::RET_COMMAND_RELOGIN:
        case C::ERROR_REDIS_UPDATE:
        case C::ERROR_REDIS_UPDATE_USER_INFO:
        case C::ERROR_REDIS_UPDATE_SESSION_INFO:
        case C::ERROR_SESSION_KEY_EXPIRE:
        case C::ERROR_ENHANCE_INVALID_CARD:
        case C::ERROR_ENHANCE_MATERIAL_CARD_SEQ_NONE:
        case C::ERROR_ITEM_ENHANCE_POINT_DB_BASE_ITEM:
            m_SessoinKey.clear();
            NotifyBox(this, key(C::ERROR_SESSION_KEY_EXPIRE), "GoToLogo");
            return;
        case C::ERROR_SESSION_KEY_FAIL:
        case C::ERROR_SESSION_KEY_FAIL2:
            m_SessoinKey.clear();
            if (static_cast<int>(CurrentStage()) > static_cast<int>(NSceneStage::SceneStage_Title)) {
                NotifyBox(this, key(resultCode), "GoToLogo");
            } else {
                NotifyBox(this, key(resultCode), "");
                eng::Application::Quit();
            }
            return;
        case C::ERROR_CLIENT_VERSION:
        case C::ERROR_BUNDLE_VERSION:
            if (!keepSessionKey) {
                m_SessoinKey.clear();
            }
            NotifyBox(this, key(resultCode), "GoToLogo");
            return;
        case C::ERROR_PLATFORM_ACCESS_TOKEN:
            // The credential was refused: the player signs in afresh from the title's buttons.
            NotifyBox(this, key(resultCode), "");
            if (NPlatformLoginManager* login = NPlatformLoginManager::sm_Instance.Get()) {
                login->Clear();
            }
            if (NSceneTitleRootGui* title = NSceneTitleRootGui::sm_Instance.Get()) {
                title->UpdateAuthLoginBtn();
            }
            return;
        case C::ERROR_PVP_INFO_SEASON_ID:
        case C::ERROR_GUILD_SEQ:
        case C::ERROR_GUILD_INFO_EDIT_GUILD_SEQ:
        case C::ERROR_GUILD_TARGET_NOT_MEMBER:
        case C::ERROR_GUILD_JOIN_REQ_ACCEPT_USER_CANCEL:
            NotifyBox(this,
                      key(resultCode == C::ERROR_GUILD_INFO_EDIT_GUILD_SEQ ? C::ERROR_GUILD_SEQ : resultCode),
                      "");
            return;
        case C::ERROR_GUILD_CREATE_GUILD_SEQ:
        case C::ERROR_GUILD_CREATE_ALREADY_GUILD:
        case C::ERROR_GUILD_JOIN_PUBLIC_GUILD_SEQ_NOT_ZERO:
        case C::ERROR_GUILD_JOIN_REQ_ALREADY_GUILD_SEQ:
            NotifyBox(this, key(C::ERROR_GUILD_JOIN_REQ_ALREADY_GUILD_SEQ), "");
            return;
        case C::PacketBuildException:
            NotifyBox(this, NUtil::Localize("Message_System_Failed_Req_Packet"), "");
            return;
        case C::ERROR_NOT_ENOUGH_ITEM_INVENTORY:
        case C::ERROR_NOT_ENOUGH_CARD_INVENTORY: {
            const char* action =
                resultCode == C::ERROR_NOT_ENOUGH_ITEM_INVENTORY ? "GoToItemInven" : "GoToCardInven";
            NMessageBoxYesNo::OpenMessageBoxYesNo(err, NMessageBoxSlots::MakeRecord(this, action),
                                                  std::nullopt);
            return;
        }
        case C::ERROR_GUILD_CREATE_DUPLICATE_GUILD_NAME:
            NNotice::OpenNotice(key(resultCode));
            return;
        // The gift was taken before: the summon shop does not ask again.
        case C::ERROR_BIRTHDAY_REWARD:
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                user->m_IsGetBirthdayReward = true;
            }
            return;
        // Reactions that only change stores of other screens; without those stores nothing happens.
        case C::ERROR_INVADE_TARGET_SEASON_NOT_JOIN:
        case C::ERROR_PVP_START_SEASON_JOIN:
        case C::ERROR_INVADE_ATTACKED:
            return;
        // The war moved on: its state is asked again, without a word.
        case C::ERROR_GUILD_WAR_GAME_STATE:
            if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
                guilds->Request_GuildWarInfo(true);
            }
            return;
        // Codes the player is never told about.
        case C::ERROR_LEAVE_ACCOUNT:
        case C::ERROR_ACCOUNT_LINK_ALREADY_OTHER:
        case C::ERROR_SHOP_CONSUME_PRODUCT:
        case C::ERROR_SHOP_OVERLAP_RECEIPT:
        case C::ERROR_SHOP_NOT_RECEIVE_HUBKIT_PAY_NOTIFY:
        case C::ERROR_ATTENDENCE_IS_NONE:
            return;
        default:
            NotifyBox(this, err, "ToLobbyInGameError");
            return;
    }
}

void NSession::OnNotify_ConnectLost(std::string_view packetName, std::string_view err) {
    if (DebugPacketBox()) {
        NOkMessageBox::OpenMessageBox("Error", err, nullptr, "");
    }
    eng::Log::Error("{} connection lost", packetName);
    NPopupMessageBox::ClosePopupMessageBox();
    NPopupNoTouchBox::ClosePopupNoTouchBox();
    NOkMessageBoxV4::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                    NUtil::Localize("Message_System_Check_Network_Connect"), this,
                                    "ProcConnectLost");
}

void NSession::ProcConnectLost() {
    using S = NSceneStage;
    // A loading stage goes on by itself.
    if (IsLoadingScene()) {
        return;
    }
    switch (CurrentStage()) {
        case S::SceneStage_Patch:
        case S::SceneStage_Title:
        case S::SceneStage_Lobby:
            return;
        case S::SceneStage_Game:
            NManagerBase::ChangeStage(S::SceneStage_Lobby);
            return;
        case S::SceneStage_Regist:
            GoToLogo();
            return;
        default:
            NManagerBase::ChangeStage(S::SceneStage_Title);
            return;
    }
}

void NSession::GoToLogo() {
    m_SessoinKey.clear();
    NLogoManager::sm_ClearAll = true;
    m_bSessionKeyExpire = true;
    SetToSceneStage(NSceneStage::SceneStage_Logo);
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->LoadToSceneStage();
    }
}

void NSession::GotoTitle() {
    SetToSceneStage(NSceneStage::SceneStage_Title);
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->LoadToSceneStage();
    }
}

void NSession::ToLobbyInGameError() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (CurrentStage() == NSceneStage::SceneStage_Game && manager) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_Lobby);
    }
}

void NSession::GoToItemInven() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_Item);
    }
}

void NSession::GoToCardInven() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_Hero);
    }
}

void NSession::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
        // The session's requests end with it: none is left holding its handlers past the quit.
        ClearPacket();
    }
}

void NSession::PushSceneStage(NSceneStage stage) {
    // Seen from the top: returning to a stage drops everything visited after it.
    auto earlier = std::find(m_StageStack.rbegin(), m_StageStack.rend(), stage);
    if (earlier != m_StageStack.rend()) {
        m_StageStack.erase(std::prev(earlier.base()), m_StageStack.end());
    }
    m_StageStack.push_back(stage);
}

NSceneStage NSession::PopSceneStage() {
    if (m_StageStack.size() > 1) {
        m_StageStack.pop_back();
    }
    if (m_StageStack.empty()) {
        return NSceneStage::SceneStage_None;
    }
    NSceneStage top = m_StageStack.back();
    m_StageStack.pop_back();
    return top;
}

NSceneStage NSession::PopSceneStageOr(NSceneStage fallback) {
    const NSceneStage previous = PopSceneStage();
    return previous == NSceneStage::SceneStage_None ? fallback : previous;
}

eng::Task NSession::OpenNoticeCo(std::string txNotice, float waitTime) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    NNotice::OpenNotice(txNotice);
}

eng::Task NSession::OpenRewardNoticeCo(std::string txNotice, float waitTime) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    NRewardNotice::OpenNotice(txNotice);
}
