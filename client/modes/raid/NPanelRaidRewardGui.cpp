/*
 * Shows what a raid battle brought and builds the panel that shows it. Set_Result opens the result
 * view and lets Set_RaidGui fill in the points, the boss notice and the reward list. The result
 * buttons come last, and OnClick_RewardNext leaves the battle only while they are active.
 * RegisterTemplate supplies the prefabs for the panel and for one reward item, and puts the panel
 * and its reward list on the same root.
 */
#include "client/modes/raid/NPanelRaidRewardGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NUINumberCounter.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NRaidInven.h"
#include "client/modes/raid/NRaidResultRewardGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NPanelRaidRewardGui::Set_Result() {
    OpenModeResult(m_ResultSound);
    Set_RaidGui();
}

void NPanelRaidRewardGui::Set_RaidGui() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (stage) {
        const NResultGameData& result = stage->ResultGameData();
        if (eng::GuiLabel* total = m_lbTotalPoint.Get()) {
            total->SetText(NUtil::Localize("Label_Raid_Result_Total_Point") +
                           NUtil::GetMoneyString(std::to_string(result.Raid_LastPoint)));
        }
        if (NUINumberCounter* added = m_lbAddPoint.Get()) {
            added->m_Prefix = NUtil::Localize("Label_Raid_Result_Point");
            // Zero or negative points are shown as 0: -20 gives 0, 150 gives 150.
            added->SetNumber(result.Raid_CurPoint < 1 ? 0 : result.Raid_CurPoint);
        }
        // The notice needs exactly zero health left, so a battle the boss survives opens no
        // message.
        if (result.Raid_BossHp == 0) {
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                          NUtil::Localize("Message_Raid_Boss_Suppress_Complete"), nullptr,
                                          "");
        }
    }
    if (NRaidInven::sm_Instance.Get()) {
        // The list sits on the panel's own object, where RegisterTemplate adds it; without a raid
        // store it is left untouched.
        if (NRaidResultRewardGui* list = Owner().GetComponent<NRaidResultRewardGui>()) {
            list->UpdateRewardData();
        }
    }
    // Stands outside the checks above, so it runs even without a stage or a raid store.
    SetActive_ButtonContainer(true);
}

void NPanelRaidRewardGui::OnClick_RewardNext() {
    NGameResultButtonContainer* buttons = m_ButtonContainer.Get();
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    // An early click, before the buttons are active, is dropped.
    if (buttons && buttons->Owner().ActiveSelf() && battle) {
        battle->ChangePreStage();
    }
}

namespace {
constexpr const char* kRewardItemPath = "bundle/gui/raid/NRaidResultRewardItem.prefab";
}  // namespace

void NPanelRaidRewardGui::RegisterTemplate() {
    // One paid item: an item slot with its count and grade labels.
    NObjectTemplate::Register(kRewardItemPath, "UI", [](eng::SceneObject& root) {
        auto* slot = root.AddComponent<NUpdateItemInfo>();
        slot->TxCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxCount", -20.0f));
        slot->TxGrad = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxGrad", 20.0f));
    });
    NObjectTemplate::Register(kRaidPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelRaidRewardGui>();
        // Set_RaidGui looks this component up on the panel's own object, so it must stay on the
        // same root.
        auto* list = root.AddComponent<NRaidResultRewardGui>();
        NMessageBoxSlots::BuildFrame(root, *panel, 900, 600);
        panel->m_GamePlayTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "GamePlayTime", 220.0f));
        panel->m_lbTotalPoint =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TotalPoint", 160.0f));
        panel->m_lbAddPoint = eng::Ref<NUINumberCounter>(AddCounter(root, "AddPoint", 120.0f));
        eng::SceneObject* grid = eng::SceneObject::Create("RewardGrid", &root);
        list->mGrid = eng::Ref<eng::GuiGrid>(grid->AddComponent<eng::GuiGrid>());
        list->m_prefabItem = NObjectTemplate::Find(kRewardItemPath);
        NMessageBoxSlots::AddButton(root, "Btn_Next", 300.0f, -250.0f, panel, "OnClick_RewardNext", "Label");
        // The button row is a template of its own; the reference stays unset when none is found.
        if (auto buttons = NObjectTemplate::Find(NGameResultButtonContainer::kPath)) {
            eng::SceneObject* row = buttons->Instantiate(&root);
            panel->m_ButtonContainer =
                eng::Ref<NGameResultButtonContainer>(row->GetComponent<NGameResultButtonContainer>());
        }
    });
}
