#pragma once

#include "client/gui/NGuiBase.h"

// The item grid of the guild storage screen; item slot clicks ask whether it is open.
class NPanelGuildStorageInvenGui : public NGuiBase {
    ENG_CLASS(NPanelGuildStorageInvenGui, NGuiBase)
public:
    static inline eng::Ref<NPanelGuildStorageInvenGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
};

ENG_OPERATIONS(NPanelGuildStorageInvenGui)
