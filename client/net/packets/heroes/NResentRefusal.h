#pragma once

#include "client/net/session/CoSendOperation.h"
#include "client/net/session/NSession.h"

#include <memory>

// The failure handler of a hero step. A step sent again after its answer was lost may have been applied
// by the first attempt; the server then refuses the second (its materials are gone), and the client, which
// heard neither, reads the collection (and, for a step that pays with items, the items) again to show what
// the server holds. A lost or unreadable answer leaves everything as it is.
struct NResentRefusal {
    template <class Packet>
    static CoSendOperation::Handler Reread(const std::shared_ptr<Packet>& packet, bool items = false) {
        return [packet, items] {
            const bool refused = packet->IsDone() && !packet->IsForceRemove();
            if (!refused || packet->TryCount() == 0) {
                return;
            }
            if (NSession* session = NSession::sm_Session()) {
                session->StartTask(session->Process_CardAllList(), "Process_CardAllList");
                if (items) {
                    session->StartTask(session->Process_ItemListAll(), "Process_ItemListAll");
                }
            }
        };
    }
};
