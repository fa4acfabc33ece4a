#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/net/login/NSceneLoadingRootGui.h"

// The showcase's root screen: a back button over the video.
class NSceneShowcaseRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneShowcaseRootGui, NSceneRootGuiBase)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/Showcase/NSceneShowcaseRootGuiPreFab";

    static inline eng::Ref<NSceneShowcaseRootGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
    void OnClick_Back();

    static void RegisterTemplate();
};

// The showcase's loading screen: the common one, with an instance of its own.
class NSceneShowcaseLoadingRootGui : public NSceneLoadingRootGui {
    ENG_CLASS(NSceneShowcaseLoadingRootGui, NSceneLoadingRootGui)
public:
    static inline eng::Ref<NSceneShowcaseLoadingRootGui> sm_Instance;
    static constexpr const char* kPrefabPath =
        "Resources/Prefabs/UI/Showcase/NSceneShowcaseLoadingRootGuiPreFab";

    static void RegisterTemplate();

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NSceneShowcaseRootGui, ENG_OP(OnClick_Back))
ENG_OPERATIONS(NSceneShowcaseLoadingRootGui)
