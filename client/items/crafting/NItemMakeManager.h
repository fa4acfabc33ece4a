#pragma once

#include "client/gui/NManagerBase.h"

namespace eng {
class CutScene;
}  // namespace eng

// The make stage's scene manager: it records the stage, leaves it through the recipes' history of stages,
// and brings the make screen's tabs up to date after a reload of the item list.
class NItemMakeManager : public NManagerBase {
    ENG_CLASS(NItemMakeManager, NManagerBase)
public:
    static inline eng::Ref<NItemMakeManager> sm_Instance;
    // The sample bundle's scene (NItemMakeScene.cpp).
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneItemMake";
    static void RegisterScene();

    eng::Ref<eng::CutScene> m_CombinedCutscene;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnProcess_ItemListAll() override;

    // Back to the stage before; from a battle's stack to the adventure map. Nothing while a fade runs.
    void ChangeToPreSceneStage();
    void ChangeToItem();
    void PalyCutscene();
};

ENG_OPERATIONS(NItemMakeManager, ENG_OP(ChangeToPreSceneStage), ENG_OP(ChangeToItem))
