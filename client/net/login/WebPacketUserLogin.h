/*
 * Defines what a login sends and what it brings back, and ties both to the "UserLogin" call
 * through a proxy class. The sender fills the request record of a UserLogin packet, and the reply
 * record then holds the session key together with the player's starting state. Both records extend
 * the common packet headers, and the field list at the end of each one names its members again for
 * the record macro. Defaults matter here, since a plain member that nobody sets keeps its default,
 * while an optional one stays visibly absent.
 */
#pragma once

#include "client/base/CountryCode.h"
#include "client/base/LanguageCode.h"
#include "client/base/MarketType.h"
#include "client/net/session/NetProxy.h"
#include "client/wire/NetAttendenceInfo.h"
#include "client/wire/NetBuffInfo.h"
#include "client/wire/NetCardInfo.h"
#include "client/wire/NetCardSkillInfo.h"
#include "client/wire/NetInvadeHistory.h"
#include "client/wire/NetPlatformAuthInfo.h"
#include "client/wire/NetStageInfo.h"
#include "client/wire/NetTWPurchaseRequestInfo.h"
#include "client/wire/NetTroopsDisposition.h"
#include "client/wire/NetUserInfo.h"
#include "client/wire/PushRecvCode.h"
#include "client/wire/UserTypeCode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace WebPacket {

// The login family ("UserLogin"): the user id, versions, device facts and the platform credential out; the
// session key and the player's whole starting state back. The code version travels in the header's
// client_version.
struct UserLoginRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t bundle_version = 0;
        std::uint8_t last_troop_num = 0;
        std::uint8_t st = 0;
        std::string social_id;
        // Left out while the device has no push token.
        std::optional<std::string> push_token;
        MarketType market_type = MarketType::None;
        // Unlike the market type, this has no "none" default: a sender that does not set it
        // reports KR.
        CountryCode country_type = CountryCode::KR;
        LanguageCode language_code = static_cast<LanguageCode>(0);
        std::int32_t join_path = 0;
        std::string adid;
        std::string phone_number;
        std::string email;
        // Not optional here, unlike in the account restore request, so a login record has a
        // credential member even when nobody filled it.
        NetPlatformAuthInfo platformAuth;
        // Repeats the members above in their order; a member added to the struct needs an entry
        // here as well.
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(bundle_version), ENG_FIELD(last_troop_num),
                           ENG_FIELD(st), ENG_FIELD(social_id), ENG_FIELD(push_token), ENG_FIELD(market_type),
                           ENG_FIELD(country_type), ENG_FIELD(language_code), ENG_FIELD(join_path),
                           ENG_FIELD(adid), ENG_FIELD(phone_number), ENG_FIELD(email),
                           ENG_FIELD(platformAuth))
    };
    // Optional members tell "not sent" from "sent with default values"; for the plain numbers,
    // strings and lists, a missing value looks the same as 0 or empty.
    struct Response : ResponsePacketHeader {
        UserTypeCode user_type = static_cast<UserTypeCode>(0);
        std::string session_key;
        NetUserInfo user_info;
        NetStageInfo stage_info;
        std::optional<NetCardInfo> master_card;
        std::vector<NetCardInfo> card_list;
        std::optional<NetTroopsDisposition> troops_info;
        // The four guild members are plain values, so a reply without them leaves the number 0 and
        // the name empty.
        std::uint64_t guild_seq = 0;
        std::string guild_name;
        std::uint32_t guild_level = 0;
        std::uint8_t guild_grade = 0;
        std::vector<NetCardSkillInfo> card_skill_list;
        std::vector<std::uint32_t> costumeList;
        std::optional<NetInvadeHistory> invade_history;
        std::uint16_t totalCardCount = 0;
        std::uint16_t totalItemCount = 0;
        std::uint64_t raid_seq = 0;
        bool haveCompletedAchievement = false;
        bool haveCompletedAchievementSchool = false;
        std::vector<NetAttendenceInfo> attendInfoList;
        std::vector<NetBuffInfo> buffList;
        std::string tradeUrl;
        // Typed as the enum, with Refuse until a reply sets it, whereas the push setting below is
        // kept as a raw number.
        PushRecvCode sms_alram = PushRecvCode::Refuse;
        // A push code (PushRecvCode); read as a number so that an unknown value changes nothing.
        std::int32_t push_alram = 0;
        std::vector<std::string> chatServer;
        std::vector<std::string> chatGuildServer;
        // One port for the whole chatServer list; the guild chat list has its own single port
        // below.
        std::int32_t chatServerPort = 0;
        std::int32_t chatGuildServerPort = 0;
        std::string self_introduction;
        std::vector<NetTWPurchaseRequestInfo> TWRequestInfos;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(user_type), ENG_FIELD(session_key),
                           ENG_FIELD(user_info), ENG_FIELD(stage_info), ENG_FIELD(master_card),
                           ENG_FIELD(card_list), ENG_FIELD(troops_info), ENG_FIELD(guild_seq),
                           ENG_FIELD(guild_name), ENG_FIELD(guild_level), ENG_FIELD(guild_grade),
                           ENG_FIELD(card_skill_list), ENG_FIELD(costumeList), ENG_FIELD(invade_history),
                           ENG_FIELD(totalCardCount), ENG_FIELD(totalItemCount), ENG_FIELD(raid_seq),
                           ENG_FIELD(haveCompletedAchievement), ENG_FIELD(haveCompletedAchievementSchool),
                           ENG_FIELD(attendInfoList), ENG_FIELD(buffList), ENG_FIELD(tradeUrl),
                           ENG_FIELD(sms_alram), ENG_FIELD(push_alram), ENG_FIELD(chatServer),
                           ENG_FIELD(chatGuildServer), ENG_FIELD(chatServerPort),
                           ENG_FIELD(chatGuildServerPort), ENG_FIELD(self_introduction),
                           ENG_FIELD(TWRequestInfos))
    };
};

// Fixes the call's name and its two record types in one place, so a sender cannot pair the name
// with another reply.
class UserLogin : public NetProxy<UserLoginRecords::Request, UserLoginRecords::Response> {
public:
    UserLogin() : NetProxy("UserLogin") {}
};

}  // namespace WebPacket
