#pragma once

// The entry rules the lobby's buttons share: the development editor and the staff accounts pass every
// lock, everyone else meets the content's condition first.
struct NLobbyGate {
    // Running inside the development editor.
    static bool IsEditor();
    // A staff account (QA, GM, operator, bot): above the player types.
    static bool IsStaff();
    // The guild's condition: chapter 3 of the first world cleared on Easy. A player below it sees
    // "GUILD_ENTER_CONDITION"; without the account or the constants the refusal is logged.
    static bool CheckGuildEntry();
};
