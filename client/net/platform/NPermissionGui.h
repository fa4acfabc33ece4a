#pragma once

#include "client/gui/NGuiBase.h"
#include "client/net/platform/NPermissionRequestResult.h"

#include <vector>

// The permission screen of the first scene: its OK button asks for the two storage permissions; the answer
// is stored per permission, a permission denied for good opens the app's settings page, and the screen
// closes and lets start-up move on.
class NPermissionGui : public NGuiBase {
    ENG_CLASS(NPermissionGui, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/NPermissionGui.prefab";
    // The open screen, none when closed.
    static inline eng::Ref<NPermissionGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    void OnClick_OK();
    void OnAndroidPermissionCallback(const std::vector<NPermissionRequestResult>& results);

    static void RegisterTemplate();

private:
    int m_Subscription = 0;
};

ENG_OPERATIONS(NPermissionGui, ENG_OP(OnClick_OK))
