/*
 * Fills one label with the description of an item option. The two coroutines store the option's
 * values in members, and Text builds the string from those members, so they must be set before it
 * is called. Plain, charm and set options differ in the flag they pass and in how the label or
 * mark is dressed afterwards.
 */
#include "client/battle/slots/NItemOptDescGui.h"

#include "client/base/NUtil.h"
#include "client/data/NBuffData.h"
#include "client/data/NDataManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

std::string NItemOptDescGui::Text() const {
    return NDataManager::GetItemBuffText(m_BuffData.get(), m_RandAmp, m_Enhance, m_Amplification,
                                         m_SkillLevel, m_Flag, "");
}

eng::Task NItemOptDescGui::UpdateItemOptDescGuiCo(std::shared_ptr<const NBuffData> buffInst, float randAmp,
                                                  int enhance, int amplification, int skillLevel, int flag,
                                                  int charmHeroGroup, bool charmMatch) {
    m_RandAmp = randAmp;
    m_Enhance = enhance;
    m_Amplification = amplification;
    m_Flag = flag;
    m_SkillLevel = skillLevel;
    // Flag 4 takes the charm path, 0 and 1 the plain one. For other values the numbers are stored
    // but the buff and the label stay as they were.
    switch (flag) {
        case 4:
            UpdateCharmItemOptDescGui(std::move(buffInst), charmHeroGroup, charmMatch);
            break;
        case 0:
        case 1:
            UpdateItemOptDescGui(std::move(buffInst));
            break;
        default:
            break;
    }
    co_await eng::NextFrame{};
}

eng::Task NItemOptDescGui::UpdateItemSetOptDescGuiCo(std::shared_ptr<const NBuffData> buffInst, float randAmp,
                                                     int enhance, int amplification, int setOrder,
                                                     bool setActive) {
    m_BuffData = std::move(buffInst);
    m_RandAmp = randAmp;
    m_Enhance = enhance;
    m_Amplification = amplification;
    // Set before Text runs, because the flag is one of its inputs.
    m_Flag = 3;
    const std::string text = Text();
    if (!text.empty() && m_txItemOptDesc) {
        // The number shown is the order plus 2, so order 0 reads as 2 and order 1 as 3.
        m_txItemOptDesc->SetText(
            eng::TextFormat::Format(NUtil::Localize("Labrl_ItemSetOptDescFormat"), setOrder + 2, text));
        eng::Color colour = m_txItemOptDesc->GetColor();
        // Only alpha changes, so the label keeps its own colour; an inactive set bonus is shown at
        // half opacity.
        colour.a = setActive ? 1.0f : 0.5f;
        m_txItemOptDesc->SetColor(colour);
    }
    co_await eng::NextFrame{};
}

void NItemOptDescGui::UpdateItemOptDescGui(std::shared_ptr<const NBuffData> buff) {
    m_BuffData = std::move(buff);
    const std::string text = Text();
    // An empty description leaves the previous text on the label instead of blanking it.
    if (!text.empty() && m_txItemOptDesc) {
        m_txItemOptDesc->SetText(text);
    }
}

void NItemOptDescGui::UpdateCharmItemOptDescGui(std::shared_ptr<const NBuffData> buff, int /*charmHeroGroup*/,
                                                bool charmMatch) {
    m_BuffData = std::move(buff);
    // Fixed here as well, so the text comes out as a charm's whatever flag was stored before.
    m_Flag = 4;
    const std::string text = Text();
    if (text.empty()) {
        return;
    }
    if (m_txItemOptDesc) {
        m_txItemOptDesc->SetText(text);
    }
    if (m_SpMark && !charmMatch) {
        // A charm that does not fit its hero is marked yellow.
        m_SpMark->SetColor(eng::Color(1.0f, 1.0f, 0.0f, 1.0f));
    }
}
