/*
 * Shows one buff before and after an enhance in three labels. The setters only store a side and
 * raise m_Update; Update answers the flag with a single rebuild, so setting both sides in one
 * frame costs one UpdateGui. The buff's name comes from the origin when there is one, else from
 * the next value.
 */
#include "client/heroes/growth/NEnhanceCompareBuffObjGui.h"

#include "client/base/NUtil.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

#include <string>

void NEnhanceCompareBuffObjGui::SetOrigin(std::optional<NBuffCompare> origin) {
    m_Origin = std::move(origin);
    m_Update = true;
}

void NEnhanceCompareBuffObjGui::SetNext(std::optional<NBuffCompare> next) {
    m_Next = std::move(next);
    m_Update = true;
}

NBuffType NEnhanceCompareBuffObjGui::BuffType() const {
    if (m_Origin) {
        return m_Origin->buff;
    }
    return m_Next ? m_Next->buff : NBuffType::None;
}

bool NEnhanceCompareBuffObjGui::IsPer() const {
    if (m_Origin) {
        return m_Origin->IsPer();
    }
    return m_Next && m_Next->IsPer();
}

void NEnhanceCompareBuffObjGui::Start() {
    UpdateGui();
}

void NEnhanceCompareBuffObjGui::Update() {
    if (m_Update) {
        // The flag is lowered before the rebuild, so a change raised during it is kept for the
        // next frame.
        m_Update = false;
        UpdateGui();
    }
}

void NEnhanceCompareBuffObjGui::UpdateGui() {
    // Without a next value the labels keep their old text. A missing origin is allowed: it counts
    // as 0 and the whole next value shows as the gain.
    if (!m_Next) {
        return;
    }
    const std::string name =
        NUtil::Localize(eng::TextFormat::Format("BuffType_Name_{0}", std::string(eng::EnumName(BuffType()))));
    const float before = Origin_Value();
    const float after = Next_Value();
    if (eng::GuiLabel* label = m_lbBefore.Get()) {
        label->SetText(eng::TextFormat::Format("{0} +{1}", name, before));
    }
    if (eng::GuiLabel* label = m_lbAfter.Get()) {
        label->SetText(eng::TextFormat::Format("{0} +{1}", name, after));
    }
    // Going from 10 to 12.5 shows 2.5 with the up text; going from 10 to 7.5 gives -2.5, whose
    // sign is flipped because the down text already tells the direction. Equal values stay white.
    const float change = after - before;
    std::string shown;
    eng::Color colour = eng::Color::White();
    if (change > 0.0f) {
        shown = eng::TextFormat::Format(NUtil::Localize("BuffCompareUp"),
                                        eng::TextFormat::Format("{0:##0.#0}", change));
        colour = m_IncreaseColor;
    } else if (change < 0.0f) {
        shown = eng::TextFormat::Format(NUtil::Localize("BuffCompareDn"),
                                        eng::TextFormat::Format("{0:##0.#0}", -change));
        colour = m_DecreaseColor;
    } else {
        shown = eng::TextFormat::Format("{0}", change);
    }
    if (eng::GuiLabel* label = m_lbAdjustment.Get()) {
        label->SetText(eng::TextFormat::Format("[{0}]{1}", NUtil::ToRGBHex(colour), shown));
    }
}
