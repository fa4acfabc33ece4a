/*
 * Creates and holds the single game-server session, keeps its server address tables, and drives
 * the request queue and the scene-stage history. sm_Session makes the object on demand; Awake then
 * fills the address tables and hooks up the snapshot sender. CoSend puts a request into a static
 * queue, and Update steps its front entry through UpdateCoSend until the request is finished. A
 * lost connection opens a box whose OK runs ProcConnectLost, which picks the next stage from the
 * current one. The queue and the instance reference are static, so OnDestroy has to clean up both.
 */
#include "client/net/session/NSession.h"

#include "client/model/guild/NGuildInven.h"

#include "client/gui/NManagerBase.h"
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
// These flags are static as well: their values and subscribers outlast a session object, and
// neither Awake nor OnDestroy resets them.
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
    // The path is only a fallback: a template set directly on the manager wins, and nothing is
    // loaded for an empty path.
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
    // A template may already carry the component; adding one without this check would put two
    // sessions on the same object.
    if (!session) {
        session = object->AddComponent<NSession>();
    }
    // Awake stores the same reference; storing it here too means the next call finds this session
    // without depending on when Awake runs.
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
        // Looked up at every call instead of capturing this, so once OnDestroy has reset the
        // reference the sender gets an empty address and not a dangling pointer.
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
    // Cleared first because SetTradeServerUrl keeps the old value when it refuses an address; a
    // refused default therefore ends as an empty string.
    urlTradeServer.clear();
    if (!sm_TradeServerDefault.empty()) {
        SetTradeServerUrl(sm_TradeServerDefault);
    }
}

void NSession::ConnectionSLVSystemSetting() {
    for (auto [list, host] :
         {std::pair{SLVServerList::TEST, &sm_SLVTestHost}, {SLVServerList::LIVE, &sm_SLVLiveHost}}) {
        std::string url = *host + kSLVSystemPath;
        // The rule is applied to the whole address, host plus path. A host that fails it is
        // skipped, which does not erase an entry already in the table.
        if (!host->empty() && IsAllowedServerUrl(url)) {
            SLVurlSelector[list] = std::move(url);
        }
    }
}

// ConnectionSLVSystemSetting fills only TEST and LIVE, so selecting DEV gives an empty string
// unless something else writes the map.
std::string NSession::GetSLVSystemURL() const {
    auto entry = SLVurlSelector.find(SLVSelecteServer);
    return entry == SLVurlSelector.end() ? std::string() : entry->second;
}

bool NSession::IsAllowedServerUrl(std::string_view url) {
    return eng::Http::IsAllowedServerAddress(url);
}

// A refusal leaves the entry's previous address in place, so callers must check the result before
// relying on the new one.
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
    // Must come before the subtraction: the channel is unsigned, so 0 - 1 would wrap to
    // 4294967295.
    if (channel == 0) {
        return std::nullopt;
    }
    // Channels count from 1 and indexes from 0. If MAX_ROOM were 10, channels 1 to 10 would give
    // index 0 and channel 11 index 1.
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
    // An @ counts as the end of a user part only when it stands before the first slash of the
    // path; with no slash, find returns npos, which is greater than any position. For example,
    // user:key@host/path?id=1 is logged as ***@host/path?***.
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
    // Checked before the null test, which is why the warning has to cope with a null operation.
    // Without a session no Update would step the queue, so the request is dropped, not kept for
    // later.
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
    // Kept as an index because the step below can run handlers that add to or clear the queue,
    // which may invalidate the iterator.
    std::size_t index = static_cast<std::size_t>(head - m_SendOpers.begin());
    // Held here so that a handler emptying the queue cannot destroy the operation under its own step.
    std::shared_ptr<CoSendOperation> oper = *head;
    // False keeps the request at the front, so it is stepped again on the next call and the ones
    // behind it wait.
    if (!oper->UpdatePacket()) {
        return;
    }
    // The slot is compared again after the step. If a handler cleared the queue and sent a new
    // request, index 0 now holds that one, and erasing by index alone would lose it.
    if (index < m_SendOpers.Size() && m_SendOpers[index] == oper &&
        (oper->IsForceRemove() || oper->IsDone())) {
        m_SendOpers.Erase(m_SendOpers.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void NSession::OnNotify_ConnectLost(std::string_view packetName, std::string_view err) {
    if (DebugPacketBox()) {
        NOkMessageBox::OpenMessageBox("Error", err, nullptr, "");
    }
    eng::Log::Error("{} connection lost", packetName);
    NPopupMessageBox::ClosePopupMessageBox();
    NPopupNoTouchBox::ClosePopupNoTouchBox();
    // The callback is passed as text, so ProcConnectLost must keep this exact name and its entry
    // in the ENG_OPERATIONS list.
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
        // Also reached with SceneStage_None, the value held before the first SetCurrentStage.
        // Loading stages would land here too without the early return above.
        default:
            NManagerBase::ChangeStage(S::SceneStage_Title);
            return;
    }
}

void NSession::GotoTitle() {
    // Stored before the load because LoadToSceneStage takes no stage argument. Without a manager
    // only the target changes.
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
    // Only the session currently referenced cleans up; destroying a stale second object must not
    // empty the queue of the live one. The reference is reset before the queue is cleared, so a
    // CoSend made during the clearing is dropped.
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
        // base() of a reverse iterator points one past the element found, hence the prev. With
        // Lobby, Hero, Item on the stack, pushing Hero erases Hero and Item and leaves Lobby,
        // Hero.
        m_StageStack.erase(std::prev(earlier.base()), m_StageStack.end());
    }
    m_StageStack.push_back(stage);
}

NSceneStage NSession::PopSceneStage() {
    // The top is normally the screen being left. From Lobby, Hero, Item this drops Item, returns
    // Hero and leaves only Lobby; the returned stage is removed too. A single entry is returned
    // itself, and the call after that gives None.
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

// The text is taken by value because the coroutine may resume after the caller's string is gone.
eng::Task NSession::OpenNoticeCo(std::string txNotice, float waitTime) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    NNotice::OpenNotice(txNotice);
}

eng::Task NSession::OpenRewardNoticeCo(std::string txNotice, float waitTime) {
    // A wait of zero or less skips the suspension, so the notice opens in the step that runs the
    // task.
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    NRewardNotice::OpenNotice(txNotice);
}
