#include "client/heroes/detail/NSkillInvenGui.h"

#include "client/battle/units/NPlayer.h"
#include "client/heroes/detail/NUpdateSkillInfo.h"
#include "client/model/NCardInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void NSkillInvenGui::UpdateSkillInvenGui() {
    // The entries are made again: a skill slot may have filled or emptied since the last list.
    for (const eng::Ref<NUpdateSkillInfo>& entry : m_SkillList) {
        if (NUpdateSkillInfo* widget = entry.Get()) {
            eng::World::DestroyImmediate(&widget->Owner());
        }
    }
    m_SkillList.clear();
    NPlayer* player = m_Player.Get();
    const NCardInstance* hero = player ? player->CardInst() : nullptr;
    if (!hero) {
        return;
    }
    for (const auto& skill : hero->SkillInstList()) {
        if (!skill) {
            continue;
        }
        auto* widget = eng::SceneObject::Create("SkillInfo", &Owner())->AddComponent<NUpdateSkillInfo>();
        widget->SetPlayer(player);
        widget->SetSkill_Inst(skill);
        m_SkillList.emplace_back(widget);
    }
}
