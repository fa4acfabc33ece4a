#pragma once

#include "client/gui/NGuiBase.h"
#include "client/wire/NFormationType.h"

#include <cstdint>
#include <vector>

namespace eng {
class GuiLabel;
}

// The formation enhancement dialog: how many levels to add, the gold price, and the request.
class NPanelHeroCampEnhance : public NGuiBase {
    ENG_CLASS(NPanelHeroCampEnhance, NGuiBase)
public:
    static inline eng::Ref<NPanelHeroCampEnhance> sm_Instance;

    NFormationType m_CampType = NFormationType::FormationType_None;
    // The formation's level now, at least 1.
    int m_CampLevel = 1;
    // Levels to add.
    std::uint32_t m_EnhanceNum = 1;
    // Gold price of adding them.
    std::int64_t m_CampEnhanceCost = 0;
    eng::Ref<eng::GuiLabel> m_CampName;
    eng::Ref<eng::GuiLabel> m_txEnhanceNum;
    eng::Ref<eng::GuiLabel> m_txCampPirce;
    // Index 0 the level now, 1 after the enhancement.
    std::vector<eng::Ref<eng::GuiLabel>> m_txLevel;
    std::vector<eng::Ref<eng::GuiLabel>> m_txLife;
    std::vector<eng::Ref<eng::GuiLabel>> m_txDef;
    std::vector<eng::Ref<eng::GuiLabel>> m_txApReg;
    std::vector<eng::Ref<eng::GuiLabel>> m_txAdAtk;
    std::vector<eng::Ref<eng::GuiLabel>> m_txApAtk;
    // The formation pictures, index = formation - 1: the invasion troop's own, the base for every other.
    std::vector<eng::Ref<eng::SceneObject>> m_spBaseCamp;
    std::vector<eng::Ref<eng::SceneObject>> m_spInvadeCamp;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Gold to raise a formation from level `level` by `count` levels: raising level k costs
    // k * (300 * ((k + 1) / 10) + 1000).
    static std::int64_t EnhancePrice(int level, std::uint32_t count);

    void SelectCampType(NFormationType type, int level);
    void UpdateForcus();
    void SetCampAbilityValue(NFormationType formation, int idx, int level);
    void EnhanceNumPlus();
    void EnhanceNumPlusMax();
    void EnhanceNumMinus();
    // Sends the enhancement when the gold suffices, and closes the dialog.
    void StartHeroCampEnhance();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelHeroCampEnhance, ENG_OP(UpdateForcus), ENG_OP(EnhanceNumPlus), ENG_OP(EnhanceNumPlusMax),
               ENG_OP(EnhanceNumMinus), ENG_OP(StartHeroCampEnhance))
