/*
 * Runs the laboratory screen: a header with the guild's level and gold, and two frames of which
 * one shows at a time. Start writes the header and asks for the laboratories; a tab goes through
 * SetGuildLaboratoryMode, which switches the frames and asks for that tab's data. In both places a
 * request that goes out leaves the drawing for its answer, and one that returns false makes the
 * view redraw at once. RegisterTemplate fixes the frame order that the mode numbers index.
 */
#include "client/guild/economy/lab/NPanelGuildLaboratoryDlg.h"

#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/economy/lab/NGuildLabScreens.h"
#include "client/guild/economy/lab/NGuildSkillGui.h"
#include "client/guild/economy/lab/NGuildTechGui.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/platform/NWebPage.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

namespace {

// Both tab toggles are created with this one number, which puts them in the same toggle group.
constexpr int kLaboratoryTabGroup = 41104;

}  // namespace

void NPanelGuildLaboratoryDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildLaboratoryDlg>(this);
}

void NPanelGuildLaboratoryDlg::Start() {
    NGuiBase::Start();
    // The header tells the guild's level and gold from the first frame, 0 gold as "0": the template has no
    // text of its own to keep.
    UpdateGuildLaboratoryDlg();
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // When the laboratories are asked for, their answer builds the list.
    if (guilds && !guilds->Request_GuildLabInfo(false, NGuildLaboratory::Max)) {
        if (NGuildTechGui* tech = m_GuildTechGui.Get()) {
            tech->UpdateGuildTechGui();
        }
    }
}

void NPanelGuildLaboratoryDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Only the dialog still registered clears the reference; one that a later Awake replaced
    // leaves it alone.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Bound to the tab's onChange, which is why SwitchedOn() is tested first: without it, a tab being
// switched off would bring up its own frame again.
void NPanelGuildLaboratoryDlg::OnToggle_GuildTech() {
    if (NGuildScreenParts::SwitchedOn()) {
        SetGuildLaboratoryMode(NGuildLaboratoryMode::Tech);
    }
}

void NPanelGuildLaboratoryDlg::OnToggle_GuildSkill() {
    if (NGuildScreenParts::SwitchedOn()) {
        SetGuildLaboratoryMode(NGuildLaboratoryMode::Skill);
    }
}

void NPanelGuildLaboratoryDlg::SetGuildLaboratoryMode(NGuildLaboratoryMode mode) {
    // The mode number is the index in m_FrameList: for Skill, which is 1, frame 1 is switched on
    // and frame 0 off. This stands before the model lookup, so the frames change even when there
    // is no NGuildInven.
    for (std::size_t i = 0; i < m_FrameList.size(); ++i) {
        if (eng::SceneObject* frame = m_FrameList[i].Get()) {
            frame->SetActive(i == static_cast<std::size_t>(mode));
        }
    }
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds) {
        return;
    }
    if (mode == NGuildLaboratoryMode::Skill) {
        NGuildSkillGui* skill = m_GuildSkillGui.Get();
        // The order of the test matters: with no skill view, the && stops before the request is
        // made. A false result means there is no answer to wait for, so the view is redrawn here.
        if (skill && !guilds->Request_GuildSkillInfo(false, 0)) {
            skill->UpdateGuildSkillGui();
        }
    } else if (NGuildTechGui* tech = m_GuildTechGui.Get()) {
        if (!guilds->Request_GuildLabInfo(false, NGuildLaboratory::Max)) {
            tech->UpdateGuildTechGui();
        }
    }
}

void NPanelGuildLaboratoryDlg::UpdateGuildLaboratoryDlg() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    // Without a guild of the player's own, both labels keep the text they have.
    if (!own) {
        return;
    }
    NMessageBoxSlots::WriteLabel(m_TxGuildLevel, eng::TextFormat::Format("Lv.{0}", own->Level()));
    NMessageBoxSlots::WriteLabel(m_TxGuildGold, NGuildLabScreens::Money(own->BaseInfo().guild_gold));
}

void NPanelGuildLaboratoryDlg::OnClick_OpenHelp() {
    NWebPage::OpenHelpPage(kHelpPage);
}

void NPanelGuildLaboratoryDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildLaboratoryDlg>();
        dialog->m_TxGuildLevel =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxGuildLevel", -400.0f, 260.0f, 160));
        dialog->m_TxGuildGold =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxGuildGold", -200.0f, 260.0f, 240));
        // Filled in by the next call through a reference parameter; its Owner() becomes frame 0
        // below, so that call has to come before the frame list is built.
        NGuildTechGui* tech = nullptr;
        NGuildTechGui::RegisterTemplate(root, tech);
        dialog->m_GuildTechGui = eng::Ref<NGuildTechGui>(tech);
        eng::SceneObject* skillFrame = NMessageBoxSlots::AddChild(root, "SkillFrame", 0.0f, 0.0f);
        dialog->m_GuildSkillGui = eng::Ref<NGuildSkillGui>(NGuildSkillGui::Build(*skillFrame));
        // The laboratory research shows first.
        skillFrame->SetActive(false);
        // Same order as NGuildLaboratoryMode: Tech, then Skill. Swapping the two would make each
        // tab show the other's frame.
        dialog->m_FrameList = {eng::Ref<eng::SceneObject>(&tech->Owner()),
                               eng::Ref<eng::SceneObject>(skillFrame)};
        const struct {
            const char* name;
            const char* handler;
            float x;
            const char* caption;
        } tabs[] = {{"Tab_Tech", "OnToggle_GuildTech", 200.0f, "Label_Guild_Lab_Tech"},
                    {"Tab_Skill", "OnToggle_GuildSkill", 330.0f, "Label_Guild_Skill"}};
        for (const auto& tab : tabs) {
            eng::GuiToggle* toggle =
                NMessageBoxSlots::AddToggle(root, tab.name, tab.x, 260.0f, kLaboratoryTabGroup, tab.caption);
            // The handler is bound by its name as text, so a renamed method needs the same change
            // in the table above.
            toggle->onChange.emplace_back(dialog, tab.handler);
        }
        NMessageBoxSlots::AddButton(root, "Btn_Help", 500.0f, 260.0f, dialog, "OnClick_OpenHelp", "TxButton");
    });
}
