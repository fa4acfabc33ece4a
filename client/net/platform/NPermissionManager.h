#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

// The component of the application's first scene: it stores the phone screen's size, gives the terms their
// default language and then moves on to the
// scene of the persistent objects. When the storage permissions were never answered and are not granted,
// the permission screen asks first and the move waits for its answer (the scene change would destroy an
// unanswered question).
class NPermissionManager : public eng::Component {
    ENG_CLASS(NPermissionManager, eng::Component)
public:
    static constexpr const char* kNextSceneName = "sceneDontDestory";

    static inline eng::Ref<NPermissionManager> sm_Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Waits for the end of the frame, then loads the scene of the persistent objects.
    eng::Task LoadSceneDontDestory();
    void ChangeToDontDestory();

private:
    // Whether a storage permission with no saved answer is not granted.
    static bool NeedsAsking();
    // The permission screen under the scene's own GUI root; false when it cannot be made.
    static bool OpenPermissionGui();
};

ENG_OPERATIONS(NPermissionManager, ENG_OP(ChangeToDontDestory))
