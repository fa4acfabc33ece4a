// The login request and the application of its reply to the session and the models.
#include "client/app/NApplication.h"
#include "client/base/NConfigManager.h"
#include "client/app/NTitleManager.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NPolicyData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NNetBuffInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/social/NAchieveInven.h"
#include "client/net/login/NLoginHooks.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/login/NSLVSystemManager.h"
#include "client/net/login/WebPacketUserLogin.h"
#include "client/net/platform/NNotification.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"

#include <charconv>
#include <memory>

namespace {

using LoginReply = WebPacket::UserLoginRecords::Response;

// The user number of a session key's piece before its first ':'; 0 when it is not a number.
std::uint64_t SessionUserNumber(std::string_view firstPiece) {
    // The whole piece must be digits. "123" gives 123; "12x" stops at the x, so end is not the
    // piece's end and the result is 0. An empty piece or a number too large for 64 bits sets an
    // error and gives 0 too. Callers can therefore treat 0 as "no user".
    std::uint64_t number = 0;
    auto [end, error] = std::from_chars(firstPiece.data(), firstPiece.data() + firstPiece.size(), number);
    return error == std::errc() && end == firstPiece.data() + firstPiece.size() ? number : 0;
}

// Splits the server's single push code into the separate day and night settings. A code outside
// the four known ones leaves the stored settings untouched.
void ApplyPushCode(std::int32_t code) {
    auto set = [](int day, int night) {
        NConfigManager::SetpushDay(day);
        NConfigManager::SetpushNight(night);
    };
    switch (static_cast<PushRecvCode>(code)) {
        case PushRecvCode::Refuse:
            set(0, 0);
            break;
        case PushRecvCode::OnlyNight:
            set(0, 1);
            break;
        case PushRecvCode::OnlyDay:
            set(1, 0);
            break;
        case PushRecvCode::Allow:
            set(1, 1);
            break;
        default:
            break;
    }
}

void ApplyPlayer(const LoginReply& reply) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        return;
    }
    // The type is stored before the hook runs, so listeners that read the user already see the new
    // one.
    user->m_UserType = reply.user_type;
    NLoginHooks::OnAccountTypeKnown.Run();
    const NetUserInfo& info = reply.user_info;
    user->SetBaseInfo(NUserInfo::ConverToNUserInfo(info));
    // The highest cleared adventure stage serves twice, as the depth of that mode and as the last
    // stage index; the story index below sets only its own depth.
    const int adventure = static_cast<int>(info.highest_clear_advstage_index);
    user->SetStageDepth(NStageDepth::Adventure, adventure, true);
    user->LastStageIdx = adventure;
    user->Introduction = reply.self_introduction;
    user->m_Birthday = info.birthday;
    const int story = static_cast<int>(info.highest_clear_story_index);
    user->SetStageDepth(NStageDepth::Story, story, true);
}

void ApplyGuild(const LoginReply& reply) {
    if (NGuildInven* guild = NGuildInven::sm_Instance.Get()) {
        guild->m_GuildSeq = reply.guild_seq;
        guild->m_GuildName = reply.guild_name;
        guild->m_GuildGrade = static_cast<NGuildGrade>(reply.guild_grade);
        // The cap is applied while the level is still unsigned. A value such as 4000000000 would
        // turn negative as an int; here it becomes 1000000.
        guild->SetGuildLevel(static_cast<int>(std::min<std::uint32_t>(reply.guild_level, 1000000)));
    }
}

void ApplyHeroes(const LoginReply& reply, NUserInstance* user) {
    NTroopDic& heroes = NCardTroopInven::TroopDic();
    // The troops and the card list go in first, because the master card is looked up among them
    // next.
    NCardTroopInven::ApplyLogin(reply.troops_info, reply.card_list);
    if (user && reply.master_card) {
        user->MasterCardInst = heroes.FindCardInst(reply.master_card->card_seq);
        // The master card may be missing from the lists just applied. Only then is it placed from
        // its own record and looked up again, so a card that is already there is not placed twice.
        if (!user->MasterCardInst) {
            heroes.PlacementCard(*reply.master_card);
            user->MasterCardInst = heroes.FindCardInst(reply.master_card->card_seq);
        }
    }
    // Without a disposition in the reply, the four formation levels keep their present values.
    if (user && reply.troops_info) {
        const NetTroopsDisposition& troops = *reply.troops_info;
        user->SetCampTypeLevel(NFormationType::FormationType_32,
                               static_cast<std::uint16_t>(troops.fmt_32_level));
        user->SetCampTypeLevel(NFormationType::FormationType_23,
                               static_cast<std::uint16_t>(troops.fmt_23_level));
        user->SetCampTypeLevel(NFormationType::FormationType_41,
                               static_cast<std::uint16_t>(troops.fmt_41_level));
        user->SetCampTypeLevel(NFormationType::FormationType_14,
                               static_cast<std::uint16_t>(troops.fmt_14_level));
    }
}

