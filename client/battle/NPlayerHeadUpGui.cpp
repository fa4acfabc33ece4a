/*
 * Fills a unit's floating label from its hero card and registers the template that builds the
 * label's parts. Binding stores the unit and the object to follow, then writes the texts; a later
 * refresh reads the card again through the stored unit, so it needs no argument.
 */
#include "client/battle/NPlayerHeadUpGui.h"

#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NCardInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"

#include <string>

// A null player unbinds the label and empties its texts. m_Player must be set before
// UpdatePlayerInfo, which reads the unit from it.
void NPlayerHeadUpGui::UpdatePlayerHeadUpGui(NPlayer* player) {
    m_Player = eng::Ref<NPlayer>(player);
    m_AttachObj = eng::Ref<eng::SceneObject>(player ? &player->Owner() : nullptr);
    SetAttachNode(nullptr);
    UpdatePlayerInfo();
}

void NPlayerHeadUpGui::UpdatePlayerInfo() {
    const NPlayer* player = m_Player.Get();
    const NCardInstance* card = player ? player->CardInst() : nullptr;
    // Labels that are not linked, or are already destroyed, are skipped.
    const auto write = [](const eng::Ref<eng::GuiLabel>& label, std::string text) {
        if (eng::GuiLabel* live = label.Get()) {
            live->SetText(std::move(text));
        }
    };
    // Zero without a card keeps the star loop from running. The grade text tests the card itself,
    // so a card of grade 0 shows "0" while no card shows nothing.
    const int grade = card ? card->GetCardGrade() : 0;
    write(m_lbGrade, card ? std::to_string(grade) : std::string());
    write(m_lbLevel, card ? "Lv" + std::to_string(card->Level()) : std::string());
    write(m_lbName, card ? card->GetCardName() : std::string());
    std::string stars;
    // Grade 3 gives three stars.
    for (int i = 0; i < grade; ++i) {
        stars += "\u2605";
    }
    write(m_lbStar, stars);
    if (eng::GuiSprite* element = m_spElement.Get()) {
        const NCardData* row = card ? card->CardData().get() : nullptr;
        element->SetSpriteName(row ? "elemental_" + std::string(eng::EnumName(row->m_Attribute))
                                   : std::string());
    }
}

// The builder links all five parts to the new component, so an instance made from kPath can be
// bound at once.
void NPlayerHeadUpGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* gui = root.AddComponent<NPlayerHeadUpGui>();
        gui->m_lbGrade = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbGrade", 20.0f));
        gui->m_lbLevel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbLevel", 0.0f));
        gui->m_lbName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbName", -20.0f));
        gui->m_lbStar = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbStar", 40.0f));
        gui->m_spElement = eng::Ref<eng::GuiSprite>(
            eng::SceneObject::Create("spElement", &root)->AddComponent<eng::GuiSprite>());
    });
}
