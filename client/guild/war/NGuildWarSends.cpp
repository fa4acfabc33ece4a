/*
 * Each function writes a single info line and returns, touching no session and no state; matching
 * also logs the enum name of its country.
 */
#include "client/guild/war/NGuildWarSends.h"

#include "engine/core/Log.h"
#include "engine/text/EnumTable.h"

void NGuildWarSends::Matching(NCountry ban_country) {
    eng::Log::Info("GuildWarMatching: no request family to send it (ban_country {})",
                   eng::EnumToString(ban_country));
}

void NGuildWarSends::MatchingCancle() {
    eng::Log::Info("GuildWarMatchingCancle: no request family to send it");
}

void NGuildWarSends::Reward() {
    eng::Log::Info("GuildWarReward: no request family to send it");
}
