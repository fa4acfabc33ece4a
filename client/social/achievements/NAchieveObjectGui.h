#pragma once

#include "client/base/NSceneStage.h"
#include "client/model/social/NAchieveInven.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <vector>

class NUpdateCardInstInfo;
class NUpdateItemInfo;

namespace eng {
class GuiButton;
class GuiLabel;
class GuiProgressBar;
}  // namespace eng

// One achievement at one of its steps: its name, the step's title, target and description, the progress there, its state, the take button of a
// completed step and the cleared mark of a rewarded one, the step's reward and, while the step runs, the
// button to the screen where it is played. The achievement dialog's rows show the current step; a derived
// widget may show another (an expedition's tiles, the school's mission).
class NAchieveObjectGui : public eng::Component {
    ENG_CLASS(NAchieveObjectGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_TxName;
    // The drawn step's title, target and description (its detail row's texts filled with the step's
    // conditions and count); optional.
    eng::Ref<eng::GuiLabel> m_TxTitle;
    eng::Ref<eng::GuiLabel> m_TxTarget;
    eng::Ref<eng::GuiLabel> m_TxDesc;
    eng::Ref<eng::GuiLabel> m_TxProgress;
    eng::Ref<eng::GuiLabel> m_TxState;
    eng::Ref<eng::SceneObject> m_RewardTake;
    // Optional: the cleared mark, the shortcut button, the progress bar and the reward's two slots (the one
    // that fits shows).
    eng::Ref<eng::SceneObject> m_Clear;
    eng::Ref<eng::GuiButton> m_Shortcut;
    eng::Ref<eng::GuiProgressBar> m_ProgressBar;
    eng::Ref<NUpdateItemInfo> m_RewardItem;
    eng::Ref<NUpdateCardInstInfo> m_RewardCard;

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
    // Loads the screen where the step drawn is played; nothing for a step without one.
    virtual void OnClick_ShortCut();
    // The screen the step drawn sends the player to; SceneStage_None without a row or step.
    NSceneStage ShortCutStage() const;

    static NAchieveObjectGui* Create(eng::SceneObject& grid, std::size_t row);
    // A row's labels and take button on the object, bound to the entry.
    static void BuildRow(eng::SceneObject& object, NAchieveObjectGui& entry);
    // The detail parts of a row: shortcut button, progress bar and reward slots.
    static void BuildDetail(eng::SceneObject& object, NAchieveObjectGui& entry);
    // Shows the store's achievements that the test lets in, by id, in the grid's rows: rows are made as
    // needed and the rest hidden. Nothing without the grid or the store.
    static void FillRows(eng::SceneObject* grid, std::vector<NAchieveObjectGui*>& rows,
                         const std::function<bool(const NAchieveInven::AchieveInstance&)>& listed);
    // Redraws the rows of those achievements.
    static void UpdateRows(const std::vector<NAchieveObjectGui*>& rows,
                           const std::vector<std::uint32_t>& take);

protected:
    // The state of another step of the achievement: one behind the current step is rewarded, a later one
    // not begun, the current one the achievement's own.
    NAchieveState StateAtStep(std::uint16_t step) const;

private:
    int m_Id = 0;
};

ENG_OPERATIONS(NAchieveObjectGui, ENG_OP(OnClick_Take), ENG_OP(OnClick_ShortCut))
