#pragma once

#include "client/net/session/NetProxyBase.h"

#include <functional>
#include <string>
#include <string_view>

namespace testing_player {

// Every request's end, told to whoever listens: the run's transcript line and the players that act on a
// reply (the stage run's start). It owns NetProxyBase::sm_OnReply while any listener is in.
class RequestWatch {
public:
    using Listener = std::function<void(const NetProxyBase::ReplyNote&)>;

    // The listener's id, for Stop.
    static int Listen(Listener listener);
    static void Stop(int id);

    // "request NAME: CODE", or "request NAME: failed (WHY)" when no reply could be read; with `detail` the
    // reply's size and the seconds it waited too.
    static std::string Line(const NetProxyBase::ReplyNote& note, bool detail);

    // The adventure battle's requests: its start, and the results that report its waves and its end.
    static bool IsBattleStart(std::string_view packet) { return packet == "AdventureStart"; }
    static bool IsBattleResult(std::string_view packet) {
        return packet == "AdventureWaveClear" || packet == "AdventureClear";
    }
    // "; requests pending: A, B" for the session's queued requests, the one being sent first; empty when none
    // is. A stuck end says what the run waits for with it.
    static std::string PendingNote();
    // Whether the note tells a failure: no reply read, or a refusal.
    static bool Failed(const NetProxyBase::ReplyNote& note) {
        return !note.read || note.code != WebResultCode::OK;
    }

    // Whether the run's transcript tells every request (nclient does); a player that would tell its own
    // requests leaves them to it then.
    static void SetTold(bool told);
    static bool Told();
};

}  // namespace testing_player
