#pragma once

#include "client/base/NSceneStage.h"
#include "client/wire/NLevelOfDifficulty.h"
#include "client/net/session/NSessionAction.h"
#include "client/net/session/SendQueue.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include "client/data/NCollect.h"
#include "client/wire/NGameMode.h"
#include "client/data/TierGroup.h"
#include "client/gui/NEventDelegate.h"
#include "client/wire/NCountry.h"
#include "client/model/guild/NGuildGate.h"
#include "client/model/modes/NInvadeType.h"
#include "client/data/WealthType.h"
#include "client/wire/Coupon_platformCode.h"
#include "client/wire/NAccount1st.h"
#include "client/wire/NEventType.h"
#include "client/wire/NFormationType.h"
#include "client/wire/NItemGrade.h"
#include "client/wire/NItemTradeCategory.h"
#include "client/wire/NTradeDayType.h"
#include "client/wire/NTradeFilterOrderType.h"
#include "client/wire/NTradeFilterType.h"
#include "client/wire/NGameResult.h"
#include "client/base/NTroopsNo.h"
#include "client/wire/NGuildGrade.h"
#include "client/wire/NGuildLaboratory.h"
#include "client/wire/NetFriendInfo.h"
#include "client/wire/NetGuildInfo.h"
#include "client/wire/NetGuildJoinReqRecvInfo.h"
#include "client/wire/NetGuildPermission.h"
#include "client/wire/NetUseMaterial.h"
#include "client/wire/PlatformCode.h"
#include "client/wire/PushRecvCode.h"
#include "client/base/TroopType.h"
#include "client/wire/WebResultCode.h"

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class NCardInstance;
class NItemInstance;
struct NItemData;
class NPvpUserRankInfo;
struct NPostInstance;
class NUserInstance;
struct NItemCombineData;
struct NetLobbyInfo;
struct NetTroopCardChange;
struct NetSkillMacroInfo;
class NProductInstance;
struct NetPurchaseInfo;
struct NetRewardData;
struct NetShopInfo;
struct NProductData;
struct NetEventInfo;

// The game-server session: one persistent object for the whole run. Besides the requests it keeps where
// the screens are going: the current and target scene stages, the back stack and the last scene path.
class NSession : public eng::Component {
    ENG_CLASS(NSession, eng::Component)
public:
    ENG_ENUM_IN_CLASS(Publisher, std::int32_t, (Varento)(Kelvoa)(Tarn)(Max))
    ENG_ENUM_IN_CLASS(ServerList, std::int32_t,
                      (SLV_RECV)(QA1)(QA2)(IOS)(Dev)(Dev2)(Dev3)(DevKR)(DevTW)(DevJP)(Local))
    ENG_ENUM_IN_CLASS(SLVServerList, std::int32_t, (DEV)(TEST)(LIVE))

    // The session; when none exists yet and a screen manager exists, it is made from the manager's session
    // template (or its template path). Nothing when neither is possible.
    static NSession* sm_Session();
    // The session when one exists; never makes one.
    static NSession* Existing() { return sm_Instance.Get(); }

    // The engine's global time scale: the battle speed, 0 while paused.
    static float TimeScale();
    static void SetTimeScale(float scale);

    // A display flag of the lobby's marks with its change event, which is raised on every assignment, also
    // when the value stays the same.
    using EventDelegate = std::function<void(bool)>;
    class DisplayFlag {
    public:
        bool Value() const { return m_Value; }
        void Set(bool value) {
            m_Value = value;
            // A copy, so that a subscriber may unsubscribe.
            std::vector<std::pair<int, EventDelegate>> subscribers = m_Subscribers;
            for (const auto& [handle, subscriber] : subscribers) {
                subscriber(value);
            }
        }
        // A handle that Unsubscribe takes.
        int Subscribe(EventDelegate subscriber) {
            m_Subscribers.emplace_back(++m_NextHandle, std::move(subscriber));
            return m_NextHandle;
        }
        void Unsubscribe(int handle) {
            std::erase_if(m_Subscribers, [handle](const auto& entry) { return entry.first == handle; });
        }

    private:
        bool m_Value = false;
        int m_NextHandle = 0;
        std::vector<std::pair<int, EventDelegate>> m_Subscribers;
    };
    // The event, survey-event, adventure-school and notice-event marks.
    static bool EventFlag() { return sm_EventFlag.Value(); }
    static void SetEventFlag(bool value) { sm_EventFlag.Set(value); }
    static DisplayFlag& DidEventDisplay() { return sm_EventFlag; }
    static bool SurvayEventflag() { return sm_SurvayEventflag.Value(); }
    static void SetSurvayEventflag(bool value) { sm_SurvayEventflag.Set(value); }
    static DisplayFlag& DidSurvayEventDisplay() { return sm_SurvayEventflag; }
    static bool AdvSchoolflag() { return sm_AdvSchoolflag.Value(); }
    static void SetAdvSchoolflag(bool value) { sm_AdvSchoolflag.Set(value); }
    static DisplayFlag& DidAdvSchoolDisplay() { return sm_AdvSchoolflag; }
    static bool NoticeEventflag() { return sm_NoticeEventflag.Value(); }
    static void SetNoticeEventflag(bool value) { sm_NoticeEventflag.Set(value); }
    static DisplayFlag& DidNoticeEventDisplay() { return sm_NoticeEventflag; }

    void Awake() override;
    void OnDestroy() override;
    // Steps the request queue once.
    void Update() override;

    // Server tables. The game-server entry in use is read at every post, so a change applies to the next.
    // Development and QA addresses come from the build's settings (AddGameServer); none is built in.
    virtual void ConnectionSetting();
    void ConnectionSLVSystemSetting();
    // Stores the address of the service-info answer. In release builds only https addresses (or loopback)
    // are taken; false when refused.
    bool Set_SLV_Gameserver(std::string_view url);
    bool AddGameServer(ServerList entry, std::string_view url);
    // The address of the selected entry; empty when the table has none.
    std::string SelectGameServer() const;
    ServerList selecteServer = ServerList::SLV_RECV;
    const std::map<ServerList, std::string>& GetServerList() const { return urlSelector; }
    // The trade server's address: the default below until the login answer names one; empty when the address
    // rule refused both, and then a trade request is posted nowhere.
    const std::string& TradeServer() const { return urlTradeServer; }
    bool SetTradeServerUrl(std::string_view url);
    // The trade server's default address (a setting of the build), taken by ConnectionSetting.
    static inline std::string sm_TradeServerDefault = "https://trade.example.invalid/api/";
    // The address as the log may show it: no query, fragment or user part.
    static std::string AddressForLog(std::string_view url);
    SLVServerList SLVSelecteServer = SLVServerList::TEST;
    std::map<SLVServerList, std::string> SLVurlSelector;
    // The service-info hosts of the TEST and LIVE lists ("https://HOST:PORT", settings of the build); an
    // empty or refused host gives its list no entry.
    static inline std::string sm_SLVTestHost = "https://slv-test.example.invalid:1305";
    static inline std::string sm_SLVLiveHost = "https://slv.example.invalid:1305";
    static constexpr const char* kSLVSystemPath = "/API/GetServiceInfo.aspx";
    std::string GetSLVSystemURL() const;
    // Whether an address may be used: https always; http only in developer builds or to loopback.
    static bool IsAllowedServerUrl(std::string_view url);

    // The session key of the logged-in player; empty when there is no session.
    const std::string& SessoinKey() const { return m_SessoinKey; }
    void SetSessoinKey(std::string key) { m_SessoinKey = std::move(key); }
    bool IsSessionKeyExpire() const { return m_bSessionKeyExpire; }
    void ResetSessionKeyExpire() { m_bSessionKeyExpire = false; }
    // Transport errors and handler faults are also shown in raw boxes; never on in release builds.
    bool DebugPacketBox() const;
    void SetDebugPacketBox(bool value) { debug_packet_box = value; }
    // The client's code version as the request header carries it.
    static std::string ClientVersionText();

