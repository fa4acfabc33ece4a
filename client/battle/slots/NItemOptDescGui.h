/*
 * Declares a component that keeps a buff row and its scaling values beside the label and sprite of
 * one option line. The two task-returning updates take the row together with its scaling inputs,
 * while the plain updates take only the row and, for charms, the hero group and match. The row is
 * held through a shared pointer to const, so the line shares it with other holders and cannot
 * alter it.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <memory>

struct NBuffData;
namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// One option line of an item slot: a base, awakening or charm option, or a set bonus, written from its buff
// row at the item's scaling.
class NItemOptDescGui : public eng::Component {
    ENG_CLASS(NItemOptDescGui, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_txItemOptDesc;
    eng::Ref<eng::GuiSprite> m_SpMark;
    float m_RandAmp = 0.0f;
    int m_Enhance = 0;
    int m_Amplification = 0;
    int m_Flag = 0;
    int m_SkillLevel = 0;

    const std::shared_ptr<const NBuffData>& BuffData() const { return m_BuffData; }
    // Stores the row and nothing else; label and mark stay as they are until an update method
    // runs.
    void SetBuffData(std::shared_ptr<const NBuffData> buff) { m_BuffData = std::move(buff); }

    eng::Task UpdateItemOptDescGuiCo(std::shared_ptr<const NBuffData> buffInst, float randAmp, int enhance,
                                     int amplification, int skillLevel, int flag, int charmHeroGroup,
                                     bool charmMatch);
    eng::Task UpdateItemSetOptDescGuiCo(std::shared_ptr<const NBuffData> buffInst, float randAmp, int enhance,
                                        int amplification, int setOrder, bool setActive);
    void UpdateItemOptDescGui(std::shared_ptr<const NBuffData> buff);
    void UpdateAwakenItemOptDescGui(std::shared_ptr<const NBuffData> buff) {
        UpdateItemOptDescGui(std::move(buff));
    }
    void UpdateCharmItemOptDescGui(std::shared_ptr<const NBuffData> buff, int charmHeroGroup,
                                   bool charmMatch);

private:
    std::shared_ptr<const NBuffData> m_BuffData;
    std::string Text() const;
};

ENG_OPERATIONS(NItemOptDescGui)
