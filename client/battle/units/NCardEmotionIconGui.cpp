/*
 * Ties the icon's life to its hero through two checks, one on the hero's state and one on the
 * followed object, either of which destroys the icon's own object.
 */
#include "client/battle/units/NCardEmotionIconGui.h"

#include "client/battle/units/NPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

bool NCardEmotionIconGui::HeroStands() const {
    const NPlayer* hero = m_Player.Get();
    return hero && hero->CardInst() && hero->m_PlayerState == NPlayer::NPlayerState::Enable;
}

void NCardEmotionIconGui::Update() {
    if (!HeroStands()) {
        eng::World::Destroy(&Owner());
    }
}

void NCardEmotionIconGui::UpdateGuiAttachment() {
    NGuiAttachment::UpdateGuiAttachment();
    if (!m_AttachObj) {
        eng::World::Destroy(&Owner());
    }
}
