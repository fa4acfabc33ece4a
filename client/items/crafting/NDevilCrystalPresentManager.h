#pragma once

#include "client/gui/NManagerBase.h"
#include "engine/core/Task.h"

#include <memory>

class NCardInstance;
class NPlayer;
namespace eng {
class CutScene;
}  // namespace eng

// The devil crystal presentation scene: the session's hero stands while the scene's cut-scene plays, then
// the stage below returns. Without a cut-scene the scene stays until left otherwise.
class NDevilCrystalPresentManager : public NManagerBase {
    ENG_CLASS(NDevilCrystalPresentManager, NManagerBase)
public:
    static inline eng::Ref<NDevilCrystalPresentManager> sm_Instance;
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneDevilCrystalPresent";

    eng::Ref<NPlayer> m_Player;
    std::shared_ptr<NCardInstance> m_CardInstance;
    eng::Ref<eng::SceneObject> m_DevilCrystalAttachObj;
    eng::Ref<eng::CutScene> m_CutScene;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdatePlayer();
    eng::Task UpdateSceneDetail(std::shared_ptr<NCardInstance> hero);
    // Waits that long (game time) and goes back.
    eng::Task DevilCrystalPresent(float loadUpWaitTime);
    void ChangeToPrep();
};

ENG_OPERATIONS(NDevilCrystalPresentManager, ENG_OP(ChangeToPrep))
