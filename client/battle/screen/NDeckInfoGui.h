#pragma once

#include "client/battle/screen/NVitalGauge.h"
#include "engine/math/Color.h"

#include <memory>
#include <vector>

namespace eng {
class GuiSprite;
}
class NOnPressSkillGui;
struct NSkillData;

// A hero's gauge on the battle screen's deck bar (also the boss gauge): the vital gauge with skill icons.
class NDeckInfoGui : public NVitalGauge {
    ENG_CLASS(NDeckInfoGui, NVitalGauge)
public:
    // The skill icons; a gauge without them shows no skills.
    std::vector<eng::Ref<eng::SceneObject>> m_IconSkillList;

    // The hero's parts that the skill macro's hero cards reuse.
    eng::Ref<eng::SceneObject> m_objSkillLock;
    eng::Ref<eng::GuiSprite> m_spAttribute;
    eng::Ref<eng::GuiSprite> m_spPic;
    // One tint per element, by the element's value.
    std::vector<eng::Color> m_ColorAttributeList;
    // One press handler per skill icon.
    std::vector<eng::Ref<NOnPressSkillGui>> m_OnPorcessSkillList;
    std::shared_ptr<const NSkillData> m_SuccessorSkillData;
    // Sets the card up for a unit (none: an empty card).
    virtual void InitDeckInfoGui(NPlayer* /*deckPlayer*/) {}
};

ENG_OPERATIONS(NDeckInfoGui)
