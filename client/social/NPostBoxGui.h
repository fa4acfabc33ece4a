#pragma once

#include "client/gui/NGuiBase.h"

// The post box. The screens' post shortcut asks whether it is open before pushing it; its mail lists and
// takes are the post box's own.
class NPostBoxGui : public NGuiBase {
    ENG_CLASS(NPostBoxGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/post/NPostBoxPrefab.prefab";

    static inline eng::Ref<NPostBoxGui> sm_NPostBoxGui;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NPostBoxGui)
