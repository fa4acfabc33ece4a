#include "client/lobby/NPlayerDetailShortCutGui.h"

#include "client/gui/NManagerBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NGuiAttachment.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiTweenAlpha.h"

namespace {

// Above a standing hero's head (its body box is 2.2 high), and for as long as the camera stays on it.
constexpr float kHeadHeight = 2.6f;
constexpr float kShownSeconds = 4.0f;

}  // namespace

void NPlayerDetailShortCutGui::OnClick_HeroDetail() {
    const NPlayer* player = m_Player.Get();
    if (!player || !player->CardInst()) {
        return;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->SetSelectCardGuid(player->CardInst()->CardGuid());
        session->SetSessionAction(NSessionAction::SessionAction_HeroDetail);
        session->SetToSceneStage(NSceneStage::SceneStage_Hero);
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->LoadToSceneStage();
    }
}

void NPlayerDetailShortCutGui::DestroySelf() {
    eng::World::Destroy(&Owner());
}

void NPlayerDetailShortCutGui::SetPlayer(NPlayer* player) {
    m_Player = eng::Ref<NPlayer>(player);
    // The label stands over the hero's head, following it while the camera comes to it.
    if (auto* attachment = Owner().GetComponent<NGuiAttachment>()) {
        attachment->m_AttachObj = eng::Ref<eng::SceneObject>(player ? &player->Owner() : nullptr);
        attachment->SetAttachNode(nullptr);
        attachment->RefreshNode();
    }
}

void NPlayerDetailShortCutGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* shortcut = root.AddComponent<NPlayerDetailShortCutGui>();
        auto* attachment = root.AddComponent<NGuiAttachment>();
        attachment->m_AttachX = true;
        attachment->m_AttachY = true;
        attachment->m_Offset = {0.0f, kHeadHeight, 0.0f};
        // The whole label fades once the camera has gone back to the troop, and is gone at the fade's end.
        root.AddComponent<eng::GuiPanel>();
        auto* fade = root.AddComponent<eng::GuiTweenAlpha>();
        fade->SetFrom(1.0f);
        fade->SetTo(0.0f);
        fade->SetDelay(kShownSeconds);
        fade->SetDuration(0.5f);
        fade->onFinished.emplace_back(shortcut, "DestroySelf");
        NMessageBoxSlots::AddButton(root, "Btn_HeroDetail", 0.0f, 0.0f, shortcut, "OnClick_HeroDetail",
                                    "lbHeroDetail", "Label_HeroDetail");
    });
}
