#include "client/devtools/NCheatManager.h"

#include "client/model/NUserInstance.h"

void NCheatManager::Awake() {
    sm_Instance = eng::Ref<NCheatManager>(this);
}

void NCheatManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NCheatManager::SetCommand(std::string_view command, bool active) {
    if (active) {
        m_ActiveCommands.emplace(command);
    } else if (auto found = m_ActiveCommands.find(command); found != m_ActiveCommands.end()) {
        m_ActiveCommands.erase(found);
    }
}

bool NCheatManager::IsCommandActive(std::string_view command) const {
    return m_ActiveCommands.find(command) != m_ActiveCommands.end();
}

bool NCheatManager::IsGod(bool isFriendly) const {
    return NUserInstance::IsCommander() && IsCommandActive(isFriendly ? "god" : "devil");
}