    // The request queue: one operation stepped per call, first in first out.
    static void CoSend(std::shared_ptr<CoSendOperation> oper);
    static void UpdateCoSend();
    static bool IsWait2S() { return !m_SendOpers.Empty(); }
    // Drops every queued operation without running a handler; each lets go of its handlers, which usually
    // hold the operation itself.
    static void ClearPacket();
    static std::size_t PendingCount() { return m_SendOpers.Size(); }
    // The names of the queued requests, the one being sent first: what a run that stands still waits for.
    static std::vector<std::string> PendingRequests();
    // Restarts the heartbeat clock: a request just went out.
    void HeatBeat() { m_LastHeartBeatTime = eng::DateTime::Now(); }
    eng::DateTime m_LastHeartBeatTime = eng::DateTime::MinValue();

    // Housekeeping packets (NSessionKeepAlive.cpp). The flushes pump the queue on the calling thread for
    // at most FlushBoundSeconds of real time, FlushSleepMilliseconds between passes.
    static constexpr double FlushBoundSeconds = 5.0;
    static constexpr int FlushSleepMilliseconds = 100;
    // Each frame: a heartbeat after more than HEAR_BEAT_TIME seconds without a post (with a session key).
    void UpdateHeartBeat();
    eng::Task Process_HeartBeat();
    eng::Task Process_Echo(std::uint64_t echoSeq);
    // Looks at the last two echo values received; changes nothing.
    void ChechEcho(std::uint64_t res) const;
    // The pause packet and its blocking flush: not on the title screen, not without a session key, and at
    // most once per PAUSE_PACKET_WAIT_TIME seconds.
    void PausePacket();
    // The logout packet and its blocking flush; the session key is empty afterwards, answered or not.
    void FlushLogoutPacket(bool onExit);
    // The frame-by-frame logout of the quit flows: the application quits when the logout is answered or,
    // at the latest, when the flush bound ends.
    eng::Task FlushLogoutPacketCo();
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    eng::DateTime m_RecvHeartBeatTime;
    eng::DateTime m_LastPauseTime = eng::DateTime::MinValue();
    std::vector<std::uint64_t> mRecvEchoList;

    // Makes a lobby snapshot the client's state (NSessionReset.cpp). A snapshot without its troop record,
    // with a server time that is not "yyyyMMddHHmmss" or with a negative balance is refused whole: false,
    // and nothing is changed.
    bool ResetByServerData(const NetLobbyInfo& lobbyInfo);
    // Empties every model store of the account, and the session's hero and item selections (the guids, the
    // picked lists and the devil crystal).
    void Clear();
    // Last-play positions and the account's saved choices back to their defaults.
    void ResetConfig();
    // The player's last-play positions (adventure, raid, stage, story) back to the start.
    static void ResetLastPositions(NUserInstance& user);
    // Clear, ResetConfig, the logout flush when asked, then no session key and no chat channel.
    void Reset(bool tryLogOut);
    // The chat channel selected.
    int SelectChannel = 0;

    // Result-code reactions and the lost connection.
    // keepSessionKey: the code is the client's own for a reply it could not read, and the key stays.
    void OnNotify_SendPacketError(WebResultCode resultCode, std::string_view err, bool keepSessionKey = false);
    void OnNotify_ConnectLost(std::string_view packetName, std::string_view err);
    void ProcConnectLost();
    void GoToLogo();
    // The OK of a box that ends the game: the application's own quit road (its logout flush).
    void ApplicationQuit();
    void GotoTitle();
    void ToLobbyInGameError();
    void GoToItemInven();
    void GoToCardInven();

    NSceneStage CurrentStage() const { return m_CurrentStage; }
    // Raises NotifyChangeSceneStage after storing the stage.
    void SetCurrentStage(NSceneStage stage) {
        m_CurrentStage = stage;
        if (NotifyChangeSceneStage) {
            NotifyChangeSceneStage();
        }
    }
    std::function<void()> NotifyChangeSceneStage;
    NSceneStage ToSceneStage() const { return m_ToSceneStage; }
    void SetToSceneStage(NSceneStage stage) { m_ToSceneStage = stage; }
    NSceneStage ToSubSceneStage() const { return m_ToSubSceneStage; }
    void SetToSubSceneStage(NSceneStage stage) { m_ToSubSceneStage = stage; }
    NSessionAction SessionAction() const { return m_SessionAction; }
    void SetSessionAction(NSessionAction action) { m_SessionAction = action; }

    // Drops an earlier occurrence of the stage and everything above it, then puts the stage on top.
    void PushSceneStage(NSceneStage stage);
    // Drops the top (when more than one is held) and takes the one below; None on an empty stack.
    NSceneStage PopSceneStage();
    // The same, with the stage a screen goes back to when the history is empty (never None).
    NSceneStage PopSceneStageOr(NSceneStage fallback);
    const std::vector<NSceneStage>& SceneStageStack() const { return m_StageStack; }
    // Drops the first occurrence from the bottom; nothing when absent.
    void RemoveSceneStage(NSceneStage remove);
    // The stage `depth` places below the top (0 is the top), clamped to the bottom; None when empty.
    NSceneStage GetSceneStage(int depth) const;
    NSceneStage LastSceneStage() const { return GetSceneStage(1); }
    void ClearSceneStage() { m_StageStack.clear(); }
    bool ExistSceneStage(NSceneStage sceneStage) const;
    bool IsLoadingScene() const;
    // The deck type of the current screen or battle, and of the stage `depth` places below the top.
    TroopType GetStageTroopType() const;
    TroopType GetPreStageTroopType(int depth) const;

    // The server's current time: the device clock moved by the difference the server last reported.
    eng::DateTime GetServerTimeNow() const { return eng::DateTime::Now().Add(m_ServerTimeOffset); }
    // "Now" of the game: the session's server clock, or the device clock while no session exists. Reading
    // the clock never makes a session.
    static eng::DateTime ServerNow() {
        const NSession* session = Existing();
        return session ? session->GetServerTimeNow() : eng::DateTime::Now();
    }
    // Takes the server's time of this moment, as a reply carries it.
    void SetServerTimeNow(eng::DateTime serverNow) {
        m_ServerTime = serverNow;
        m_ServerTimeOffset = serverNow - eng::DateTime::Now();
    }
    // The server time last received and the server clock's lead over the device's at that moment.
    eng::DateTime ServerTime() const { return m_ServerTime; }
    eng::TimeSpan ServerOffsetTime() const { return m_ServerTimeOffset; }
    // Wait that many seconds of game time (when above 0), then open a notice or a reward notice with the
    // text; started on the session, so they outlive the screen that asked.
    static eng::Task OpenNoticeCo(std::string txNotice, float waitTime);
    static eng::Task OpenRewardNoticeCo(std::string txNotice, float waitTime);

