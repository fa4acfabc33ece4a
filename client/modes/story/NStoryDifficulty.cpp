#include "client/modes/story/NStoryDifficulty.h"

#include "client/model/NUserInstance.h"
#include "client/modes/story/NSceneStoryRootGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>

void NStoryDifficulty::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NStoryDifficulty>(this);
}

void NStoryDifficulty::Start() {
    NGuiBase::Start();
    UpdateStoryDifficulty();
}

void NStoryDifficulty::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

void NStoryDifficulty::UpdateStoryDifficulty() {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const int current = user ? user->LastStoryLevelOfDifficulty() : 0;
    const std::size_t count = std::min(m_TgList.size(), m_DifficultyEffect.size());
    for (std::size_t i = 0; i < count; ++i) {
        eng::GuiToggle* toggle = m_TgList[i].Get();
        if (!toggle) {
            continue;
        }
        const bool on = static_cast<int>(i) == current;
        toggle->Set(on);
        if (eng::SceneObject* effect = m_DifficultyEffect[i].Get()) {
            effect->SetActive(on);
        }
    }
}

void NStoryDifficulty::OnClick_SelectDifficulty(int difficulty) {
    if (NSceneStoryRootGui* root = NSceneStoryRootGui::sm_Instance.Get()) {
        root->UpdateLevelOfDifficulty(difficulty);
    }
    UpdateStoryDifficulty();
    OnClick_Close();
}
