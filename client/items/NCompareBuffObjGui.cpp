/*
 * Draws one buff's before, after and difference values. The setters only store a side and raise a
 * flag, and Update redraws once on the next frame, so setting both sides costs one redraw.
 */
#include "client/items/NCompareBuffObjGui.h"

#include "client/base/NUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <fmt/format.h>

void NCompareBuffObjGui::SetOrigin(std::optional<NBuffCompare> origin) {
    m_Origin = std::move(origin);
    m_Update = true;
}

void NCompareBuffObjGui::SetNext(std::optional<NBuffCompare> next) {
    m_Next = std::move(next);
    m_Update = true;
}

// The origin decides the kind if there is one; the next value steps in for a buff that is only
// being gained.
NBuffType NCompareBuffObjGui::BuffType() const {
    return m_Origin ? m_Origin->buff : m_Next ? m_Next->buff : NBuffType::None;
}

bool NCompareBuffObjGui::IsPer() const {
    return m_Origin ? m_Origin->IsPer() : m_Next && m_Next->IsPer();
}

// Only the six elemental resistances have an icon. The empty name for other kinds is what makes
// UpdateGui show the default object instead.
std::string NCompareBuffObjGui::SpriteName(NBuffType type) {
    switch (type) {
        case NBuffType::Resist_Fire:
            return "elemental_Fire";
        case NBuffType::Resist_Wind:
            return "elemental_Wind";
        case NBuffType::Resist_Water:
            return "elemental_Water";
        case NBuffType::Resist_Earth:
            return "elemental_Earth";
        case NBuffType::Resist_Dark:
            return "elemental_Dark";
        case NBuffType::Resist_Light:
            return "elemental_Light";
        default:
            return {};
    }
}

void NCompareBuffObjGui::Update() {
    if (m_Update) {
        UpdateGui();
    }
}

void NCompareBuffObjGui::UpdateGui() {
    // Cleared before the early return, so a line without a next value is not retried every frame;
    // it keeps its old texts until a setter runs again.
    m_Update = false;
    if (!m_Next) {
        return;
    }
    const NBuffType kind = BuffType();
    const std::string sprite = SpriteName(kind);
    if (m_BuffDefault) {
        m_BuffDefault->SetActive(sprite.empty());
    }
    if (m_BuffIcon) {
        m_BuffIcon->Owner().SetActive(!sprite.empty());
        m_BuffIcon->SetSpriteName(sprite);
    }
    if (m_lbBuffName) {
        m_lbBuffName->SetText(
            NUtil::Localize(eng::TextFormat::Format("BuffType_Name_{0}", std::string(eng::EnumName(kind)))));
    }
    const auto plain = [](float value) { return fmt::format("{}", value); };
    if (m_lbBefore) {
        m_lbBefore->SetText(plain(Origin_Value()));
    }
    if (m_lbAfter) {
        m_lbAfter->SetText(plain(Next_Value()));
    }
    if (m_lbAdjustment) {
        // From 10 to 12.5 the change is 2.5, written as 2.50 in the increase colour.
        const float change = Next_Value() - Origin_Value();
        std::string text;
        eng::Color colour{1.0f, 1.0f, 1.0f, 1.0f};
        if (change > 0.0f) {
            text = eng::TextFormat::Format(NUtil::Localize("BuffCompareUp"), fmt::format("{:.2f}", change));
            colour = m_IncreaseColor;
        } else if (change < 0.0f) {
            // The amount is passed without its sign; the direction shows through the chosen text
            // and colour.
            text = eng::TextFormat::Format(NUtil::Localize("BuffCompareDn"), fmt::format("{:.2f}", -change));
            colour = m_DecreaseColor;
        } else {
            text = plain(change);
        }
        // The colour travels inside the text as a bracketed hex prefix, so the label's own colour
        // is left alone.
        m_lbAdjustment->SetText(eng::TextFormat::Format("[{0}]{1}", NUtil::ToRGBHex(colour), text));
    }
}
