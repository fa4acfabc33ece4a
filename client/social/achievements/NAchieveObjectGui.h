#pragma once

#include "client/model/social/NAchieveInven.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {
class GuiLabel;
}  // namespace eng

// One achievement of the achievement dialog: its name, the progress of its current step, its state, and
// the take button of a completed step.
class NAchieveObjectGui : public eng::Component {
    ENG_CLASS(NAchieveObjectGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_TxName;
    eng::Ref<eng::GuiLabel> m_TxProgress;
    eng::Ref<eng::GuiLabel> m_TxState;
    eng::Ref<eng::SceneObject> m_BtnTake;

    void SetAchievement(int id);
    int AchievementId() const { return m_Id; }
    void UpdateGui();
    // Claims the completed step's reward.
    void OnClick_Take();
    // The screen the achievement leads to; this least row leads nowhere.
    virtual void OnClick_ShortCut() {}

    static NAchieveObjectGui* Create(eng::SceneObject& grid, std::size_t row);
    // Shows the store's achievements that the test lets in, by id, in the grid's rows: rows are made as
    // needed and the rest hidden. Nothing without the grid or the store.
    static void FillRows(eng::SceneObject* grid, std::vector<NAchieveObjectGui*>& rows,
                         const std::function<bool(const NAchieveInven::AchieveInstance&)>& listed);
    // Redraws the rows of those achievements.
    static void UpdateRows(const std::vector<NAchieveObjectGui*>& rows,
                           const std::vector<std::uint32_t>& take);

private:
    int m_Id = 0;
};

ENG_OPERATIONS(NAchieveObjectGui, ENG_OP(OnClick_Take), ENG_OP(OnClick_ShortCut))
