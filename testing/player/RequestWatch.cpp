/*
 * Passes each request's end from the single NetProxyBase hook on to all listeners, and words that
 * end as a transcript line. Listen puts the dispatcher into the hook and Stop takes it out with
 * the last listener, so both must go through the one shared record that Watching returns. The told
 * flag lives there too, but outlasts the listeners.
 */
#include "testing/player/RequestWatch.h"

#include "client/net/session/NSession.h"
#include "engine/text/EnumTable.h"

#include <cstdio>
#include <map>

namespace testing_player {
namespace {

struct RequestListeners {
    std::map<int, RequestWatch::Listener> listeners;
    int next = 0;
    bool told = false;
};

RequestListeners& Watching() {
    static RequestListeners watching;
    return watching;
}

}  // namespace

std::string RequestWatch::PendingNote() {
    std::string note;
    for (const std::string& name : NSession::PendingRequests()) {
        note += (note.empty() ? "; requests pending: " : ", ") + name;
    }
    return note;
}

int RequestWatch::Listen(Listener listener) {
    RequestListeners& watching = Watching();
    // Ids only count up, so a late Stop with an erased id cannot hit a newer listener.
    const int id = watching.next++;
    watching.listeners.emplace(id, std::move(listener));
    NetProxyBase::sm_OnReply = [](const NetProxyBase::ReplyNote& note) {
        // A listener may stop while the list runs: the ids are taken first.
        std::vector<int> ids;
        for (const auto& [id, _] : Watching().listeners) {
            ids.push_back(id);
        }
        // Looking each id up again skips a listener that an earlier one stopped; one added
        // meanwhile waits for the next reply.
        for (int id : ids) {
            if (auto found = Watching().listeners.find(id); found != Watching().listeners.end()) {
                // The copy keeps the callable alive if it stops itself, which erases the map's
                // own.
                Listener listener = found->second;
                listener(note);
            }
        }
    };
    return id;
}

void RequestWatch::Stop(int id) {
    RequestListeners& watching = Watching();
    watching.listeners.erase(id);
    if (watching.listeners.empty()) {
        NetProxyBase::sm_OnReply = nullptr;
    }
}

std::string RequestWatch::Line(const NetProxyBase::ReplyNote& note, bool detail) {
    std::string line = "request " + note.packet + ": " +
                       (note.read ? std::string(eng::EnumToString(note.code))
                                  : "failed (" + std::string(note.failure) + ")");
    if (detail) {
        char waited[32];
        std::snprintf(waited, sizeof waited, "%.3f", static_cast<double>(note.waited));
        line += " (" + std::to_string(note.bytes) + " bytes, waited " + waited + " s)";
    }
    return line;
}

void RequestWatch::SetTold(bool told) {
    Watching().told = told;
}

bool RequestWatch::Told() {
    return Watching().told;
}

}  // namespace testing_player