    // The hero and the item that the hero and item screens have selected (guids).
    const std::string& SelectCardGuid() const { return m_SelectCardGuid; }
    void SetSelectCardGuid(std::string guid) { m_SelectCardGuid = std::move(guid); }
    std::string m_SelectItemGuid;
    // What one screen hands to the next: the heroes and items of a multi-select screen, the table ids of a
    // preview or detail screen, the hero preview's level and enhance step, the devil crystal, recipe and
    // skill being worked on.
    std::vector<std::shared_ptr<NCardInstance>> m_SelectCardInstList;
    std::vector<std::shared_ptr<NItemInstance>> m_SelectItemInstList;
    std::int32_t m_SelectCardDataIndex = 0;
    std::int32_t m_SelectItemDataIndex = 0;
    bool m_IsCompose6Grade = false;
    std::shared_ptr<NItemInstance> DevilcrystalInst;
    std::int32_t m_SelectCardLevel = 0;
    std::int32_t m_SelectCardEnhance = 0;
    std::shared_ptr<const NItemCombineData> m_SelectItemCombineData;
    std::int32_t m_SelectSkillIndex = 0;
    // The item and its table id for the item detail screen.
    void SetTryItemDetailGuid(std::string itemGuid, std::int32_t itemIdx) {
        m_SelectItemGuid = std::move(itemGuid);
        m_SelectItemDataIndex = itemIdx;
    }
    // The post box to open again on return, on that tab (negative: none).
    void SetOpnePost(bool state, std::int32_t tab) {
        m_IsPostOpen = state;
        m_PostTab = tab;
    }
    bool CheckPost() const { return m_PostTab >= 0 && m_IsPostOpen; }
    std::int32_t GetPostTab() const { return m_PostTab; }
    bool m_IsPostOpen = false;
    std::int32_t m_PostTab = -1;
    // Puts the hero into that slot of that troop (0 takes it out; NSessionTroop.cpp); started on the session.
    // The reply moves the heroes, redraws the deck panel and the deck, and with `log` shows the notice.
    eng::Task Process_TroopsCardChange(std::shared_ptr<NCardInstance> card, TroopType troopType,
                                       NTroopsNo troopsNo, int destPos, bool log);
    // The heroes of one troop (NSessionTroop.cpp): each record with a table row joins the collection when
    // the hero is new; a hero already held keeps its own data and is refiled by it.
    eng::Task Process_TroopsInfo(TroopType troopType, NTroopsNo troopsNo);
    // The worn items and skills of one troop's heroes: each hero still lacking its details takes its own
    // items and skills and loses its DirtyFlag; the others are left alone.
    eng::Task Process_TroopsDetailInfo(TroopType troopType, NTroopsNo troopsNo);
    // One hero's worn items and skills (NSessionTroop.cpp): the collection's hero with that sequence number
    // takes them, rebuilt, and loses its DirtyFlag; a master hero of that number becomes that hero.
    eng::Task Process_CardDetailInfo(std::uint64_t seq);
    // The formation of the troop in use of that type (NSessionTroop.cpp); the reply stores it in the troop
    // inventory, redraws the deck and tells the player.
    // The troop number in use for a request about a troop of that type: the selected one, 1 when none.
    static NTroopsNo GetTroopNum(TroopType type);
    eng::Task Process_TroopsFormationChange(NFormationType changeFmt, TroopType toopType);
    // The whole hero inventory (NSessionCardInven.cpp): the troops' heroes keep their objects, the others are
    // filed anew and marked new; the collection counts as loaded.
    eng::Task Process_CardInvenInfo();
    // The whole hero collection rebuilt from the server, every hero a new object without a new mark.
    eng::Task Process_CardAllList();
    // Applies a troop change to the collection: the hero that stood in the slot takes the placed hero's old
    // slot, or leaves the troop when the placed hero came from outside it.
    static void ProcTroopCardChange(NCardInstance& card, TroopType troopType, NTroopsNo troopsNo,
                                    std::uint8_t destPos);

    // The options dialog's requests (NSessionOption.cpp). The day and night settings as one notification
    // code; the reply toasts the choice with the server date.
    static PushRecvCode MakePushRecvCode();
    eng::Task Process_PushOption(int nPush);
    // The platforms linked to the account, for the open options dialog's leave question.
    eng::Task Process_GetLinkedPlatform();
    // Deletes the account; the reply forgets the login and has the open options dialog log out.
    eng::Task Process_LeaveGame();
    // Redeems a coupon; the reply's text shows on the open coupon dialog.
    eng::Task Process_CouponReward(std::string coupon, Coupon_platformCode platformCode,
                                   std::string platform_id);

    // The account requests (NSessionAccount.cpp), each started on the session. The restore and link
    // requests carry the sign-in manager's credential; the link's reply and its "already linked" failure
    // settle the platform codes with ApplyLinkedPlatform.
    eng::Task Process_AccountRestore();
    eng::Task Process_AccountLink();
    eng::Task Process_Account1st(NAccount1st action);
    // Fresh attendance boards; the reply rebuilds the account's boards.
    eng::Task Process_AttendenceUpdate();
    // The claimed days of those seven-day attendance boards; the reply adds the days not held yet and
    // lets the lobby show the seven-day package buttons.
    eng::Task Process_AttendenceCheckList(std::vector<std::uint32_t> attendenceIndexList);
    // Today's reward of the board `data_index`: the reply applies the rewards, updates the held board (and
    // records the claimed day of the two seven-day boards) and redraws the open boards; a failure closes them,
    // and ERROR_ATTENDENCE_IS_NONE drops the board.
    eng::Task Process_AttendenceCheck(std::uint32_t data_index);
    // The bonus reward of the board `data_index`: the reply applies the rewards and keeps the reward count.
    eng::Task Process_AttendenceBonusCheck(std::uint32_t data_index);
    // Sends nothing: the family exists on the wire for test servers only.
    eng::Task Process_AttendenceTestNextDay();
    // The developer console's command (NSessionCheat.cpp); sends nothing for any other account.
    eng::Task Process_Cheat(std::string cheat);
    // The post families (NSessionPost.cpp). The list replies file the page into the post store; a full page
    // while the post box is open asks for the next one. `bRepositionScroll` is not used.
    eng::Task Process_PostAllRequest(bool bRepositionScroll);
    eng::Task Process_GetPostCardList(bool bRepositionScroll);
    // Takes those posts (nothing is sent for none); the reply applies the rewards and shows them.
    eng::Task Process_PostTake(std::vector<std::uint64_t> guids, bool isExceeding, bool isLetter);
    // Opens the lottery post: at random (`chiose` false: the drawn heroes and items go to the lottery scene)
    // or with the chosen entry (notices instead).
    eng::Task Process_PostTakelottery(std::shared_ptr<const NPostInstance> inst, int selectIdx, bool chiose);
    eng::Task Process_PostSend(NetFriendInfo friendInfo, std::string sendMessage);
    eng::Task Process_PostRead(std::vector<std::uint64_t> guids);
    eng::Task Process_PostCardTake(std::vector<std::uint64_t> postSeqList, bool takeAll);
    // The reply sets the gold to the server's total (never adds) and shows the sale.
    eng::Task Process_PostCardSell(std::vector<std::uint64_t> postSeqList, bool sellAll);
    // Claims the reward of the first of `takes` (one step a claim: the other indexes stay open for the next
    // claims); nothing is sent for none. A hero or item the claim gave goes to its lottery scene, after the
    // post list was marked and the screens redrawn.
    eng::Task Process_TakeAchievementReward(std::vector<std::uint32_t> takes, bool isExceeding);
    // Sends nothing for id 0.
    eng::Task Process_AchievementForceComplete(std::uint32_t id);
    // The friend families (NSessionFriend.cpp). User numbers arrive as decimal text (`friend_id`); the
    // relation replies move the entry between the friend store's lists and redraw the friend screen.
    eng::Task Process_FriendList();
    eng::Task Process_FriendRequestRecvList();
    eng::Task Process_FriendRequestSendList();
    eng::Task Process_FriendRecommendList();
    eng::Task Process_FriendSearch(std::string userSeq);
    eng::Task Process_FriendInviteSend(std::string friend_id, std::string user_nick);
    eng::Task Process_FriendInviteAccept(std::string friend_id);
    eng::Task Process_FriendInviteReject(std::string friend_id);
    eng::Task Process_FriendInviteCancel(std::string friend_id);
    eng::Task Process_FriendDelete(std::string friend_id);
    // Without the queue's cover: the callers show the wait popup, which the reply closes.
    eng::Task Process_FriendSendHonor(std::string friend_id);
    eng::Task Process_FriendAllSendHonor();
    // The reply keeps the text as the account's introduction.
    eng::Task Process_UserEditSelfIntroduction(std::string user_introduction);
    // The reply stores the nickname and enters the lobby (the title when the nickname is empty).
    eng::Task Process_UserNickRegist(std::string nickname);

