/*
 * Holds the two optional sides of a stat comparison together with the widgets that show them, and
 * redraws only after a side was replaced.
 */
#pragma once

#include "client/battle/ability/NBuffCompare.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

#include <optional>
#include <string>

namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// One stat line of the item comparison: the value before and after the change and the difference,
// coloured by its direction.
class NCompareBuffObjGui : public eng::Component {
    ENG_CLASS(NCompareBuffObjGui, eng::Component)
public:
    float DefaultValue = 0.0f;
    // Shown in place of the icon when the buff has no sprite.
    eng::Ref<eng::SceneObject> m_BuffDefault;
    eng::Ref<eng::GuiSprite> m_BuffIcon;
    eng::Ref<eng::GuiLabel> m_lbBuffName;
    eng::Ref<eng::GuiLabel> m_lbBefore;
    eng::Ref<eng::GuiLabel> m_lbAfter;
    eng::Ref<eng::GuiLabel> m_lbAdjustment;
    // Used for a falling and a rising value; an unchanged one is written in white.
    eng::Color m_DecreaseColor{1.0f, 0.0f, 0.0f, 1.0f};
    eng::Color m_IncreaseColor{0.0f, 1.0f, 0.0f, 1.0f};

    const std::optional<NBuffCompare>& Origin() const { return m_Origin; }
    void SetOrigin(std::optional<NBuffCompare> origin);
    const std::optional<NBuffCompare>& Next() const { return m_Next; }
    void SetNext(std::optional<NBuffCompare> next);
    // A missing side counts as 0, so a buff gained with value 5 shows as a rise of 5.
    float Origin_Value() const { return m_Origin ? m_Origin->Value() : 0.0f; }
    float Next_Value() const { return m_Next ? m_Next->Value() : 0.0f; }
    NBuffType BuffType() const;
    bool IsPer() const;
    static std::string SpriteName(NBuffType type);

    void Start() override { UpdateGui(); }
    void Update() override;
    void UpdateGui();

private:
    // Starts raised so that the first pass draws even if no setter was called.
    bool m_Update = true;
    std::optional<NBuffCompare> m_Origin;
    std::optional<NBuffCompare> m_Next;
};

ENG_OPERATIONS(NCompareBuffObjGui)
