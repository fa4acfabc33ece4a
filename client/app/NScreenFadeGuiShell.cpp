// The fade's end step, which asks the game's rules whether the covered screen is the moment to load the
// target: the class is below the rules (client/gui), so it is defined here, where both are known.
#include "client/gui/NScreenFadeGui.h"
#include "client/data/NConstantsCS.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void NScreenFadeGui::OnNotify_EndOfAlpha() {
    if (!m_InitEvent) {
        m_InitEvent = true;
        if (m_FadeType == NFadeType::NFadeType_In) {
            if (eng::SceneObject* loading = m_LoadingScreen.Get()) {
                loading->SetActive(false);
            }
            eng::World::Destroy(&Owner());
            return;
        }
        if (m_FadeType == NFadeType::NFadeType_Out && !NConstantsCS::USE_ASYNC_SCENE_LOAD) {
            StartLoadAfterFadeOut();
        }
    }
    if (eng::SceneObject* loading = m_LoadingScreen.Get()) {
        loading->SetActive(false);
    }
}
