/*
 * Fills the result screen of a gate battle from the guild store and keeps it in step with the war
 * while it stays open. Set_Result runs the base result first, then writes the gate name and three
 * counters, and shows the buttons last. Update watches the war state on each call and withdraws
 * the repeat button once the war is over. The template builds on the base panel and adds the
 * labels, counters and end mark that these methods use.
 */
#include "client/guild/war/NPanelGuildRewardGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/results/NGameResultButtonContainer.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NUINumberCounter.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/model/guild/NGuildInven.h"
#include "client/modes/challenge/NChallengeTemplateParts.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

void NPanelGuildRewardGui::Set_Result() {
    NPanelRewardGui::Set_Result();
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // Without a guild store or a war instance the gate falls back to GateDoor, so the title still
    // gets a name. The enum's text serves as the localization key, so renaming a gate value also
    // changes the key looked up.
    const NGuildGate gate =
        guilds && guilds->GuildWarInst() ? guilds->GuildWarInst()->TryGuildGate() : NGuildGate::GateDoor;
    NGuildScreenParts::SetText(m_lbGateName,
                               eng::TextFormat::Format(NUtil::Localize("Guild_War_GateAttack"),
                                                       NUtil::Localize(eng::EnumToString(gate))));
    if (guilds) {
        if (NUINumberCounter* total = m_AccContribution.Get()) {
            total->SetNumber(guilds->m_TotalWar_contributiveness);
        }
        if (NUINumberCounter* battle = m_CurContribution.Get()) {
            battle->SetNumber(guilds->m_GetWar_Contributiveness);
        }
        if (NUINumberCounter* gold = m_GetGold.Get()) {
            gold->SetNumber(guilds->m_LastGetGold);
        }
    }
    // Stands outside the store check, so the player gets the buttons even when no counter could be
    // filled.
    SetActive_ButtonContainer(true);
}

void NPanelGuildRewardGui::Update() {
    eng::SceneObject* ended = m_EndGuildWarObj.Get();
    if (!ended) {
        return;
    }
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // A missing guild store counts as not over: the end mark stays hidden and the repeat button is
    // left alone.
    const bool over = guilds && guilds->WarState() != NGuildWarState::War;
    ended->SetActive(over);
    NGameResultButtonContainer* buttons = m_ButtonContainer.Get();
    if (!over || !buttons) {
        return;
    }
    // The war is no longer fought: no new attack starts from this result.
    if (eng::SceneObject* repeat = buttons->m_BtnRepeat.Get(); repeat && repeat->ActiveSelf()) {
        // The ActiveSelf test above limits this to the moment the button is still shown, so the
        // grid is laid out again once rather than on every Update. If other code shows the button
        // again, the next Update hides it.
        repeat->SetActive(false);
        if (eng::GuiGrid* grid = buttons->m_Grid.Get()) {
            grid->Reposition();
        }
    }
}

void NPanelGuildRewardGui::OnClick_RewardNext() {
    const NGameResultButtonContainer* buttons = m_ButtonContainer.Get();
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    // Next does nothing until the button container's own object is active, so a tap before the
    // result is ready cannot leave the stage.
    if (buttons && buttons->Owner().ActiveSelf() && battle) {
        battle->ChangePreStage();
    }
}

void NPanelGuildRewardGui::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NPanelGuildRewardGui_Path, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelGuildRewardGui>();
        // Must run before the container is read below, as the panel was only just added and its
        // references are set while it is built.
        NPanelRewardGui::BuildPanel(root, *panel);
        // The war's way back reads as the guild's, not as the world map's.
        if (NGameResultButtonContainer* row = panel->m_ButtonContainer.Get()) {
            row->ShowModeShortcut(row->m_BtnGuild);
        }
        panel->m_lbGateName = NChallengeTemplateParts::Label(root, "LbGateName", 0.0f, 240.0f);
        auto counter = [&root](const char* name, float y) {
            eng::SceneObject* object = NMessageBoxSlots::AddChild(root, name, 300.0f, y);
            auto* label = object->AddComponent<eng::GuiLabel>();
            auto* number = object->AddComponent<NUINumberCounter>();
            number->m_Label = eng::Ref<eng::GuiLabel>(label);
            return eng::Ref<NUINumberCounter>(number);
        };
        panel->m_AccContribution = counter("AccContribution", 120.0f);
        panel->m_CurContribution = counter("CurContribution", 80.0f);
        panel->m_GetGold = counter("GetGold", 40.0f);
        panel->m_EndGuildWarObj = NChallengeTemplateParts::Mark(root, "EndGuildWarObj");
    });
}
