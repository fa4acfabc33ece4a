#pragma once

#include "client/gui/NGuiBase.h"

// The item screen's equip dialog: it stands while the candidate rows are offered; a row tap, its close or an
// equip reply ends the offer.
class NItemEquipGui : public NGuiBase {
    ENG_CLASS(NItemEquipGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/item/NItemEquipGui.prefab";
    static inline eng::Ref<NItemEquipGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;
    // The instance goes at once, so that a second close in the same frame finds none.
    void OnClick_Close() override;

    // Pushes the dialog on the current manager; null without a manager or a template.
    static NItemEquipGui* Open();
    static void RegisterTemplate();
};

ENG_OPERATIONS(NItemEquipGui)
