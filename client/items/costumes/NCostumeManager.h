#pragma once

#include "client/gui/NManagerBase.h"
#include "engine/core/Task.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>

class NCardInstance;
class NMainCamera;
class NPlayer;
namespace eng {
class CutScene;
}

// The costume stage's manager: a working copy of the hero the wardrobe dresses, its model on the stage,
// the camera and the way back.
class NCostumeManager : public NManagerBase {
    ENG_CLASS(NCostumeManager, NManagerBase)
public:
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneCostume";
    static inline eng::Ref<NCostumeManager> sm_Instance;

    eng::Ref<NMainCamera> m_MainCamera;
    eng::Ref<eng::CutScene> m_PresentCutScene;
    eng::Vector3 m_CamTarOffset{0.0f};
    eng::Ref<NPlayer> m_DetailPlayer;

    // The scene and its root screen's template.
    static void RegisterScene();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the selected hero (NSession::SelectCardGuid) on the stage again, in the costume it wears now,
    // and redraws the costume screen.
    void StartSceneDetail();
    // A working copy of the hero, whose model starts loading: previews change its costume, never the
    // hero's own record.
    void UpdateSceneDetail(const std::shared_ptr<NCardInstance>& cardInst);
    // Dresses the copy in that look (0: the hero's own) and rebuilds the model.
    void PreviewCostume(std::uint32_t costumeIndex);
    const std::shared_ptr<NCardInstance>& CardInstance() const { return m_CardInstance; }
    const std::shared_ptr<NCardInstance>& ShownCard() const { return m_CardInstance; }

    void OnEndInstanceAssetLoad() override;
    eng::Task UpdateDetailPlayerCo();
    eng::Task WaitForPlayerChestLookCo();
    // The fit again, after a tap on the model.
    void StartChestLook();
    void OnNotify_CameraZoom() override;
    // Back to the stage below, with the hero screen in its detail view; nothing during a screen fade.
    void ChangeToPreSceneStage();

private:
    std::shared_ptr<NCardInstance> m_CardInstance;
};

ENG_OPERATIONS(NCostumeManager, ENG_OP(StartChestLook), ENG_OP(ChangeToPreSceneStage))
