#pragma once

#include "client/gui/NGuiBase.h"

// The registration scene's root screen: it asks whether to skip the prolog, then leads to the nickname
// dialog.
class NSceneRegistRootGui : public NGuiBase {
    ENG_CLASS(NSceneRegistRootGui, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/Regist/NSceneRegistRootGuiPreFab.prefab";

    static inline eng::Ref<NSceneRegistRootGui> sm_Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The prolog cut scene; its end leads to the nickname dialog, as a skip does at once.
    void ShowProlog();
    void SkipProlog();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NSceneRegistRootGui, ENG_OP(ShowProlog), ENG_OP(SkipProlog))
