/*
 * Two panels close an invasion battle: the first turns the enemies still listed into a grade shown
 * as steps and a label, the second counts up the damage. The first fills itself in Start and,
 * through DestroySelf, removes itself and moves the battle to its reward state. Both are built by
 * the templates registered at the end, which also fill the lists that the update code walks.
 */
#include "client/guild/war/NPanelGuildInvadeClearGui.h"

#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NUINumberCounter.h"
#include "client/model/battle/NStageInstance.h"
#include "client/modes/challenge/NChallengeTemplateParts.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"

#include <algorithm>

int NPanelGuildInvadeClearGui::ClearGrade() {
    // The cast to int comes before the subtraction because size() is unsigned and 3 - 5 would wrap
    // to a huge number. With 1 unit listed the grade is 2; with 5 it is -2, raised to 0.
    const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    return enemy ? std::max(0, 3 - static_cast<int>(enemy->m_PlayerList.size())) : 0;
}

void NPanelGuildInvadeClearGui::Start() {
    UpdateGuildInvadeClearGui();
}

void NPanelGuildInvadeClearGui::UpdateGuildInvadeClearGui() {
    const auto grade = static_cast<std::size_t>(ClearGrade());
    for (std::size_t i = 0; i < m_GradeObjList.size(); ++i) {
        if (eng::SceneObject* step = m_GradeObjList[i].Get()) {
            step->SetActive(i < grade);
        }
    }
    // Labels are indexed by grade, so grade 2 shows the third one. The empty check must come
    // first, since size() - 1 on an empty list would wrap.
    if (!m_GradeLabelObjList.empty()) {
        NMessageBoxSlots::ShowOnly(m_GradeLabelObjList, std::min(grade, m_GradeLabelObjList.size() - 1));
    }
}

void NPanelGuildInvadeClearGui::DestroySelf() {
    eng::World::Destroy(&Owner());
    // From here on only the static battle manager is used, nothing of the panel just destroyed.
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->SetGameState(NGameState::NGameState_GameReward);
    }
}

void NPanelGuildInvadeRewardGui::Start() {
    NGuiBase::Start();
    UpdateGuildInvadeRewardGui();
}

void NPanelGuildInvadeRewardGui::UpdateGuildInvadeRewardGui() {
    NUINumberCounter* damage = m_Damage.Get();
    NStageInstance* stages = NStageInstance::sm_Instance.Get();
    if (damage && stages && NSession::Existing()) {
        damage->SetNumber(stages->ResultGameData().Guild_Invade_Damage());
    }
}

void NPanelGuildInvadeRewardGui::OnClick_NextStage() {
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->ChangeToNext(true);
    }
}

void NGuildInvadePanels::RegisterTemplates() {
    NObjectTemplate::Register(NPanelGuildInvadeClearGui::kPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelGuildInvadeClearGui>();
        for (int i = 0; i < 3; ++i) {
            panel->m_GradeObjList.emplace_back(NMessageBoxSlots::AddChild(
                root, "Grade" + std::to_string(i + 1), -100.0f + 100.0f * i, 40.0f));
        }
        // Four labels for grades 0 to 3 share one position, as one shows at a time.
        for (int i = 0; i <= 3; ++i) {
            eng::SceneObject* label =
                NMessageBoxSlots::AddChild(root, "GradeLabel" + std::to_string(i), 0.0f, -40.0f);
            label->AddComponent<eng::GuiLabel>()->SetText(std::to_string(i));
            panel->m_GradeLabelObjList.emplace_back(label);
        }
    });
    NObjectTemplate::Register(NPanelGuildInvadeRewardGui::kPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelGuildInvadeRewardGui>();
        NMessageBoxSlots::BuildFrame(root, *panel, 600, 320);
        eng::SceneObject* damage = NMessageBoxSlots::AddChild(root, "Damage", 0.0f, 40.0f);
        auto* label = damage->AddComponent<eng::GuiLabel>();
        auto* counter = damage->AddComponent<NUINumberCounter>();
        counter->m_Label = eng::Ref<eng::GuiLabel>(label);
        panel->m_Damage = eng::Ref<NUINumberCounter>(counter);
        NMessageBoxSlots::AddButton(root, "Btn_Next", 0.0f, -100.0f, panel, "OnClick_NextStage", "Label");
    });
}