    // Shop purchases (NSessionShop.cpp), never sent twice by the transport: a charm or potential summon goes
    // out as ExclusiveItemLottery, any other product (or a store receipt) as ShopPurchase; the reply writes
    // the balances and hands the rest to ShopPurchase.
    virtual eng::Task Process_ShopPurchase(std::shared_ptr<NProductInstance> productInst, bool bSerialSale,
                                           std::optional<NetPurchaseInfo> purchaseInfo, bool isScreenCover);
    // The purchase number of a store purchase (retried by the transport like other requests); the reply
    // opens the store's payment with it. A refusal leaves only the result code's message.
    virtual eng::Task Process_ShopRequestPurchaseID(int productIndex);
    // Whether the publisher's payment notice of the order reached the server (NSessionShopCheck.cpp); the
    // reply applies the order's purchase, a "not yet" asks again after 5 s, at most four sends an order.
    virtual eng::Task Process_ShopRequestPurchaseCheck(std::string commonOrderId, bool bRestore);
    // The check of the order after waitTime seconds.
    eng::Task Process_ShopRequestPurchaseCheckWaitTime(std::string commonOrderId, float waitTime, bool brstore);
    // A store purchase's record as every store road fills it before the store's own fields: market,
    // platform, user type, country and language.
    static NetPurchaseInfo NewPurchaseInfo();
    // Applies a successful purchase: the goods, the product's record, the presentation's hand-over and the
    // message or presentation the current stage calls for; then the shop screens redraw.
    void ShopPurchase(std::uint32_t product_id, const std::optional<NetShopInfo>& productInfo,
                      std::shared_ptr<NProductInstance> productInst, const std::vector<NetRewardData>* packages,
                      const std::vector<NetRewardData>* show_packages, const std::vector<NetEventInfo>* eventInfo,
                      bool bRestore);
    // The message and follow-up of a purchase by the stage, the product's page and delivery and whether it
    // started from a catalogue product: the notice or the restore box, the limit update and the post refresh.
    void ShowPurchaseResult(NSceneStage stage, std::uint32_t product_id,
                            const std::shared_ptr<const NProductData>& soldRow,
                            const std::shared_ptr<NProductInstance>& productInst, bool bRestore);
    // The birthday gift; the reply marks it taken and applies it.
    eng::Task Process_BirthdayReward();
    // Registers the date of birth; the reply stores it and lets the birthday dialog resume its purchase.
    eng::Task Process_BirthdayRegister(eng::DateTime Birthday);
    // The signed-in and linked codes after a link of `linked`, in the sign-in manager and the saved
    // settings; a guest account that the reply turned into the linked one forgets its user id when
    // `fromReply` is set.
    static void ApplyLinkedPlatform(PlatformCode linked, bool fromReply);
    // Gives the sign-in manager its restore and link requests, which it starts when a sign-in completes
    // with its restore flag set or on the link road; set once, with the persistent login services.
    static void ConnectSignInRequests();
    // ---- Login and the session-wide lists (NSessionLogin.cpp, NSessionNotify.cpp) ----
    // The login with the user id; the reply stores the key (once its user number checks out), the clock,
    // the player, guild, attendance, chat servers, then the registration (no nickname yet) or the lobby.
    // A left account gets the question whether to restore it. The callback, when given, hears the reply.
    eng::Task Process_UserLogin(std::string socialID, std::function<void()> uiProcessHandler = nullptr);
    // The yes of the left-account question: the sign-in again with the restore flag.
    void SendAccountRestore();
    eng::Task Process_ChatServerList();
    eng::Task Process_ChatGuildServerList();
    eng::Task Process_GetSaveData();
    eng::Task Process_SetSaveData();
    eng::Task Process_PushEventCheck();
    // The hero library (NSessionHeroLibrary.cpp); its answer replaces the account's library whole.
    eng::Task Process_ExistedCardList();
    // A chapter's state on one difficulty (NSessionAdventure.cpp): the adventure depth and the chapter's
    // clear stars.
    eng::Task Process_AdventureCrystalInfo(int nChater, NLevelOfDifficulty difficulty);
    // ---- Game-mode requests: one family per packet (NSessionAdventure.cpp and the NSessionMode*.cpp files)
    // ---- The troop beaten in an adventure battle, as an achievement event on the difficulty last played.
    eng::Task Process_TroopDeathAchievement();
    // The tried stage's start and the chapter's crystal dungeon start; the answers fill the attempt and load
    // the battle.
    eng::Task Process_AdventureStart();
    eng::Task Process_CrystalDungeonStart();
    // A cleared wave (no wait cover) and the stage's end, won, lost or left.
    eng::Task Process_AdventureWaveClear(int waveIdx);
    eng::Task Process_AdventureClear(float waitTime, NGameResult gameResult);
    eng::Task Process_AdventureDungeonClear(float waitTime, NGameResult gameResult);
    eng::Task Process_AdventureRewards();
    eng::Task Process_AdventureStarReward(int chapter, NLevelOfDifficulty lod, int reward_num,
                                          std::shared_ptr<const NItemData> reward_item);
    eng::Task Process_AdventureClearTicket(std::vector<NetUseMaterial> use_item,
                                           std::vector<std::uint16_t> monster_kill_counts,
                                           std::vector<std::uint16_t> boss_kill_counts);
    eng::Task Process_AdventureOccupationInfo(int world, int chater);
    // A paid continue after a defeat: the balance paid and the troop revived.
    eng::Task Process_AdventureContinue(NGameMode gameMode, WealthType wealthType);
    // The league battle's start against the chosen opponent and its end.
    eng::Task Process_PvpStartGame(bool bUseRuby, std::uint64_t rival_seq);
    eng::Task Process_PvpClearGame(NGameResult gameResult, float waitTime);
    // The league record, season join (with its fail handler), season rewards and the league troop; the deck
    // answers move the hero that was sent.
    eng::Task Process_PvpInfo(bool isForce);
    eng::Task Process_PvpRegister();
    eng::Task Process_PvpSeasonReward();
    eng::Task Process_PvpDeckIn(int posInTroops);
    eng::Task Process_PvpDeckOut();
    // The rankings and the hall of fame; a hall-of-fame player's answer visits that player's lobby.
    eng::Task Process_PvpThisWeeklyRank();
    eng::Task Process_PvpFriendRank();
    eng::Task Process_PvpMyRank();
    eng::Task Process_PvpTierRank(TierGroup tierGroup);
    eng::Task Process_PvpHallOfFameRank();
    eng::Task Process_PvpHallOfFameRankSeasonInfo(std::uint32_t season);
    eng::Task Process_PvpHallOfFameRankUserInfo(std::shared_ptr<const NPvpUserRankInfo> rank_info);
    // The offered opponents (with its fail handler), one opponent's troop and the battle history.
    eng::Task Process_PvpSelectMatch(std::uint8_t isRuby);
    eng::Task Process_PvpRivalInfo(std::uint64_t seq);
    eng::Task Process_PvpHistoryInfo();
    // A visited player's league troop for a friendly battle, which reports nothing back.
    eng::Task Process_FriendlyMatch(NetFriendInfo friendInfo);
    // Another player's record and troop (NSessionVisit.cpp); the answer fills the visit store and loads the
    // lobby in visit mode.
    eng::Task Process_Visit(std::uint64_t user_seq, std::string nickName, TroopType troop_type);
    // The visited player's heroes (then the visit hero scene) and one hero's equipment and skills.
    eng::Task Process_FriendCardInvenInfo(std::string friend_id);
    eng::Task Process_FriendCardDetailInfo(std::string friend_id, std::uint64_t card_seq);
    // Another account's sign-in id by its user number, then a login with it; developer builds only (elsewhere
    // nothing is sent).
    eng::Task Process_UserFind(std::uint64_t user_seq);
    // The mercenary information (NSessionMercenary.cpp): the lent and hired heroes with their prices, the
    // profits, hire counts, enhance level and hire expiry go into the mercenary store; a failed answer marks
    // the store stale again.
    eng::Task Process_MercenaryInfo();
    // The hire list and the ranking into the mercenary store; a friend's lent hero in full (owner, hero's
    // card number), kept by owner and made the dialog's hire choice, or "Mercenary_NoneRegistHero".
    eng::Task Process_FriendMercenaryList();
    // The lent hero's profits and hire counts into the mercenary store.
    eng::Task Process_MercenaryProfits();
    eng::Task Process_FriendMercenaryInfo(std::uint64_t friend_seq, std::uint64_t card_seq);
    eng::Task Process_MercenaryRankInfo();
    // Lending a hero at a price and withdrawing it (the heroes' mercenary marks follow); hiring the chosen
    // mercenary (its hero and price as the dialog held them; the hire ends when the answer says) and
    // dismissing it; settling the profits; raising the spawn enhancement by a number of levels.
    eng::Task Process_MercenaryRegister(std::uint64_t card_seq, std::uint32_t mercenary_price);
    eng::Task Process_MercenaryUnRegister();
    eng::Task Process_MercenaryHire(std::uint64_t friend_seq, std::uint64_t card_seq,
                                    std::shared_ptr<NCardInstance> hero, std::uint32_t downPayment);
    eng::Task Process_MercenaryFire();
    eng::Task Process_GetMercenaryProfits();
    eng::Task Process_MercenarySpawnEnhance(std::uint8_t enhance_level);
    // A quest stage's start and its end; the clear waits first and marks the quest that was started.
    eng::Task Process_QuestStageStart();
    eng::Task Process_QuestStageClear(float waitTime, NGameResult gameResult, int selectReward);
    // A quest page's quests into the quest store (the quest screen redraws them); a talk choice made in a
    // quest's cut-scene, recorded on the quest once the server took it.
    eng::Task Process_QuestPage(int questPage);
    eng::Task Process_QuestTalkSelect(int questIndex, int cutSceneId, int talkStep, int talkSlot);
    // The road trial (NSessionRoadTrial.cpp): a gate's start and end, the run, gate opponents, skips, the
    // run's reward and its reset.
    eng::Task Process_RoadTrialStart(bool useRubyEnter);
    eng::Task Process_RoadTrialClearGame(float waitTime, NGameResult gameResult);
    eng::Task Process_RoadTrialInfo();
    eng::Task Process_RoadTrialMatchInfo();
    eng::Task Process_RoadTrialStageInfo(std::uint16_t gate_num);
    eng::Task Process_RoadTrialSkip(int skipStageIndex);
    eng::Task Process_RoadTrialReward();
    eng::Task Process_RoadTrialInit();
    // The invasion (NSessionInvade.cpp): finding, avenging, starting and clearing, and the player's base.
    eng::Task Process_InvadeFindMatch(bool auto_start);
    eng::Task Process_InvadeRevenge(std::uint64_t history_req);
    eng::Task Process_InvadeStart(NInvadeType invadeType);
    eng::Task Process_InvadeClear(float waitTime, int invadeProgress, NGameResult gameResult);
    eng::Task Process_InvadeInfo();
    eng::Task Process_InvadeHistoryList();
    eng::Task Process_InvadeResourceExtraction(std::uint32_t use_cnt, std::uint32_t toGold,
                                               std::uint32_t toGoldBar, std::uint32_t toMithril,
                                               std::uint32_t toSeal);
    eng::Task Process_InvadeMineEnhance(int enchant_num);
    eng::Task Process_InvadeWeaponEnhance(std::uint32_t weaponIndex, int enchant_type, int enchant_num,
                                          int is_ruby, std::vector<NetUseMaterial> matList);
    eng::Task Process_InvadeWeaponTroopChange(int weapon_index, NTroopsNo troop_num, std::uint8_t slot);
    // The story (NSessionStory.cpp): a chapter's progress, a stage's start and its end.
    eng::Task Process_AdventureStoryInfo(int nChapter, NLevelOfDifficulty difficulty);
    eng::Task Process_StoryStart();
    eng::Task Process_StoryClear(float waitTime, NGameResult gameResult);
    // The death temple (NSessionDeathTemple.cpp). The rank type is the survival store's RankingsType value.
    eng::Task Process_SurvivalInfo(bool isForce);
    eng::Task Process_SurvivalStart(int stageIndex);
    eng::Task Process_DeathTempleWaveClear(int survivalPoint, int clear_wave);
    eng::Task Process_SurvivalClear(int survivalPoint, float waitTime, int waveIndex, eng::TimeSpan playTime,
                                    NGameResult gameResult);
    eng::Task Process_SurvivalRank(int type, TierGroup tier);
    eng::Task Process_SurvivalSeasonReward();
    eng::Task Process_DeathTempleReward();
    // The raids (NSessionRaid.cpp); damage keeps the width of the boss's hit points.
    eng::Task Process_RaidInfoList(int type);
    eng::Task Process_RaidDetailinfo(std::uint64_t raidSeq);
    eng::Task Process_RaidRank(std::uint64_t raidSeq);
    eng::Task Process_RaidReward(std::uint64_t raidSeq);
    eng::Task Process_RaidStartGame(std::uint64_t raidSeq, std::uint8_t isRuby,
                                    std::optional<NetUseMaterial> freeTicket);
    eng::Task Process_RaidGameClear(float waitTime, std::uint64_t raidDamage, NGameResult gameResult);
    // The guild war's gate attacks (NSessionGuildWar.cpp); the damage is the battle's gate damage.
    eng::Task Process_GuildWarStartGame(std::uint64_t guildSeq, NGuildGate gate);
    eng::Task Process_GuildWarClearGame(float waitTime, int totalDamage, NGameResult gameResult);
    // One guild's castle (no wait cover: the screens stay usable); the answer replaces the castle record of
    // that guild where it is cached, and for the own guild sets the war window and follows its war state.
    eng::Task Process_GuildCastleInfo(std::uint64_t guildSeq);
    // Castle and troop families (packets/guild/NSessionGuildCastle.cpp). The castle's troop list is never
    // asked for: its task sends nothing.
    eng::Task Process_CastleTroopList(std::uint64_t guild_seq, std::uint64_t castle_seq);
    eng::Task Process_GuildCastleEngineerSend(NGuildGate guildGate, std::vector<std::uint64_t> matCardSeqList);
    eng::Task Process_GuildCardList();
    eng::Task Process_GuildCardSend(std::vector<std::uint64_t> card_seqs);
    eng::Task Process_GuildCardDetailInfo(std::uint64_t user_seq, std::uint64_t card_seq);
    // Places the selected hero (SelectCardGuid) at the slot of the saved gate; refused without a hero.
    eng::Task Process_GuildTroopIn(std::uint8_t troop_slot_pos);
    eng::Task Process_GuildTroopOut(std::uint64_t card_seq);
    eng::Task Process_GuildTroopsFormationChange(NGuildGate gate, NFormationType fmt);
    eng::Task Process_GuildTroopFormationEnhance(NFormationType troops_fmt);
    eng::Task Process_GuildTroopFormationInfo(std::uint64_t guildSeq);
    // War families (packets/guild/NSessionGuildWar.cpp). The compact war-state request sends nothing.
    eng::Task Process_GuildWarMatching(NCountry nation);
    eng::Task Process_GuildWarMatchingCancle();
    eng::Task Process_GuildWarInfo();
    eng::Task Process_GuildWarCastleTroop(std::uint64_t guildSeq, NGuildGate guildGate);
    eng::Task Process_GuildWarMyCastleTroop(NGuildGate gate);
    eng::Task Process_GuildWarHistory(std::uint64_t war_seq, NGuildGate guildGate);
    eng::Task Process_GuildWarRankList(int startRank, bool myGuildRank);
    eng::Task Process_GuildWarContributivenessRank();
    eng::Task Process_GuildWarResult(bool CheckEndOfWar);
    eng::Task Process_GuildWarReward();
    eng::Task Process_GuildWarSimpleInfo();
    // The towers (NSessionTower.cpp).
    eng::Task Process_InfinityTowerInfo();
    eng::Task Process_InfinityTowerStartGame();
    eng::Task Process_InfinityGoldStartGame();
    eng::Task Process_InfinityClear(float waitTime, NGameResult gameResult);
    // Event stages and a timed event's reward step (NSessionEvent.cpp).
    eng::Task Process_EventStart();
    eng::Task Process_EventClear(float waitTime, NGameResult gameResult);
    // onDone hears true once the reply is applied, false when the request failed.
    eng::Task Process_GameEventClear(NEventType eventType, int eventNum, int clearStep,
                                     std::vector<NetUseMaterial> material_item_list,
                                     std::function<void(bool)> onDone = {});
    // The coin pusher (NSessionCoindozer.cpp): a sync of the counts since the last one (no wait cover), and a
    // spin of its slot. The sync's onDone hears whether the server answered (applied or refused: false only
    // when the request got no answer); the spin's whether its reply was applied.
    eng::Task Process_EventCoindozer(std::uint32_t nor_coin, std::uint32_t star_coin, std::uint32_t box,
                                     std::uint32_t ruby, std::uint32_t gold,
                                     std::function<void(bool)> onDone = {});
    eng::Task Process_EventCoindozerRoulette(std::function<void(bool)> onDone = {});
    // The daily dungeon (NSessionDaily.cpp); its clear writes back what the start paid for every result.
    eng::Task Process_DailyDungeonInfo();
    eng::Task Process_DailyDungeonStart(int DayOfWeek, std::uint8_t isRuby,
                                        std::optional<NetUseMaterial> material);
    eng::Task Process_DailyDungeonClear(float waitTime, NGameResult gameResult);

