/*
 * Gathers an account's id and tokens with the codes of its operating system and sign-in platform.
 */
#pragma once

#include "client/base/OSCode.h"
#include "client/wire/PlatformCode.h"
#include "engine/codec/Record.h"

#include <string>

// A sign-in identity.
struct NetLoginUserInfo {
    std::string social_id;
    // An unset token is an empty string, not an absent value like the optional credentials of
    // NetPlatformAuthInfo.
    std::string push_token;
    std::string auth_token;
    OSCode os_type = OSCode::None;
    PlatformCode platform_type = PlatformCode::None;
    std::string phone_number;

    ENG_RECORD(NetLoginUserInfo, ENG_FIELD(social_id), ENG_FIELD(push_token), ENG_FIELD(auth_token),
               ENG_FIELD(os_type), ENG_FIELD(platform_type), ENG_FIELD(phone_number))
};
