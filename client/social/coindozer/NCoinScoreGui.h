#pragma once

#include "client/gui/NGuiBase.h"
#include "client/social/coindozer/NCoinDozerManager.h"
#include "engine/math/Vector.h"

namespace eng {
class GuiLabel;
}

// The popup that rises over a scored coin: the kind's name and a count. Its template closes it.
class NCoinScoreGui : public NGuiBase {
    ENG_CLASS(NCoinScoreGui, NGuiBase)
public:
    static constexpr const char* kPath = "Resources/gui/coindozer/NCoinScoreGui";

    eng::Ref<eng::GuiLabel> m_TxCoinName;
    eng::Ref<eng::GuiLabel> m_TxCoinCount;
    eng::Vector3 m_Velocity{0.0f, 60.0f, 0.0f};
    eng::Vector3 m_Offset{0.0f, 0.1f, 0.0f};

    void SetCoinInfo(NCoinDozerManager::NCoinType coinType, int count);
    void Start() override;
    void Update() override;
};

ENG_OPERATIONS(NCoinScoreGui)
