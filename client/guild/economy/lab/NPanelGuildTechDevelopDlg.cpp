/*
 * Confirms raising a guild laboratory by one level: it shows the price, the time and the level to
 * reach, then sends the research request. Open hands over a lab record, SetGuildLabInfo keeps a
 * copy and redraws, and the develop click reads that same copy, so the request matches what was
 * shown. A guild short of gold gets a notice instead, and the dialog stays open.
 */
#include "client/guild/economy/lab/NPanelGuildTechDevelopDlg.h"

#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/economy/lab/NGuildLabScreens.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

namespace {

// The record holds the current level, while price, time and request take the level to reach: a lab
// at level 3 asks for 4. The sum is an int, hence the cast back to 16 bits.
std::uint16_t NextLabLevel(const NetGuildLabInfo& lab) {
    return static_cast<std::uint16_t>(lab.labLevel + 1);
}

}  // namespace

void NPanelGuildTechDevelopDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildTechDevelopDlg>(this);
}

void NPanelGuildTechDevelopDlg::Start() {
    NGuiBase::Start();
    // Draws nothing until a record has arrived. SetGuildLabInfo draws as well, so the two may come
    // in either order.
    UpdateGuildTechDevelopDlg();
}

void NPanelGuildTechDevelopDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // Awake lets a newer dialog take over the instance, so an older one going away must not clear
    // it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

NPanelGuildTechDevelopDlg* NPanelGuildTechDevelopDlg::Open(const NetGuildLabInfo& lab) {
    return NGuildLabScreens::OpenWith(&NPanelGuildTechDevelopDlg::SetGuildLabInfo, lab);
}

void NPanelGuildTechDevelopDlg::SetGuildLabInfo(const NetGuildLabInfo& lab) {
    m_GuildLabInfo = lab;
    UpdateGuildTechDevelopDlg();
}

void NPanelGuildTechDevelopDlg::UpdateGuildTechDevelopDlg() {
    if (!m_GuildLabInfo) {
        return;
    }
    const NetGuildLabInfo& lab = *m_GuildLabInfo;
    if (eng::GuiSprite* pic = m_SpTechPic.Get()) {
        pic->SetSpriteName(eng::EnumToString(lab.labType));
    }
    NMessageBoxSlots::WriteLabel(m_TxGuildGold, NGuildLabScreens::Money(NGuildInven::GuildLabResearchGold(
                                                    lab.labType, NextLabLevel(lab))));
    NMessageBoxSlots::WriteLabel(m_TxDevelopTime,
                                 NUtil::GetTimeString(eng::TimeSpan::FromMinutes(
                                     NGuildInven::GuildLabResearchTime(lab.labType, NextLabLevel(lab)))));
    NMessageBoxSlots::WriteLabel(
        m_TxDevelopHelp, eng::TextFormat::Format(NUtil::Localize("Fomat_Guild_Develop_Up"), lab.labLevel + 1,
                                                 NGuildLabScreens::LabName(lab.labType)));
}

void NPanelGuildTechDevelopDlg::OnClick_GuildTeckDevelop() {
    if (!m_GuildLabInfo) {
        return;
    }
    const NetGuildLabInfo& lab = *m_GuildLabInfo;
    const std::uint64_t cost = NGuildInven::GuildLabResearchGold(lab.labType, NextLabLevel(lab));
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    // Gold equal to the cost passes. The test also keeps the unsigned subtraction below from
    // wrapping: a cost of 500 with 300 in the guild reports 200 missing. With no own guild known,
    // the check is skipped and the request can still go out.
    if (own && own->BaseInfo().guild_gold < cost) {
        NGuildLabScreens::Notify(eng::TextFormat::Format(
            NUtil::Localize("Guild_ShotGold"), NGuildLabScreens::Money(cost - own->BaseInfo().guild_gold)));
        return;
    }
    // Without a session nothing goes out: the dialog stays for another try.
    NSession* session = NGuildLabScreens::SessionOrConnectionBox();
    if (!session) {
        return;
    }
    // The task is started on the session, not on this dialog, which closes on the next line.
    session->StartTask(session->Process_GuildLabResearch(lab.labType, NextLabLevel(lab)));
    OnClick_Close();
}

void NPanelGuildTechDevelopDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildTechDevelopDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 560, 400);
        dialog->m_SpTechPic = eng::Ref<eng::GuiSprite>(
            NMessageBoxSlots::AddChild(root, "SpTechPic", -180.0f, 100.0f)->AddComponent<eng::GuiSprite>());
        dialog->m_TxDevelopHelp =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxDevelopHelp", 60.0f, 120.0f, 360));
        dialog->m_TxGuildGold =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxGuildGold", 60.0f, 40.0f, 300));
        dialog->m_TxDevelopTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxDevelopTime", 60.0f, -20.0f, 300));
        // The handler is bound by name, so this string has to match the method and its
        // ENG_OPERATIONS entry letter for letter.
        NMessageBoxSlots::AddButton(root, "Btn_Develop", -100.0f, -130.0f, dialog, "OnClick_GuildTeckDevelop",
                                    "TxButton", "Label_Dev");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -130.0f, dialog, "OnClick_Close", "TxButton");
    });
}