    // The lobby's periodic marks; DirtyDisplay is cleared by the lobby when it sends and set again by the
    // answer, or restored when the request fails, so the display never stops for the rest of the run.
    eng::Task Process_NotifyDisplay();
    // Whether the lobby shows its notice-event button; sent beside the display request, without the cover.
    eng::Task Process_EventDisplay();
    // A throw of the dice event and a spin of the roulette event; onDone hears whether the reply landed.
    eng::Task Process_EventThrowDice(std::function<void(bool)> onDone = {});
    eng::Task Process_EventRoulette(std::function<void(bool)> onDone = {});

    // The lobby's refreshes of the other stores (NSessionLobbyStores.cpp): the item list, the achievement
    // state, the taken collection sets, the shop catalogue, the skill macros, the tutorial progress, the ruby
    // split and the guild's support gold and skills. Each sends its packet once and applies the answer to
    // its store and the open screens.
    eng::Task Process_ItemListAll();
    eng::Task Process_AchieveList(bool bForeTuto);
    eng::Task Process_CollectionInfo();
    eng::Task Process_ShopInfo();
    eng::Task Process_SkillMacroInfo();
    eng::Task Process_TutorialList();
    // A tutorial's start, clear and skips (packets/tutorial/NSessionTutorial.cpp): the states follow the
    // accepted answers; the clear's rewards go to the account and the tutorial's reward dialog.
    eng::Task Process_TutorialStart(int tutorialIndex);
    eng::Task Process_TutorialClear(int clear_tutorial);
    eng::Task Process_TutorialSkip(std::vector<std::uint32_t> skip_tuto_list);
    eng::Task Process_CheckRuby();
    // Spends use_ruby on gold; the reply sets both balances, closes the exchange dialog's wait cover and
    // then runs method (when given).
    eng::Task Process_ExchangeGold(std::uint32_t use_ruby, std::optional<NEventDelegate> method);
    eng::Task Process_GuildSkillInfo(std::uint32_t complete_key);
    // The guild's families (packets/guild): each sends once and applies its reply on success only.
    eng::Task Process_GuildNameCheck(std::string check_name);
    eng::Task Process_GuildCreate(std::string guild_name, std::string introduction, std::uint32_t masterBattlePoint,
                                  bool publicGuild, std::vector<int> makeLayer, int joinUserLevel, int joinBattle);
    eng::Task Process_GuildInfo(std::uint64_t guild_seq, bool detailDlg);
    eng::Task Process_GuildInfoEdit(NetGuildInfo guildInfo, bool permissionCondi, bool permissionNotice,
                                    bool permissionGold);
    eng::Task Process_GuildSearch(std::string find_name);
    eng::Task Process_GuildRecommendList();
    eng::Task Process_GuildRankList(int startRank, bool myGuildRank);
    eng::Task Process_GuildClosure();
    eng::Task Process_GuildSecede();
    eng::Task Process_GuildHistoryList();
    eng::Task Process_GuildJoinPublic(std::uint64_t guild_seq, std::uint32_t battle_point);
    eng::Task Process_GuildJoinReq(NetGuildInfo guild_info, std::uint32_t battle_point);
    eng::Task Process_GuildJoinReqList();
    eng::Task Process_GuildJoinReqRecvList();
    eng::Task Process_GuildJoinReqAccept(NetGuildJoinReqRecvInfo info);
    eng::Task Process_GuildJoinReqReject(std::uint64_t reject_user_seq);
    eng::Task Process_GuildJoinReqCancle(std::uint64_t guild_seq);
    eng::Task Process_GuildMemberList(std::uint64_t guild_seq);
    eng::Task Process_GuildMemberDeportation(std::uint64_t deportation_user_seq);
    eng::Task Process_GuildMemberGradeChange(std::uint64_t userSeq, NGuildGrade grade);
    eng::Task Process_GuildSubMasterPermission();
    eng::Task Process_GuildSubMasterPermissionEdit(NetGuildPermission guildPermission);
    eng::Task Process_GuildMemberNotify();
    eng::Task Process_GuildMyInfoUpdate();
    // The result-code boxes' callbacks: read the own membership, or the received requests, again at once.
    void UpdateGuildMyInfo();
    void UpdateGuildJoinReqRecvList();
    eng::Task Process_GuildAttendence();
    eng::Task Process_GuildAttendenceReward();
    eng::Task Process_GuildRewardInfo();
    eng::Task Process_GuildContributivenessReward();
    eng::Task Process_GuildTaxReward();
    eng::Task Process_GuildSupportGold();
    eng::Task Process_GuildGoldInfo();
    eng::Task Process_GuildGoldSend(std::uint64_t to_user_seq, std::uint32_t gold, std::string nickName);
    // Research, training and storage (packets/guild/NSessionGuildResearch.cpp).
    eng::Task Process_GuildLabInfo(NGuildLaboratory completeLab);
    eng::Task Process_GuildLabResearch(NGuildLaboratory labType, std::uint16_t labLevel);
    eng::Task Process_GuildLabResearchCancel(NGuildLaboratory labType);
    // Sends the packet "GuildLabResearchAssist".
    eng::Task Process_GuildLabReasearchAssist(NGuildLaboratory labType, std::uint16_t labLevel,
                                              std::uint32_t gold, std::uint32_t ruby);
    eng::Task Process_GuildSkillResearch(std::uint32_t skillSeq, std::uint16_t labLevel);
    eng::Task Process_GuildSkillResearchAssist(std::uint32_t skillSeq, std::uint16_t skillLevel,
                                               std::uint32_t gold, std::uint32_t ruby);
    eng::Task Process_GuildTrainingInfo();
    eng::Task Process_GuildCardSendTraining(std::uint64_t cardSeq, std::uint8_t sendType);
    eng::Task Process_GuildInven(std::uint64_t guild_seq);
    eng::Task Process_GuildItemAdd(std::vector<NetUseMaterial> add_item_list);
    eng::Task Process_GuildItemOut(std::uint64_t toUserSeq, std::vector<NetUseMaterial> out_item_list);
    // The guild chat server for the guild: an unsigned index into the list, so every member of one guild
    // meets on the same server; none for an empty list or without a guild.
    static std::optional<std::size_t> GuildChatServerIndex(std::uint64_t guildSeq, std::size_t listSize);
    void SetChatCommunityServers(std::vector<std::string> servers);
    void SetChatGuildServers(std::vector<std::string> servers, std::uint64_t guildSeq);
    std::vector<std::string> m_CommunityServerList;
    std::string m_CommunityServerIP;
    std::uint16_t m_CommunityServerPort = 1605;
    // The index of the community server in use; -1 before the list arrives.
    std::int32_t m_ConnectServerIndex = -1;
    // The community server of a chat channel (counted from 1, RoomDefine::MAX_ROOM to a server); none for
    // channel 0 or a channel beyond the list.
    std::optional<std::size_t> CommunityServerIndexOfChannel(std::uint32_t channel) const;
    // The highest channel the list offers.
    std::uint32_t MaxChannel() const;
    std::vector<std::string> m_ChatGuildServerList;
    std::string m_ChatGuildServerIP;
    std::uint16_t m_GuildServerPort = 1605;
    bool DirtyDisplay = true;
    // Refused tries of the regional publisher's purchase check so far, per order (the shop allows three
    // retries an order): one order's refusals never use up another's.
    std::map<std::string, std::int32_t> m_Kelvoa_PurchaseCheckTryCnt;
    eng::DateTime LastDisplayTime = eng::DateTime::MinValue();

