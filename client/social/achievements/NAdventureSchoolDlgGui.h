#pragma once

#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <vector>

class NAchieveObjectGui;

// The adventure-school dialog: a row per mission of the school the player holds, by id.
class NAdventureSchoolDlgGui : public NGuiBase {
    ENG_CLASS(NAdventureSchoolDlgGui, NGuiBase)
public:
    static inline eng::Ref<NAdventureSchoolDlgGui> sm_Instance;

    eng::Ref<eng::SceneObject> m_Grid;

    void Awake() override;
    void OnDestroy() override;

    // Redraws every mission from the achievement store (the list's answer).
    void UpdateGuiByAchieveList();
    // Redraws the rows of the claimed missions.
    void UpdateGui(const std::vector<std::uint32_t>& take);
    const std::vector<NAchieveObjectGui*>& Rows() const { return m_Rows; }

private:
    std::vector<NAchieveObjectGui*> m_Rows;
};

ENG_OPERATIONS(NAdventureSchoolDlgGui)
