/*
 * Registers the scene's root screen in Awake and finds its GUI root in Start, so static callers
 * such as PixelAdjustment need no reference to the screen.
 */
#include "client/gui/NSceneRootGuiBase.h"

#include "client/base/NConfigManager.h"
#include "client/gui/NGuiBase.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiRoot.h"

void NSceneRootGuiBase::Awake() {
    sm_BaseInstance = eng::Ref<NSceneRootGuiBase>(this);
}

void NSceneRootGuiBase::Start() {
    m_UiRoot = eng::Ref<eng::GuiRoot>(Owner().GetComponentInParent<eng::GuiRoot>(true));
    if (NConfigManager::sm_bIPhoneX) {
        NGuiBase::LiftBottomWidgets(m_BottomList);
    }
}

// A root screen leaves the registration empty even when a later one registered itself.
void NSceneRootGuiBase::OnDestroy() {
    sm_BaseInstance.Reset();
}

float NSceneRootGuiBase::PixelAdjustment() {
    const NSceneRootGuiBase* screen = sm_BaseInstance.Get();
    // Between Awake and Start the screen is registered but has no GUI root yet, so the result is 1
    // then as well.
    const eng::GuiRoot* root = screen ? screen->UiRoot() : nullptr;
    return root ? root->PixelSizeAdjustment() : 1.0f;
}

bool NSceneRootGuiBase::GetClickAble(float waitTime) {
    return NGuiBase::GetClickAble(waitTime);
}