    // The enemy troop drawn for each wave of the battle being loaded; the battle spawns these.
    void ClearRandTroop() { m_RandTroopList.fill(0); }
    // Ignored for a wave beyond the list.
    void SetRandTroop(int waveIdx, int troopIdx) {
        if (waveIdx >= 0 && waveIdx < static_cast<int>(m_RandTroopList.size())) {
            m_RandTroopList[static_cast<std::size_t>(waveIdx)] = troopIdx;
        }
    }
    // 0 for a wave beyond the list or without a draw.
    int GetRandTroop(int waveIdx) const {
        return waveIdx >= 0 && waveIdx < static_cast<int>(m_RandTroopList.size())
                   ? m_RandTroopList[static_cast<std::size_t>(waveIdx)]
                   : 0;
    }

    // The scene path most recently requested by a stage change.
    std::string m_LastSceneName;
    // The publisher of this build, set by the session template.
    Publisher m_publisher = Publisher::Varento;

    // Hero collection locks, hero selling and hero decomposition.
    // Locks (cardLock non-zero) or unlocks the hero named by its decimal guid; a guid that is no decimal
    // number queues nothing.
    eng::Task Process_CardLockOrUnLock(std::string cardGuid, std::uint8_t cardLock);
    // The batches of the sell and decomposition panels (NSessionCardSell.cpp); the lists are copied when the
    // task begins.
    eng::Task Process_CardListSell(std::vector<std::uint64_t> HeroSeqList);
    eng::Task Process_CardDeCombine(std::vector<std::uint64_t> HeroSeqList);
    // needed by the leader dialog; owned by the hero detail, costume, leader and rental behaviour
    // (NSessionCardMaster.cpp).
    eng::Task Process_CardMasterChange(std::uint64_t old_card_seq, std::uint64_t new_card_seq);

