#pragma once

#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <vector>

class NAchieveObjectGui;

// The lobby's achievement popup: the achievements of the ordinary kinds whose reward waits, a row each.
class NAchievePopup : public NGuiBase {
    ENG_CLASS(NAchievePopup, NGuiBase)
public:
    static inline eng::Ref<NAchievePopup> sm_Instance;

    eng::Ref<eng::SceneObject> m_Grid;

    void Awake() override;
    void OnDestroy() override;

    // Redraws every row from the achievement store.
    void UpdateGui();
    // Redraws the rows of the claimed achievements.
    void UpdateGui(const std::vector<std::uint32_t>& takes);
    const std::vector<NAchieveObjectGui*>& Rows() const { return m_Rows; }

private:
    std::vector<NAchieveObjectGui*> m_Rows;
};

ENG_OPERATIONS(NAchievePopup)
