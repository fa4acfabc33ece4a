#include "client/lobby/NPlayerDetailShortCutGui.h"

#include "client/gui/NManagerBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiSprite.h"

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

void NPlayerDetailShortCutGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* shortcut = root.AddComponent<NPlayerDetailShortCutGui>();
        root.AddComponent<eng::GuiSprite>()->SetDimensions(160, 48);
        root.AddComponent<eng::GuiButton>()->onClick.emplace_back(shortcut, "OnClick_HeroDetail");
    });
}