    // Troop changes, formations, skill macros and account skills.
    // Rebuilds several slots of one troop (NSessionTroop.cpp); the list is copied when the task starts, so
    // the caller may reuse it at once. None or an empty list sends nothing.
    eng::Task Process_TroopsCardChangeAll(TroopType troop_type, NTroopsNo troops_no,
                                          const std::vector<NetTroopCardChange>* troopCardChangeList);
    // Reports the best troop power of the type as the troops stand.
    eng::Task Process_TroopBattlePointUpdate(TroopType troop_type, NTroopsNo troops_no);
    // Adds levels to a formation for gold; the reply stores the new level and the gold left.
    eng::Task Process_CampTypeEnhance(NFormationType campType, std::uint32_t enhanceCount);
    // Applies an accepted card change: the moved hero takes the slot (0 takes it out of the troop) and the
    // displaced hero (the one found in the slot when the reply came, or none) takes its old slot or leaves;
    // then the open screens, the 3D deck (setDeck), the notice (printLog), macros and achievements follow.
    static void ProcTroopCardChange(const std::shared_ptr<NCardInstance>& srcCardInst,
                                    const std::shared_ptr<NCardInstance>& destCardInst, TroopType troopType,
                                    NTroopsNo toTroopsNo, int destTroopPos, bool setDeck, bool printLog);
    // Saves one troop's skill macro (NSessionSkillMacro.cpp); the entries are the task's own copy, and the
    // reply makes them the troop's macro list.
    eng::Task Process_SkillMacroSave(TroopType troopType, NTroopsNo troopNo,
                                     std::vector<NetSkillMacroInfo> listSkillMacro);
    // Learns the next step of the account skill line (skill_type 1: the special line), paid in trophies when
    // isRuby.
    eng::Task Process_UserSkillLearn(bool isRuby, std::uint8_t skill_type);

    // Item inventory, equipment and item use.
    // (Process_ItemListAll is declared with the lobby's refreshes above.)
    // Buys room with ruby: the item inventory when `isiteminven`, else the hero inventory.
    eng::Task Process_InvenExtend(bool isiteminven);
    // Buys item room with an inventory box, which is used up whole.
    eng::Task Process_InvenBoxExtend(std::shared_ptr<NItemInstance> item);
    // A guid that is not a decimal sequence number sends nothing.
    eng::Task Process_ItemLockOrUnLock(std::string itemGuid, bool itemLock);
    // Sells counted pieces of stacks; the caller has shown the wait cover, which the answer or a failure
    // closes.
    eng::Task Process_ItemSell(std::vector<NetUseMaterial> netUseMat);
    // Sells whole items (a batch of the bulk-sell panel); the wait cover is the caller's, as above.
    eng::Task Process_ItemListSell(std::vector<std::uint64_t> ItemSeqList);
    // Puts the item on the hero; a worn item of the same type comes back into the inventory.
    eng::Task Process_ItemEquip(std::string cardGuid, std::string itemGuid, bool isClose);
    // Takes the item off the hero, paid with the ticket stacks in `mat` or, without them, in wealth.
    eng::Task Process_ItemUnEquip(std::uint64_t card_seq, std::uint64_t item_seq,
                                  std::vector<NetUseMaterial> mat);
    eng::Task Process_CharmItemUse(std::shared_ptr<NItemInstance> equipItemInst,
                                   std::shared_ptr<NItemInstance> charmItemInst);
    eng::Task Process_BuffItemUse(std::shared_ptr<NItemInstance> item);
    eng::Task Process_ItemFormationBox(std::shared_ptr<NItemInstance> item);
    eng::Task Process_ItemAccountExpItem(std::shared_ptr<NItemInstance> item);
    // Lifts an item's rental period, paid with the tickets in `use_material` or in diamonds.
    eng::Task Process_PeriodItem(std::shared_ptr<NItemInstance> item, bool useTicket,
                                 std::optional<std::vector<NetUseMaterial>> use_material);
    // Decomposes owned items (a batch of the decomposition panel); the wait cover is the caller's.
    eng::Task Process_ItemDeCombine(std::vector<std::uint64_t> ItemSeqList, bool isRuby);

