// The operations of NNotice that ask or read the session: the class is below the session (client/gui),
// so they are defined here, where the session is known.
#include "client/gui/NNotice.h"
#include "client/gui/NManagerBase.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiSprite.h"

#include <algorithm>

void NNotice::OpenNotice(std::string_view txNotice, float waitTime) {
    if (waitTime <= 0.0f) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(NSession::OpenNoticeCo(std::string(txNotice), waitTime), "OpenNoticeCo");
    }
}
