#pragma once

#include "client/battle/ability/NBuffCompare.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <optional>

namespace eng {
class GuiLabel;
}

// A row comparing one buff value before and after an enhance: its name with the old and the new value and
// the difference, green up or red down.
class NEnhanceCompareBuffObjGui : public eng::Component {
    ENG_CLASS(NEnhanceCompareBuffObjGui, eng::Component)
public:
    float DefaultValue() const { return m_DefaultValue; }
    void SetDefaultValue(float value) { m_DefaultValue = value; }

    // The texts are rebuilt on the next frame.
    bool m_Update = true;
    eng::Ref<eng::GuiLabel> m_lbBefore;
    eng::Ref<eng::GuiLabel> m_lbAfter;
    eng::Ref<eng::GuiLabel> m_lbAdjustment;
    eng::Color m_DecreaseColor{1.0f, 0.0f, 0.0f, 1.0f};
    eng::Color m_IncreaseColor{0.0f, 1.0f, 0.0f, 1.0f};

    const std::optional<NBuffCompare>& Origin() const { return m_Origin; }
    void SetOrigin(std::optional<NBuffCompare> origin);
    const std::optional<NBuffCompare>& Next() const { return m_Next; }
    void SetNext(std::optional<NBuffCompare> next);
    NBuffType BuffType() const;
    bool IsPer() const;
    float Origin_Value() const { return m_Origin ? m_Origin->Value() : 0.0f; }
    float Next_Value() const { return m_Next ? m_Next->Value() : 0.0f; }

    void Start() override;
    void Update() override;
    void UpdateGui();

private:
    float m_DefaultValue = 0.0f;
    std::optional<NBuffCompare> m_Origin;
    std::optional<NBuffCompare> m_Next;
};

ENG_OPERATIONS(NEnhanceCompareBuffObjGui, ENG_OP(UpdateGui))