    // The trade market (NSessionTrade.cpp), posted to TradeServer(). The market list and the own list clear
    // their store's guard when sent; the reply, or a failure, sets it again.
    eng::Task Process_TradeProductList(NItemTradeCategory itemTradeCategory, NItemGrade itemGrade,
                                       NTradeFilterType filterType, NTradeFilterOrderType filterOrderType,
                                       int min, int max);
    eng::Task Process_TradeProductSearch(std::uint32_t itemIndex, NTradeFilterType TradeFilterType,
                                         NTradeFilterOrderType TradeFilterOrderType, int min, int max);
    eng::Task Process_TradeProductMyList();
    // An item guid that is no plain number, or a price outside 1..PRODUCT_PRICE_MAX, sends nothing.
    eng::Task Process_TradeProductRegister(std::string itemGuid, int itemPrice, NTradeDayType tradeDay);
    // A listing seq that is no plain number sends nothing.
    eng::Task Process_TradeProductCancle(std::string ProductSeq);
    eng::Task Process_TradeProductGetExpireProduct(std::string ProductSeq);
    eng::Task Process_TradeProductBuy(std::string ProductSeq);
    eng::Task Process_TradeProductProfit(std::string ProductSeq);

    // Hero growth, grade, costume, rental and item upgrade requests.
    // Enhance points for the selected hero (SelectCardGuid), paid with the selected heroes; a guid that is
    // no decimal number sends nothing. The reply withdraws the heroes the request named.
    eng::Task Process_CardEnhance();
    eng::Task Process_CardLevelUp(std::uint64_t base_card_seq, std::vector<std::uint64_t> material_seq_list);
    eng::Task Process_CardPotentialEnhance(std::uint64_t base_card_seq,
                                           std::vector<std::uint64_t> material_item_seq_list,
                                           std::vector<std::uint64_t> material_card_seq_list);
    eng::Task Process_CardHeirEnhance(std::uint64_t heri_card_seq,
                                      std::vector<std::uint64_t> mat_card_seq_list, bool isLevelUp);
    // One level of the selected hero's skill `skillidx`; with bDevilCrystal, the crystal the hero wears is
    // named too.
    eng::Task Process_SkillEnhance(int skillidx, bool bDevilCrystal,
                                   std::vector<NetUseMaterial> useMaterials);
    // Grade changes (NSessionHeroGrade.cpp). Hero arguments are decimal sequence texts; one that is no
    // number sends nothing. A transcendence's material hero leaves with the accepted answer.
    eng::Task Process_CardPromote(std::string card_seq, std::string mat_card_seq,
                                  std::optional<std::vector<NetUseMaterial>> keepitem_list);
    eng::Task Process_CardTranscend(std::string cardGuid, std::string matGuid,
                                    std::vector<NetUseMaterial> material_item);
    eng::Task Process_CardCompose(std::string card_seq, std::string mat_card_seq,
                                  std::optional<NetUseMaterial> freeitem);
    eng::Task Process_CardComposeRetry(std::shared_ptr<NCardInstance> cardInst);
    eng::Task Process_CardSpecialCompose(bool bSoulMaterial, std::uint32_t targetIndex,
                                         std::optional<std::vector<std::uint64_t>> matCardList,
                                         std::optional<std::vector<std::uint64_t>> matItemList,
                                         std::vector<NetUseMaterial> netUseMaterial);
    virtual eng::Task Process_CardRandLevel(std::string cardGuid);
    eng::Task Process_CardPromoteUpdate();
    // Costumes, material unlock and rental periods (NSessionHeroDetail.cpp); costume 0 undresses.
    eng::Task Process_CardCostumeEquip(std::uint64_t card_seq, std::uint32_t costume_index);
    // The costumes the account owns among these hero groups, filed by their rows' groups.
    eng::Task Process_CardCostumeList(std::vector<std::uint32_t> card_groups);
    // Takes the hero out of its troops and unlocks it; a guid that is no number sends nothing.
    eng::Task Process_UnLockForUse(std::string cardGuid, bool unLockForContents);
    eng::Task Process_PeriodCard(std::shared_ptr<NCardInstance> card, bool useTicket,
                                 std::vector<NetUseMaterial> use_material);
    // Item upgrades (NSessionItemUpgrade.cpp); the lists are the task's own copies.
    eng::Task Process_ItemCombine2(std::uint32_t make_cnt, std::uint32_t itemcombine_index,
                                   std::vector<NetUseMaterial> material_item_list);
    // Enhances the item m_SelectItemGuid with the first 12 items of m_SelectItemInstList; none sends nothing.
    eng::Task Process_ItemEnhancePoint();
    eng::Task Process_ItemAwaken(std::shared_ptr<NItemInstance> mItemData,
                                 std::vector<NetUseMaterial> useMaterials);
    eng::Task Process_ItemBuffChange(std::shared_ptr<NItemInstance> mItemData,
                                     std::vector<NetUseMaterial> useMaterials);
    eng::Task Process_ItemAmplify(std::shared_ptr<NItemInstance> mItemData,
                                  std::vector<NetUseMaterial> useMaterials,
                                  std::optional<std::vector<NetUseMaterial>> useProtect);
    eng::Task Process_ItemBuffReset(std::uint64_t item_seq, std::vector<NetUseMaterial> mat);
    // Devil crystals and skill stones (NSessionDevil.cpp). Hero and item arguments are decimal sequence
    // texts; one that is no number sends nothing. No materials pay in rubies.
    eng::Task Process_DevilItemContract(std::string cardGuid, std::string itemGuid);
    eng::Task Process_DevilContractCancle(std::string cardGuid,
                                          std::optional<std::vector<NetUseMaterial>> mat);
    eng::Task Process_ItemDevilEnhance(std::shared_ptr<NItemInstance> baseInst,
                                       std::shared_ptr<NItemInstance> matInst);
    eng::Task Process_SkillExtraction(std::string cardGuid, std::optional<std::vector<NetUseMaterial>> mat,
                                      std::uint64_t devil_key, bool isRuby);
    // Collection rewards and the rune requests (NSessionCollection.cpp); no screen starts the rune requests.
    eng::Task Process_CollectionClear(std::uint32_t key, NCollect ct, NTroopsNo troop_num);
    eng::Task Process_RuneChange();
    eng::Task Process_RuneEquip();
    eng::Task Process_RuneRoulett();

private:
    static inline eng::Ref<NSession> sm_Instance;
    std::string m_SelectCardGuid;
    static inline SendQueue m_SendOpers;

    std::map<ServerList, std::string> urlSelector;
    std::string urlTradeServer;
    std::string m_SessoinKey;
    bool m_bSessionKeyExpire = false;
    bool debug_packet_box = false;

    NSceneStage m_CurrentStage = NSceneStage::SceneStage_None;
    NSceneStage m_ToSceneStage = NSceneStage::SceneStage_None;
    NSceneStage m_ToSubSceneStage = NSceneStage::SceneStage_None;
    NSessionAction m_SessionAction = NSessionAction::SessionAction_None;
    std::vector<NSceneStage> m_StageStack;
    eng::DateTime m_ServerTime;
    eng::TimeSpan m_ServerTimeOffset;
    static DisplayFlag sm_EventFlag;
    static DisplayFlag sm_SurvayEventflag;
    static DisplayFlag sm_AdvSchoolflag;
    static DisplayFlag sm_NoticeEventflag;
    // One entry per wave a stage can have.
    std::array<int, 3> m_RandTroopList{};
};

ENG_OPERATIONS(NSession, ENG_OP(ProcConnectLost), ENG_OP(GoToLogo), ENG_OP(ApplicationQuit),
               ENG_OP(GotoTitle), ENG_OP(ToLobbyInGameError), ENG_OP(GoToItemInven), ENG_OP(GoToCardInven),
               ENG_OP(SendAccountRestore))
