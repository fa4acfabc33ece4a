#pragma once

#include "client/gui/NGuiBase.h"

// The item screen's equip list dialog, for equipment or (m_IsDevilCrystal) for devil crystals; an item click
// or an equip reply closes it.
class NItemEquipGui : public NGuiBase {
    ENG_CLASS(NItemEquipGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/item/NItemEquipGui.prefab";
    static inline eng::Ref<NItemEquipGui> sm_Instance;

    bool m_IsDevilCrystal = false;

    void Awake() override;
    void OnDestroy() override;
    // The instance goes at once, so that a second close in the same frame finds none.
    void OnClick_Close() override;

    // Pushes the dialog on the current manager; null without a manager or a template.
    static NItemEquipGui* Open(bool devilCrystal);
    static void RegisterTemplate();
};

ENG_OPERATIONS(NItemEquipGui)
