#pragma once

#include "client/gui/NManagerBase.h"

// The special book scene's manager: its stage on the history, the library asked for at start, and the ways
// out.
class NSpecialBooksManager : public NManagerBase {
    ENG_CLASS(NSpecialBooksManager, NManagerBase)
public:
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneSpecialBook";
    static inline eng::Ref<NSpecialBooksManager> sm_Instance;

    void ChangeToDetail();
    void ChangeToItemCombine();
    // Back to the stage the book was opened from; nothing during a screen fade.
    void ChangeToPreSceneStage();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The sample scene with its screen (NSpecialBooksScene.cpp).
    static void RegisterScene();
};

ENG_OPERATIONS(NSpecialBooksManager, ENG_OP(ChangeToDetail), ENG_OP(ChangeToItemCombine),
               ENG_OP(ChangeToPreSceneStage))
