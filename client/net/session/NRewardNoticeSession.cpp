// The operations of NRewardNotice that ask or read the session: the class is below the session (client/gui),
// so they are defined here, where the session is known.
#include "client/gui/NRewardNotice.h"
#include "client/gui/NNotice.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/gui/GuiLabel.h"

void NRewardNotice::OpenRewardNotice(std::string_view txNotice, float waitTime) {
    if (waitTime <= 0.0f) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(NSession::OpenRewardNoticeCo(std::string(txNotice), waitTime),
                           "OpenRewardNoticeCo");
    }
}
