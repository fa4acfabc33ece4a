#pragma once

#include "engine/core/Hooks.h"

#include <cstdint>

// What a guild reply changed, for the guild screens (a higher room) to redraw; each screen skips what does
// not concern it and does nothing when it is not open.
enum class NGuildRedraw : std::int32_t {
    // The name check passed (the creation dialog's overlap check).
    NameChecked,
    // A guild was founded: the creation dialog closes.
    Created,
    // The player's membership changed (founded, joined, left, closed, or the server's answer differs): the
    // guild scene rebuilds its main screen, the guildless dialogs close, the top menu refreshes.
    Membership,
    // A guild record changed (information, edit, search, recommendations, ranking, attendance, gold).
    GuildInfo,
    // A guild's member list or a member's grade changed.
    Members,
    // The sent or received join requests changed.
    JoinRequests,
    // A join request was accepted: the new member comes with the next member list.
    MemberJoined,
    // The guild log changed.
    History,
    // The sub-master permissions changed.
    Permission,
    // The reward and member-news marks changed.
    NewMarks,
    // The member news told the newest member registration (the member tab's mark).
    MemberNews,
    // The laboratories, guild skills, heroes in training or the storage's items changed (the economy
    // screens redraw what they show of them).
    Laboratory,
    Skills,
    Training,
    Storage,
    // A castle changed (its gates or defenders): the castle and gate screens redraw.
    Castle,
    // The guild's pool of sent heroes or the player's lent heroes changed.
    SendTroops,
    // The own castle's gate troops changed: the slot markers go, the gate and castle screens redraw.
    GateTroops,
    // A formation or its level changed.
    Formation,
    // A pool hero's items and skills came: its detail dialog redraws.
    HeroDetail,
};

// The settings key of the platform achievement for belonging to a guild (founding or joining one).
inline constexpr const char* kGuildAchievementKey = "achievement.guildMember";

struct NGuildReplyHooks {
    static inline eng::Hooks<NGuildRedraw> OnRedraw;
    static void Redraw(NGuildRedraw what) { OnRedraw.Run(what); }
    // A guild's record was asked for its detail dialog and came: the dialog opens on it.
    static inline eng::Hooks<std::uint64_t> OnGuildDetail;
    // The guild chat follows the player's guild: with a guild, dropped and joined again for it.
    static void ReconnectGuildChat();
};
