#pragma once

#include "client/wire/UserTypeCode.h"

// The entry rules the lobby's buttons share: the development editor and the staff accounts pass every
// lock, everyone else meets the content's condition first.
struct NLobbyGate {
    // Running inside the development editor.
    static bool IsEditor();
    // A staff account (QA, GM, operator, bot): above the player types.
    static bool IsStaff();
    static bool IsStaff(UserTypeCode type);
    // The guild's condition: chapter 3 of the first world cleared on Easy. A player below it sees
    // "GUILD_ENTER_CONDITION"; without the account or the constants the refusal is logged.
    static bool CheckGuildEntry();
    // The guild's condition as both the lobby and the game server judge it: a staff account passes; a player
    // once its adventure progress reaches `chapterLastStage`, the last Easy stage of chapter 3 of the first
    // world (0: the campaign has no such chapter, and the guild stays shut).
    static bool CheckGuildEntry(UserTypeCode type, int adventureDepth, int chapterLastStage);
    static constexpr int kGuildEntryChapter = 3;
};