// Applies one login reply in a fixed order: the key is checked and stored first, then the config
// and the models are filled, then the scene change is started, and last come the trade and chat
// addresses and the purchase hook. Each model is optional and is skipped when its instance is
// absent.
void ApplyUserLogin(NSession& session, const LoginReply& reply) {
    // A key without a user number is no session: nothing is kept, so no heartbeat goes out with it.
    const std::string_view firstPiece =
        std::string_view(reply.session_key).substr(0, reply.session_key.find(':'));
    // The number is what stands before the first ':', so "77:ab" gives 77. Without a ':' find
    // returns npos and the whole key is taken as the piece. On 0 the player gets a message and the
    // function leaves before the login flag or any model is touched.
    if (SessionUserNumber(firstPiece) == 0) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("ERROR_DB_RS_NULL"), nullptr, "");
        return;
    }
    session.SetSessoinKey(reply.session_key);
    // Only the piece with the user number is stored in the config; the session itself keeps the
    // full key.
    NConfigManager::SetLastSessionKey(firstPiece);
    ApplyPushCode(reply.push_alram);
    NConfigManager::SetIsUserLogined(true);
    eng::Log::Info("Process_UserLogin - PlatformType={}",
                   eng::EnumToString(NPlatformLoginManager::PlatformType));
    NConfigManager::SetLoginPlatformCode(static_cast<int>(NPlatformLoginManager::PlatformType));

    ApplyPlayer(reply);
    ApplyGuild(reply);
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (user) {
        // The player's own rows (rankings, guild members, visits) are found by this number, not the nickname.
        user->SetUserSeq(SessionUserNumber(firstPiece));
        user->BuildAttendenceInstance(reply.attendInfoList);
        user->m_Invade_history = reply.invade_history;
        user->SetLastRaid(reply.raid_seq);
        user->SetShowRaid(false);
        user->StartWealthSync();
        // The crystal ceiling is asked from the user model, not read from the reply.
        if (WealthInfo* crystal = user->GetWealthInfo(WealthType::Crystal)) {
            crystal->SetAutoChargeMaxCount(user->CrystalAutoChargeCount());
        }
    }
    if (NAchieveInven* achieves = NAchieveInven::sm_Instance.Get()) {
        achieves->NewAchievementFromServer = reply.haveCompletedAchievement;
        achieves->NewAchievementSchoolFromServer = reply.haveCompletedAchievementSchool;
    }
    if (NNetBuffInven* buffs = NNetBuffInven::sm_Instance.Get()) {
        buffs->BuildBuffInstance(reply.buffList);
    }
    if (NStageInstance* stages = NStageInstance::sm_Instance.Get()) {
        stages->SetBaseInfo(reply.stage_info);
    }
    ApplyHeroes(reply, user);
    // The server clock must be set before LastLoginTime is taken from it just below; otherwise the
    // login would be stamped with the earlier clock.
    session.SetServerTimeNow(reply.user_info.server_time);
    if (user) {
        user->LastLoginTime = session.GetServerTimeNow();
    }
    // These two castle times arrive in the user's record rather than among the guild fields, so
    // they are set here and not in ApplyGuild.
    if (NGuildInven* guild = NGuildInven::sm_Instance.Get()) {
        guild->LastRepairTime = reply.user_info.castle_repair_time;
        guild->LastEngineerSendTime = reply.user_info.engineer_send_time;
    }
    if (NTitleManager* title = NTitleManager::sm_Instance.Get()) {
        // Both roads change the scene behind a fade, so the steps below still complete first.
        if (reply.user_info.nick_name.empty()) {
            title->ChangeEnterRegist();
        } else {
            title->EnterLobby();
        }
    }
    // An empty address leaves the trade server already set in place.
    if (!reply.tradeUrl.empty()) {
        session.SetTradeServerUrl(reply.tradeUrl);
    }
    session.SetChatCommunityServers(reply.chatServer);
    session.m_CommunityServerPort = static_cast<std::uint16_t>(reply.chatServerPort);
    // The guild number goes along because it decides which server of the list this player uses.
    session.SetChatGuildServers(reply.chatGuildServer, reply.guild_seq);
    session.m_GuildServerPort = static_cast<std::uint16_t>(reply.chatGuildServerPort);
    // Runs last, so listeners find the session and the models already filled from this reply.
    NLoginHooks::OnPurchaseRequestsReceived.Run(reply.TWRequestInfos);
}

}  // namespace

