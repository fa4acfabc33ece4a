#pragma once

#include "client/gui/NGuiBase.h"
#include "client/wire/NFormationType.h"

#include <cstdint>
#include <vector>

namespace eng {
class GuiLabel;
}

// A formation's enhancement for guild gold: the level now and next with their skill values, and the price.
class NPanelGuildCampEnhance : public NGuiBase {
    ENG_CLASS(NPanelGuildCampEnhance, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NPanelGuildCampEnhance.prefab";
    static inline eng::Ref<NPanelGuildCampEnhance> sm_Instance;

    NFormationType m_CampType = NFormationType::FormationType_None;
    int m_CampLevel = 1;
    eng::Ref<eng::GuiLabel> m_CampName;
    std::vector<eng::Ref<eng::SceneObject>> m_spForcusCamp;
    eng::Ref<eng::GuiLabel> m_txCampPirce;
    // Index 0 the level now, 1 the next.
    std::vector<eng::Ref<eng::GuiLabel>> m_txLevel;
    std::vector<eng::Ref<eng::GuiLabel>> m_txLife;
    std::vector<eng::Ref<eng::GuiLabel>> m_txDef;
    std::vector<eng::Ref<eng::GuiLabel>> m_txApReg;
    std::vector<eng::Ref<eng::GuiLabel>> m_txAdAtk;
    std::vector<eng::Ref<eng::GuiLabel>> m_txApAtk;
    std::int64_t m_CampEnhanceCost = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Gold to raise a formation from level L: L x ((L + 1) / 10 x 300 + 10000), the division truncated.
    static std::int64_t EnhanceCost(int level);
    void UpdateForcus();
    void SelectCampType(NFormationType type, int level);
    void SetCampAbilityValue(NFormationType formation, std::size_t idx, int level);
    void StartGuildCampEnhance();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelGuildCampEnhance, ENG_OP(UpdateForcus), ENG_OP(StartGuildCampEnhance))
