/*
 * Opens the help window by storing the wanted tabs in NHelpRootGui's statics and then pushing its
 * template.
 */
#include "client/social/help/NHelpInven.h"

#include "client/gui/NManagerBase.h"
#include "client/social/help/NHelpRootGui.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void NHelpInven::Awake() {
    sm_Instance = eng::Ref<NHelpInven>(this);
}

void NHelpInven::OnDestroy() {
    // Leaves the pointer alone if another instance has taken it over.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NHelpInven::OpenHelp(NHelpLeftTabType selectHelp, int selectTopPage) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager) {
        eng::Log::Error("NManagerBase is null - OpenHelp");
        return;
    }
    // The order matters: SetLeftTabType resets the top page to 0, so the page must be set after
    // it, and both before the push, because the new window reads them.
    NHelpRootGui::SetLeftTabType(selectHelp);
    NHelpRootGui::SetTopTabPage(selectTopPage);
    // A window still open is closed first: one help window at a time, opened on the new tabs.
    if (eng::SceneObject* open = m_prefab.Get()) {
        eng::World::DestroyImmediate(open);
    }
    m_prefab = eng::Ref<eng::SceneObject>(
        manager->PushDialog(m_prefabPath, GameLoad::CachingType::Mortality_LoadStep));
}
