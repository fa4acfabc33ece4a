/*
 * Holds what describes a sprite: its atlas and name, its border, and how it is filled. The setters
 * only store their value, apart from SetFillAmount, which clamps it first.
 */
#pragma once

#include "engine/gui/GuiWidget.h"

#include <string>

namespace eng {

// A sprite of an atlas by name, with a border (left, bottom, right, top) for sliced drawing and a fill.
class GuiSprite : public GuiWidget {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    // The reference points into this sprite, so copy the string if it must survive a later
    // SetAtlasName or the sprite itself.
    const std::string& AtlasName() const { return m_Atlas; }
    void SetAtlasName(std::string atlas) { m_Atlas = std::move(atlas); }
    const std::string& SpriteName() const { return m_SpriteName; }
    void SetSpriteName(std::string name) { m_SpriteName = std::move(name); }
    const Vector4& Border() const { return m_Border; }
    void SetBorder(const Vector4& border) { m_Border = border; }
    Type SpriteType() const { return m_Type; }
    // Fill direction, amount and inversion are kept when the type changes, so going back to Filled
    // restores them.
    void SetSpriteType(Type type) { m_Type = type; }
    FillDirection GetFillDirection() const { return m_FillDirection; }
    void SetFillDirection(FillDirection direction) { m_FillDirection = direction; }
    // 0..1.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);
    bool InvertFill() const { return m_Invert; }
    void SetInvertFill(bool invert) { m_Invert = invert; }
    bool Flip() const { return m_Flip; }
    void SetFlip(bool flip) { m_Flip = flip; }

    const char* DumpKind() const override { return "sprite"; }
    void DumpFields(std::string& out) const override;

private:
    std::string m_Atlas;
    std::string m_SpriteName;
    Vector4 m_Border{0.0f};
    Type m_Type = Type::Simple;
    FillDirection m_FillDirection = FillDirection::Radial360;
    // Starts full, so a sprite switched to Filled has a fill of 1 until told otherwise.
    float m_FillAmount = 1.0f;
    bool m_Invert = false;
    bool m_Flip = false;
};

}  // namespace eng
