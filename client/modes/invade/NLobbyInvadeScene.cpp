// The lobby invasion screen as the sample bundle lists it: back, the three troop toggles with a place for each
// troop, the empty-troop warning, the next-opponent and start buttons, and the account widget.
#include "client/gui/NMessageBoxSlots.h"
#include "client/modes/NUpdateUserInfoGui.h"
#include "client/modes/invade/NInvadeSceneParts.h"
#include "client/modes/invade/NSceneLobbyInvadeRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiToggle.h"

#include <string>

namespace {

constexpr int kTroopToggleGroup = 66;

void BuildLobbyInvadeRoot(eng::SceneObject& root) {
    auto* screen = root.AddComponent<NSceneLobbyInvadeRootGui>();
    NMessageBoxSlots::AddButton(root, "Btn_Back", -560.0f, 300.0f, screen, "OnClick_ChangePreStage", "Tag_Back");
    static constexpr const char* kShowOps[] = {"OnClick_ShowTroop1", "OnClick_ShowTroop2", "OnClick_ShowTroop3"};
    for (int i = 0; i < 3; ++i) {
        const std::string number = std::to_string(i + 1);
        eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(
            root, "TgTroop" + number, -400.0f + 140.0f * static_cast<float>(i), -300.0f, kTroopToggleGroup);
        toggle->SetStartsActive(i == 0);
        toggle->onChange.emplace_back(screen, kShowOps[i]);
        screen->m_InvadeDeckToggles.emplace_back(toggle);
        // The first troop stands when the screen opens: the lobby spawns it, and the toggle starts on.
        eng::SceneObject* troop = eng::SceneObject::Create("Troop" + number, &root);
        troop->SetActive(i == 0);
        screen->m_TroopList.emplace_back(troop);
    }
    screen->m_DeckWarnObj = eng::Ref<eng::SceneObject>(invade_parts::Mark(root, "objDeckWarn"));
    NMessageBoxSlots::AddButton(root, "Btn_NextInvade", 240.0f, -300.0f, screen, "OnClick_NextInvade", "Label");
    NMessageBoxSlots::AddButton(root, "Btn_StartInvade", 440.0f, -300.0f, screen, "OnClick_StartInvade", "Label");
    // The account widget, as the lobby's header shows it; the screen itself leaves it as it draws.
    eng::SceneObject* header = NMessageBoxSlots::AddChild(root, "UserInfo", -300.0f, 300.0f);
    auto* info = header->AddComponent<NUpdateUserInfoGui>();
    info->m_TxNickName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*header, "txNickName", 20.0f));
    info->m_TxLevel = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*header, "txLevel", 0.0f));
    info->m_SliderUserLevel = eng::Ref<eng::GuiSlider>(
        eng::SceneObject::Create("SliderUserLevel", header)->AddComponent<eng::GuiSlider>());
    info->m_LabelUserExpPercent =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*header, "lbUserExpPercent", -20.0f));
    screen->m_UserInfoGui = eng::Ref<NUpdateUserInfoGui>(info);
}

}  // namespace

void NSceneLobbyInvadeRootGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", BuildLobbyInvadeRoot);
}
