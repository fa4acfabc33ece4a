/*
 * Works out whether storage permissions still need asking for, builds the screen that asks, and
 * leaves for the next scene. The answer comes from the permission bridge's list of statuses. The
 * scene change runs as a task that ChangeToDontDestory starts on this component.
 */
#include "client/net/platform/NPermissionManager.h"

#include "client/base/NClientPaths.h"
#include "client/gui/NGuiBase.h"
#include "client/net/platform/NPermissionGui.h"
#include "client/net/platform/NPermissionInterface.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/i18n/TermStore.h"
#include "engine/scene3d/Screen.h"

#include <algorithm>
#include <optional>

void NPermissionManager::Awake() {
    sm_Instance = eng::Ref<NPermissionManager>(this);
}

void NPermissionManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

bool NPermissionManager::OpenPermissionGui() {
    std::optional<NObjectTemplate> root = NObjectTemplate::Find(NClientPaths::kUiRootPath);
    std::optional<NObjectTemplate> screen = NObjectTemplate::Find(NPermissionGui::kPrefabPath);
    // Both templates are checked before the root is instantiated, so a missing screen template
    // leaves no bare GUI root in the scene.
    if (!root || !screen || !root->Instantiate()) {
        eng::Log::Error("NPermissionManager: the permission screen cannot be shown");
        return false;
    }
    // Looked up after the root is instantiated, since the screen is attached under this camera;
    // without it the result is false.
    eng::SceneObject* camera = eng::World::Get().Find("UI Camera");
    return camera && NGuiBase::AddChild(camera, *screen, false);
}

bool NPermissionManager::NeedsAsking() {
    NPermissionInterface* bridge = NPermissionInterface::Instance();
    // GetPermissions comes first: when it asked for nothing, the list is not examined.
    if (!bridge || !bridge->GetPermissions()) {
        return false;
    }
    return std::any_of(bridge->m_PermissinsList.begin(), bridge->m_PermissinsList.end(), [](const auto& entry) {
        return entry.second != NStatusResponse::PERMISSION_RESPONSE_GRANTED;
    });
}

eng::Task NPermissionManager::LoadSceneDontDestory() {
    co_await eng::EndOfFrame();
    eng::SceneManager::LoadScene(kNextSceneName);
}

void NPermissionManager::ChangeToDontDestory() {
    StartTask(LoadSceneDontDestory(), "LoadSceneDontDestory");
}
