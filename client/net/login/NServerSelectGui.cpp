/*
 * Fills a grid with one toggle entry per server of the session's table and switches on the entry
 * of the server in use. InitServerList builds the entries, turns the saved name into an enum
 * value, stores that in the session and then calls UpdateSelectServer, which reads the session's
 * value back. The session's selecteServer is thus the one shared state, and it must be set before
 * the toggles are updated.
 */
#include "client/net/login/NServerSelectGui.h"

#include "client/gui/NGuiBase.h"
#include "client/net/login/NGameServerInfo.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiToggle.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/text/EnumTable.h"

namespace {

// Only one entry is on at a time.
constexpr int kServerToggleGroup = 10;

}  // namespace

void NServerSelectGui::Awake() {
    sm_ServerSelect = eng::Ref<NServerSelectGui>(this);
}

void NServerSelectGui::Start() {
    // The list starts hidden; nothing in this class shows it again.
    Owner().SetActive(false);
}

void NServerSelectGui::OnDestroy() {
    if (sm_ServerSelect.Get() == this) {
        sm_ServerSelect.Reset();
    }
}

void NServerSelectGui::InitServerList() {
    NSession* session = NSession::sm_Session();
    eng::GuiGrid* grid = mGrid.Get();
    eng::GuiScrollView* scroll = mScrollView.Get();
    if (!session || !grid || !scroll || !mChildPrefab) {
        return;
    }
    for (const auto& [key, url] : session->GetServerList()) {
        eng::SceneObject* child = NGuiBase::AddChild(&grid->Owner(), *mChildPrefab, false);
        NGameServerInfo* info = child ? child->GetComponent<NGameServerInfo>() : nullptr;
        // A child without the info component stays in the grid but gets no server key or label.
        if (!info) {
            continue;
        }
        info->m_SelectServer = key;
        if (eng::GuiLabel* label = info->m_serverName.Get()) {
            label->SetText(std::string(eng::EnumToString(key)));
        }
        if (eng::GuiToggle* toggle = info->m_Toggle.Get()) {
            toggle->SetGroup(kServerToggleGroup);
        }
    }
    const std::string saved = eng::Settings::Main().GetString(VAR_LAST_SERVER, "Dev");
    // The setting holds the enumerator's name, not its number: "Dev" resolves to ServerList::Dev,
    // while an unknown name gives no value, is logged and also ends as Dev.
    std::optional<std::int64_t> value = eng::EnumTableOf<NSession::ServerList>().ValueOf(saved);
    if (!value) {
        eng::Log::Error("NServerSelectGui {} names no server", VAR_LAST_SERVER);
    }
    session->selecteServer = value ? static_cast<NSession::ServerList>(*value) : NSession::ServerList::Dev;
    grid->Reposition();
    scroll->ResetPosition();
    UpdateSelectServer();
}

void NServerSelectGui::UpdateSelectServer() {
    NSession* session = NSession::sm_Session();
    eng::GuiGrid* grid = mGrid.Get();
    if (!session || !grid) {
        return;
    }
    for (int i = 0; i < grid->Owner().ChildCount(); ++i) {
        NGameServerInfo* info = grid->Owner().GetChild(i)->GetComponent<NGameServerInfo>();
        if (info && info->m_SelectServer == session->selecteServer) {
            if (eng::GuiToggle* toggle = info->m_Toggle.Get()) {
                toggle->Set(true);
            }
            return;
        }
    }
}
