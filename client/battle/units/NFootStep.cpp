/*
 * Spawns a battle-chosen effect at the foot an animation event names, giving up quietly when the
 * chance, the foot, the battle or the effect is missing.
 */
#include "client/battle/units/NFootStep.h"

#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/realtime/input/NCineConfig.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"

void NFootStep::PlayFootEvent(int index) {
    if (!NUtil::TestChance(0.5f) || index < 0 || index >= static_cast<int>(m_TransFoots.size())) {
        return;
    }
    // The range test above must come first: cast to size_t, -1 would become a huge index.
    const eng::SceneObject* foot = m_TransFoots[static_cast<std::size_t>(index)].Get();
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (!foot || !battle) {
        return;
    }
    const std::optional<NObjectTemplate> effect = battle->GetFootEffRand();
    if (!effect) {
        return;
    }
    eng::SceneObject* copy = effect->Instantiate();
    if (!copy) {
        return;
    }
    if (const NCineConfig* config = NCineConfig::sm_Instance.Get()) {
        if (eng::SceneObject* root = config->GetSpawnRoot(false)) {
            copy->SetParent(root, true);
        }
    }
    // Placed last, so the foot's position holds with or without a spawn root.
    copy->SetPosition(foot->Position());
}
