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
    // The entry's record in the achievement store; null without the store or the record.
    const NAchieveInven::AchieveInstance* Unit() const;
    // What the entry shows: here the record's id and step (a derived entry may keep its own, so writing
    // does nothing here) and the record's state (None without a record or a row).
    virtual int DataKey() const { return m_Id; }
    virtual void SetDataKey(int) {}
    virtual std::uint16_t Step() const;
    virtual void SetStep(std::uint16_t) {}
    virtual NAchieveState State() const;
    virtual void UpdateGui();
    // Claims the reward of a completed step.
    void OnClick_TakeReward();
    void OnClick_Take() { OnClick_TakeReward(); }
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

ENG_OPERATIONS(NAchieveObjectGui, ENG_OP(OnClick_Take), ENG_OP(OnClick_TakeReward), ENG_OP(OnClick_ShortCut))
