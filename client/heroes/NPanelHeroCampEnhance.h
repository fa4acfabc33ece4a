#pragma once

#include "client/gui/NGuiBase.h"
#include "client/net/wire/NFormationType.h"

#include <cstdint>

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

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Gold to raise a formation from level `level` by `count` levels: raising level k costs
    // k * (300 * ((k + 1) / 10) + 1000).
    static std::int64_t EnhancePrice(int level, std::uint32_t count);

    void SelectCampType(NFormationType type, int level);
    void UpdateForcus();
    void EnhanceNumPlus();
    void EnhanceNumPlusMax();
    void EnhanceNumMinus();
    // Sends the enhancement when the gold suffices, and closes the dialog.
    void StartHeroCampEnhance();
};

ENG_OPERATIONS(NPanelHeroCampEnhance, ENG_OP(UpdateForcus), ENG_OP(EnhanceNumPlus), ENG_OP(EnhanceNumPlusMax),
               ENG_OP(EnhanceNumMinus), ENG_OP(StartHeroCampEnhance))
