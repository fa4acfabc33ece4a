/*
 * A click hands the entry's server to the live session, saves its enum name even when no session
 * exists, and lets an open server list update itself.
 */
#include "client/net/login/NGameServerInfo.h"

#include "client/net/login/NServerSelectGui.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/text/EnumTable.h"

void NGameServerInfo::OnClick_SelectServer() {
    if (NSession* session = NSession::sm_Session()) {
        session->selecteServer = m_SelectServer;
    }
    eng::Settings::Main().SetString(NServerSelectGui::VAR_LAST_SERVER, eng::EnumToString(m_SelectServer));
    if (NServerSelectGui* screen = NServerSelectGui::sm_ServerSelect.Get()) {
        screen->UpdateSelectServer();
    }
}
