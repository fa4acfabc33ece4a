#pragma once

#include "client/wire/NAttribute.h"
#include "client/data/NVitalDealType.h"
#include "client/gui/NGuiAttachment.h"
#include "engine/math/Color.h"

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// A damage or heal number floating over a unit. Numbers of one kind that follow each other closely add up
// in one widget; the colours tell the attacker's element and advantage. A number stays one second of real
// time, counted while it is enabled. The numbers shown share one clock that ends those whose time is up, so
// a number has no frame step of its own.
class NGameDamageGui : public NGuiAttachment {
    ENG_CLASS(NGameDamageGui, NGuiAttachment)
public:
    static constexpr const char* kNormalPath = "bundle/gui/ingame/NVitalNorDamagePreFab.prefab";
    static constexpr const char* kCriticalPath = "bundle/gui/ingame/NVitalCriDamagePreFab.prefab";

    eng::Ref<eng::GuiLabel> m_TxDamage;
    // The attacker's element, shown only for an advantage; may be missing.
    eng::Ref<eng::GuiSprite> m_spAttr;
    NAttribute m_Attr = NAttribute::None;
    bool m_Synastry = false;
    int m_Damage = 0;
    NVitalDealType m_VitalDealType = NVitalDealType::None;
    // The label's look: text, outline and the two gradient colours, and its scale.
    eng::Color m_TextColor = eng::Color::White();
    eng::Color m_EffectColor = eng::Color::Black();
    eng::Color m_GradientTop = eng::Color::White();
    eng::Color m_GradientBottom = eng::Color::White();
    float m_Scale = 1.0f;

    // The seconds of real time the number has been shown.
    float ProcTime() const override;
    void OnEnable() override;
    void OnDisable() override;
    // Writes the number and the look into the label: a heal (a value below 1) as "+" and its size.
    void ShowDamage();

    static void RegisterTemplate();

private:
    // Seconds shown before the last enable, and the real time of that enable.
    float m_ShownBefore = 0.0f;
    double m_EnabledAt = 0.0;
    bool m_Counting = false;
};

ENG_OPERATIONS(NGameDamageGui)
