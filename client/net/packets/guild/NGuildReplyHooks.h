#pragma once

#include "client/wire/NGuildLaboratory.h"
#include "engine/core/Hooks.h"

#include <cstdint>
#include <memory>
#include <vector>

class NCardInstance;
struct NetGuildWarResult;
struct NetGuildWarRankInfo;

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
    // The war's screens: the castle dialog (and the attack dialog's view of it), the attack dialog, the
    // gate management dialog, the formation panel, the send-troop list (from the pool, or from the player's
    // heroes), the send dialog's hero cards, the player's hero list, the war ranking and the guild
    // information, the contribution ranking, the war reward table, and the attack dialog's combat log.
    Castle,
    // The castle dialog asks for its castle again (throttled), then redraws.
    CastleRefresh,
    WarAttack,
    GateManagement,
    Camp,
    SendTroopList,
    SendTroopListBySession,
    SendDeckCards,
    HeroDeckInven,
    WarRank,
    ContributivenessRank,
    WarReward,
    CombatLog,
};

// War screens a reply closes where they are open; and the gate management dialog's pending troop-in slots,
// which a reply removes.
enum class NGuildWarClose : std::int32_t {
    WarAttack,
    GateManagement,
    Matching,
    GuildTroopIn,
};

// The settings key of the platform achievement for belonging to a guild (founding or joining one).
inline constexpr const char* kGuildAchievementKey = "achievement.guildMember";

struct NGuildReplyHooks {
    static inline eng::Hooks<NGuildRedraw> OnRedraw;
    static void Redraw(NGuildRedraw what) { OnRedraw.Run(what); }
    // A guild's record was asked for its detail dialog and came: the dialog opens on it.
    static inline eng::Hooks<std::uint64_t> OnGuildDetail;
    static inline eng::Hooks<NGuildWarClose> OnWarClose;
    static void Close(NGuildWarClose what) { OnWarClose.Run(what); }
    // A war's result came: the result dialog opens (end of war or not) on it and the members' damage.
    static inline eng::Hooks<bool, const NetGuildWarResult&, const std::vector<NetGuildWarRankInfo>&>
        OnWarResult;
    // A lent hero's full record came: the guild hero detail dialog shows it.
    static inline eng::Hooks<const std::shared_ptr<NCardInstance>&> OnGuildHeroDetail;
    // The laboratory screens redraw one laboratory and select it (Max: the whole list is built again); a
    // research start also redraws the laboratory dialog's header (the guild gold it spent).
    static inline eng::Hooks<NGuildLaboratory, bool> OnLabRedraw;
    // The guild-skill screens redraw one skill by its number (0: every skill).
    static inline eng::Hooks<std::uint32_t> OnSkillRedraw;
    // The training screen redraws the row of one hero by its card number (a training started or stopped);
    // the other rows keep what they show, a hero only placed in one included.
    static inline eng::Hooks<std::uint64_t> OnTrainingRedraw;
    // The guild chat follows the player's guild: with a guild, dropped and joined again for it.
    static void ReconnectGuildChat();
};
