#include "client/battle/NPlayerHeadUpGui.h"

#include "client/battle/units/NPlayer.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NCardInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NPlayerHeadUpGui::UpdatePlayerHeadUpGui(NPlayer* player) {
    m_Player = eng::Ref<NPlayer>(player);
    const NCardInstance* card = player ? player->CardInst() : nullptr;
    const auto write = [](const eng::Ref<eng::GuiLabel>& label, std::string text) {
        if (eng::GuiLabel* live = label.Get()) {
            live->SetText(std::move(text));
        }
    };
    write(m_lbGrade, card ? std::to_string(card->GetCardGrade()) : std::string());
    write(m_lbLevel, card ? std::to_string(card->Level()) : std::string());
    write(m_lbName, card ? card->GetCardName() : std::string());
}

void NPlayerHeadUpGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* gui = root.AddComponent<NPlayerHeadUpGui>();
        gui->m_lbGrade = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbGrade", 20.0f));
        gui->m_lbLevel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbLevel", 0.0f));
        gui->m_lbName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbName", -20.0f));
    });
}