// Builds the login request from config, policy data, platform and locale, then sends it. The
// coroutine ends right after sending; the handlers hold the packet through the shared pointer and
// work on the reply when it comes.
eng::Task NSession::Process_UserLogin(std::string socialID, std::function<void()> uiProcessHandler) {
    auto packet = std::make_shared<WebPacket::UserLogin>();
    WebPacket::UserLoginRecords::Request& request = packet->SendPacket();
    request.social_id = std::move(socialID);
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (data && data->PolicyData()) {
        request.bundle_version = static_cast<std::uint64_t>(data->PolicyData()->m_BundleVersion);
    }
    const int lastTroop = NConfigManager::LastDeck();
    // Only troops 1 to 3 are sent; 0, negative numbers and 4 or more become 1. The test is made on
    // the int, before narrowing, as 258 would otherwise shrink to 2 and pass.
    request.last_troop_num = static_cast<std::uint8_t>(lastTroop <= 0 || lastTroop >= 4 ? 1 : lastTroop);
    if (!NNotification::DeviceToken().empty()) {
        request.push_token = NNotification::DeviceToken();
    }
    request.platformAuth = NPlatformLoginManager::GetPlatformAuthInfo();
    request.country_type = NApplication::GetCountryCode();
    request.language_code = NApplication::GetLanguageCode();
    request.market_type = static_cast<MarketType>(NSLVSystemManager::ClientMarketType());
    // This has to follow the platformAuth assignment above, which would overwrite the platform
    // type set here.
    if (request.market_type == MarketType::Steam) {
        request.market_type = MarketType::AndroidMarket;
        request.platformAuth.platform_type = PlatformCode::Dev;
    }
    request.join_path = 1;
    packet->Send(
        [packet, uiProcessHandler] {
            if (NSession* session = sm_Session()) {
                ApplyUserLogin(*session, packet->RecvPacket());
            }
            // The caller's handler runs after the reply has been applied, and also when
            // ApplyUserLogin turned the key down or no session exists. It is not called on the
            // failure road, so it cannot be relied on as an end signal for every login.
            if (uiProcessHandler) {
                uiProcessHandler();
            }
        },
        [packet] {
            // Only an account that is being left is handled here: "yes" calls SendAccountRestore
            // on the session by name, and "no" has an empty record. Other codes pass without
            // action in this handler.
            if (packet->RecvPacket().ret_code != WebResultCode::ERROR_LEAVE_ACCOUNT) {
                return;
            }
            NSession* session = sm_Session();
            NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Member_Leave_Retraction"),
                                                  NMessageBoxSlots::MakeRecord(session, "SendAccountRestore"),
                                                  NMessageBoxSlots::MakeRecord(nullptr, ""));
        });
    co_return;
}

void NSession::SendAccountRestore() {
    if (NPlatformLoginManager* login = NPlatformLoginManager::sm_Instance.Get()) {
        // The sign-in again carries the restore flag, so it ends in the restore request, not a login.
        login->AccountRestore();
        login->UserLogin();
    }
}

// Picks a guild's chat server by remainder, so members of one guild meet on the same server as
// long as they get the same list. Guild 10 with 3 servers gives 10 % 3 = 1. Only the low 32 bits
// count: 4294967301 is cut to 5 and gives 2. No guild or an empty list gives no index, which also
// keeps the division from being by zero.
std::optional<std::size_t> NSession::GuildChatServerIndex(std::uint64_t guildSeq, std::size_t listSize) {
    if (guildSeq == 0 || listSize == 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(static_cast<std::uint32_t>(guildSeq) % listSize);
}

void NSession::SetChatCommunityServers(std::vector<std::string> servers) {
    m_CommunityServerList = std::move(servers);
    // The list is replaced even by an empty one, but the address and index in use change only when
    // there is a first entry to take.
    if (!m_CommunityServerList.empty()) {
        m_ConnectServerIndex = 0;
        m_CommunityServerIP = m_CommunityServerList.front();
    }
}

void NSession::SetChatGuildServers(std::vector<std::string> servers, std::uint64_t guildSeq) {
    m_ChatGuildServerList = std::move(servers);
    // The size is read from the member, since the parameter has been moved from. Without an index,
    // for a player with no guild or an empty list, the earlier guild address stays.
    if (auto index = GuildChatServerIndex(guildSeq, m_ChatGuildServerList.size())) {
        m_ChatGuildServerIP = m_ChatGuildServerList[*index];
    }
}
