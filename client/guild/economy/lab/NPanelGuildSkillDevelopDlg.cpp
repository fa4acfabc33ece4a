/*
 * Asks the player to confirm the research of a guild skill's next level and sends the request. The
 * stored record leads to a data row by its skillSeq, and the dialog shows that skill's picture and
 * name with the next level's gold and time. The confirm button works the cost out again, compares
 * it with the guild's gold, and closes the dialog only after the request has been started. Without
 * a record, data manager or row, both drawing and confirming do nothing.
 */
#include "client/guild/economy/lab/NPanelGuildSkillDevelopDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NGuildSkillData.h"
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

// Gives an empty row when the data manager or the record is missing. A found row therefore proves
// that the record is there, and the callers read the record without testing it again.
NRowRef<NGuildSkillData> DevelopSkillRow(const std::optional<NetGuildSkillInfo>& skill) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data && skill ? data->FindGuildSkillData(static_cast<int>(skill->skillSeq))
                         : NRowRef<NGuildSkillData>{};
}

}  // namespace

void NPanelGuildSkillDevelopDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildSkillDevelopDlg>(this);
}

void NPanelGuildSkillDevelopDlg::Start() {
    NGuiBase::Start();
    // Does nothing if no record has been set yet; SetGuildSkillInfo draws again when one arrives.
    UpdateGuildSkillDevelopDlg();
}

void NPanelGuildSkillDevelopDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

NPanelGuildSkillDevelopDlg* NPanelGuildSkillDevelopDlg::Open(const NetGuildSkillInfo& skill) {
    return NGuildLabScreens::OpenWith(&NPanelGuildSkillDevelopDlg::SetGuildSkillInfo, skill);
}

void NPanelGuildSkillDevelopDlg::SetGuildSkillInfo(const NetGuildSkillInfo& skill) {
    m_GuildSkillInfo = skill;
    UpdateGuildSkillDevelopDlg();
}

void NPanelGuildSkillDevelopDlg::UpdateGuildSkillDevelopDlg() {
    NRowRef<NGuildSkillData> row = DevelopSkillRow(m_GuildSkillInfo);
    if (!row) {
        return;
    }
    // Price, time and text are all for the level to be reached: a skill at level 3 shows the
    // figures of level 4.
    const int next = m_GuildSkillInfo->skillLevel + 1;
    if (eng::GuiSprite* pic = m_SpSkillPic.Get()) {
        pic->SetSpriteName(NGuildInven::GetSkillSpriteName(row->m_GuildSkillType));
    }
    // This label holds the price of the next level in guild gold, not the gold the guild owns.
    NMessageBoxSlots::WriteLabel(
        m_TxGuildGold,
        NGuildLabScreens::Money(NGuildInven::GetResearch_SkillGold(static_cast<std::uint16_t>(next))));
    NMessageBoxSlots::WriteLabel(
        m_TxDevelopTime,
        NUtil::GetTimeString(eng::TimeSpan::FromMinutes(NGuildInven::GetResearch_SkillMin(next))));
    // The format gets the level first and the skill's name second, so the localized text has to
    // use its placeholders in that order.
    NMessageBoxSlots::WriteLabel(
        m_TxDevelopHelp,
        eng::TextFormat::Format(NUtil::Localize("Fomat_Guild_Skill_Up"), next,
                                NUtil::Localize("LAB_SKILL_" + eng::EnumToString(row->m_GuildSkillType))));
}

void NPanelGuildSkillDevelopDlg::OnClick_EnhanceSkill() {
    if (!DevelopSkillRow(m_GuildSkillInfo)) {
        return;
    }
    const auto next = static_cast<std::uint16_t>(m_GuildSkillInfo->skillLevel + 1);
    const std::uint64_t cost = NGuildInven::GetResearch_SkillGold(next);
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    const NGuildInstance* own = guilds ? guilds->MyGuildInst() : nullptr;
    // Stops only a known guild that has too little gold, and tells how much is missing: a cost of
    // 5000 against 3200 reports 1800. Since the gold is below the cost here, the difference is
    // always above zero.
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
    // Sends the level to be reached, unlike the assist requests, which send the recorded level.
    // Closing comes last, so each early return above leaves the dialog open.
    session->StartTask(session->Process_GuildSkillResearch(m_GuildSkillInfo->skillSeq, next));
    OnClick_Close();
}

void NPanelGuildSkillDevelopDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildSkillDevelopDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 560, 400);
        dialog->m_SpSkillPic = eng::Ref<eng::GuiSprite>(
            NMessageBoxSlots::AddChild(root, "SpSkillPic", -180.0f, 100.0f)->AddComponent<eng::GuiSprite>());
        dialog->m_TxDevelopHelp =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxDevelopHelp", 60.0f, 120.0f, 360));
        dialog->m_TxGuildGold =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxGuildGold", 60.0f, 40.0f, 300));
        dialog->m_TxDevelopTime =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "TxDevelopTime", 60.0f, -20.0f, 300));
        // Both buttons find their method by its name as text, so renaming OnClick_EnhanceSkill
        // means changing it here too.
        NMessageBoxSlots::AddButton(root, "Btn_Enhance", -100.0f, -130.0f, dialog, "OnClick_EnhanceSkill",
                                    "TxButton");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -130.0f, dialog, "OnClick_Close", "TxButton");
    });
}
