#pragma once

#include "client/gui/NManagerBase.h"
#include "engine/core/Task.h"

#include <memory>

class NCardInstance;
class NItemInstance;
class NPlayer;

// The devil crystal enhance scene's manager: the crystal the session names, owned or worn by the session's
// hero (whose model then stands in the scene).
class NDevilCrystalEnhanceManager : public NManagerBase {
    ENG_CLASS(NDevilCrystalEnhanceManager, NManagerBase)
public:
    static inline eng::Ref<NDevilCrystalEnhanceManager> sm_Instance;
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneDevilCrystalEnhance";

    eng::Ref<NPlayer> m_Player;
    std::shared_ptr<NCardInstance> m_CardInstance;
    std::shared_ptr<NItemInstance> m_ItemInstance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // After the first frame: the owned crystal of the session's item selection, else the session's hero's
    // crystal with the hero's model; then the root screen redraws.
    eng::Task UpdatePlayer();
    // Back through the stage stack; nothing while a fade runs.
    void ChangeToPrep();
};

ENG_OPERATIONS(NDevilCrystalEnhanceManager, ENG_OP(ChangeToPrep))
