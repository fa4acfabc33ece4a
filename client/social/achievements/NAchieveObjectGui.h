#pragma once

#include "client/model/social/NAchieveInven.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {
class GuiButton;
class GuiLabel;
}  // namespace eng

// One achievement at one of its steps: its name, the progress there, its state, the take button of a
// completed step and the cleared mark of a rewarded one. The achievement dialog's rows show the current
// step; a derived widget may show another (an expedition's tiles).
class NAchieveObjectGui : public eng::Component {
    ENG_CLASS(NAchieveObjectGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_TxName;
    eng::Ref<eng::GuiLabel> m_TxProgress;
    eng::Ref<eng::GuiLabel> m_TxState;
    eng::Ref<eng::SceneObject> m_BtnTake;
    // Optional: the cleared mark and the shortcut button.
    eng::Ref<eng::SceneObject> m_Clear;
    eng::Ref<eng::GuiButton> m_Shortcut;

    // Shows the store's achievement of that id.
    void SetAchievement(int id);
    // The achievement shown, without a redraw.
    void SetUnit(int id) { m_Id = id; }
    int AchievementId() const { return m_Id; }
    // The store's achievement shown; null without the store or that achievement.
    const NAchieveInven::AchieveInstance* Unit() const;
    // The table row drawn (base: the achievement's id; setting it does nothing).
    virtual int DataKey() const { return m_Id; }
    virtual void SetDataKey(int) {}
    // The step drawn (base: the achievement's current step; setting it does nothing).
    virtual std::uint16_t Step() const;
    virtual void SetStep(std::uint16_t) {}
    // The state of the step drawn (base: the achievement's own; None without it).
    virtual NAchieveState State() const;
    // Redrawn whenever it becomes active.
    void OnEnable() override { UpdateGui(); }
    virtual void UpdateGui();
    // Claims the completed step's reward.
    void OnClick_TakeReward();
    void OnClick_Take() { OnClick_TakeReward(); }
    // The screen the achievement leads to; this least row leads nowhere.
    virtual void OnClick_ShortCut() {}

    static NAchieveObjectGui* Create(eng::SceneObject& grid, std::size_t row);
    // A row's labels and take button on the object, bound to the entry.
    static void BuildRow(eng::SceneObject& object, NAchieveObjectGui& entry);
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
