/*
 * Fills the result panel after an invasion. Set_Result takes the outcome from the stage instance,
 * opens the common result display with the matching sound, writes the invasion figures and the
 * gold, then starts the reward list and the next step as tasks. The figures come from the stage's
 * result data and the storage limit from NInvadeInven; without the first they show as 0, without
 * the second the explanation stays empty.
 */
#include "client/modes/invade/NPanelInvadeRewardGui.h"

#include "client/base/NUtil.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NUINumberCounter.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

void NPanelInvadeRewardGui::Set_Result() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    // Without a stage the outcome counts as a loss.
    const bool won = stage && stage->ResultGameData().Success();
    // The clear banner closes, the music of the outcome plays and the play time shows.
    OpenModeResult(won ? m_WinSound : m_LoseSound);
    Set_InvadePointGui();
    Set_RewardGoldGui();
    StartTask(Set_RewardListGui());
    // The next step raises the result buttons, whose showing also runs an invasion series' next round.
    StartTask(Set_Next());
}

std::string NPanelInvadeRewardGui::DescriptionKey(std::int32_t takenOre, std::int64_t storedOre,
                                                  std::int64_t storageMax) {
    // With 5000 of 5000 stored and 0 taken this gives the key; 4999 stored, or 1 taken, gives an
    // empty string. The >= also covers a stock above the limit.
    return takenOre == 0 && storedOre >= storageMax ? "Label_Invade_Already_GoldOre_Max" : std::string();
}

void NPanelInvadeRewardGui::Set_InvadePointGui() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    const std::uint16_t progress = stage ? stage->ResultGameData().InvadeClearStep : 0;
    const std::int32_t taken = stage ? stage->ResultGameData().InvadeLastPoint : 0;
    if (NUINumberCounter* counter = m_InvadeProgress.Get()) {
        counter->SetNumber(progress);
    }
    if (NUINumberCounter* counter = m_InvadeGoldOre.Get()) {
        counter->SetNumber(taken);
    }
    eng::GuiLabel* desc = m_TxInvadeDesc.Get();
    if (!desc) {
        return;
    }
    // Emptied first, so that neither the early return nor an empty key leaves an earlier result's
    // text standing.
    desc->SetText(std::string());
    const NInvadeInven* invade = NInvadeInven::sm_Instance.Get();
    if (!invade) {
        return;
    }
    const std::string key = DescriptionKey(taken, invade->m_Gold_Ore, invade->GetGoldOreStorageMax());
    if (!key.empty()) {
        desc->SetText(NUtil::Localize(key));
    }
}

void NPanelInvadeRewardGui::RegisterTemplate() {
    NObjectTemplate::Register(kInvadePath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelInvadeRewardGui>();
        // The general panel is built first because the button row used next belongs to it.
        NPanelRewardGui::BuildPanel(root, *panel);
        // The world button would lead to the lobby: the invasion's way back is its own screen.
        if (NGameResultButtonContainer* row = panel->m_ButtonContainer.Get()) {
            row->ShowModeShortcut(row->m_BtnInvade);
        }
        eng::SceneObject* invade = eng::SceneObject::Create("InvadeInfo", &root);
        panel->m_InvadeProgress = eng::Ref<NUINumberCounter>(AddCounter(*invade, "InvadeProgress", 260.0f));
        panel->m_InvadeGoldOre = eng::Ref<NUINumberCounter>(AddCounter(*invade, "InvadeGoldOre", 220.0f));
        panel->m_InvadeFlag = eng::Ref<NUINumberCounter>(AddCounter(*invade, "InvadeFlag", 180.0f));
        panel->m_TxInvadeDesc = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*invade, "TxInvadeDesc", -200.0f));
    });
}
