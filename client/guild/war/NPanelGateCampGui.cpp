/*
 * Shows which formation the own castle has at the gate saved in the configuration, as one visible
 * mark out of four. AddTo builds the marks and their buttons, Start paints them for the first
 * time, and UpdateGui repaints them from the castle's current data whenever it is called. Awake
 * publishes the object through sm_Instance until OnDestroy.
 */
#include "client/guild/war/NPanelGateCampGui.h"

#include "client/base/NConfigManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/war/NGuildWarScreens.h"
#include "engine/gui/GuiSprite.h"

void NPanelGateCampGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGateCampGui>(this);
}

void NPanelGateCampGui::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NPanelGateCampGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // A later indicator may have taken over sm_Instance; the check keeps this one from clearing
    // the other's reference.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGateCampGui::UpdateGui() {
    const NGuildCastleInstance* castle = NGuildWarScreens::OwnCastle();
    // Without a castle the value is 0, which hides all the marks.
    const int formation = castle ? static_cast<int>(castle->GetDeckCampType(
                                       static_cast<NGuildGate>(NConfigManager::LastGuildGate())))
                                 : 0;
    for (std::size_t i = 0; i < m_Forcus.size(); ++i) {
        // Formation numbers start at 1 and indexes at 0: formation 3 shows index 2, the mark named
        // "Camp41".
        NGuildScreenParts::Show(m_Forcus[i], formation != 0 && static_cast<int>(i) + 1 == formation);
    }
}

void NPanelGateCampGui::OnClick_SelectCamp(int /*idx*/) {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (guilds && !guilds->IsMaster()) {
        NGuildWarScreens::Refuse("Guild_Troop_Auth_Master");
    }
}

NPanelGateCampGui* NPanelGateCampGui::AddTo(eng::SceneObject& parent, float x, float y) {
    eng::SceneObject* root = NMessageBoxSlots::AddChild(parent, "GateCamp", x, y);
    auto* indicator = root->AddComponent<NPanelGateCampGui>();
    static constexpr const char* kClicks[] = {"OnClick_SelectCamp1", "OnClick_SelectCamp2",
                                              "OnClick_SelectCamp3", "OnClick_SelectCamp4"};
    static constexpr const char* kNames[] = {"Camp32", "Camp23", "Camp41", "Camp14"};
    // The order of kNames and kClicks is that of the formation numbers, as UpdateGui finds a mark
    // by its index alone. The marks stand at x = -90, -30, 30 and 90, each with its button 30
    // below.
    for (int i = 0; i < 4; ++i) {
        eng::SceneObject* focus = NMessageBoxSlots::AddChild(*root, kNames[i], -90.0f + 60.0f * i, 0);
        focus->AddComponent<eng::GuiSprite>()->SetSpriteName("frame_select");
        focus->SetActive(false);
        indicator->m_Forcus.emplace_back(focus);
        NMessageBoxSlots::AddButton(*root, (std::string("Btn_") + kNames[i]).c_str(), -90.0f + 60.0f * i, -30,
                                    indicator, kClicks[i], kNames[i]);
    }
    return indicator;
}
