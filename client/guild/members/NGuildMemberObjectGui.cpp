/*
 * Fills one guild member's row from a copied record and answers its buttons. SetMember must run
 * first: until it sets m_HasMember, the refresh, the clock and the click handlers leave the member
 * data alone. UpdateGuildMemberObjectGui then writes the labels, marks and button tints, while
 * Update keeps the last-access text current against the server's clock. Tints are display only, so
 * the handlers that need a right or a remaining count test it again when clicked. RegisterTemplate
 * builds the widgets and ties the buttons to the handlers by operation name.
 */
#include "client/guild/members/NGuildMemberObjectGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/NSceneGuildRootGui.h"
#include "client/guild/economy/NGuildStorageDlg.h"
#include "client/guild/members/NGuildMemberFrameGui.h"
#include "client/guild/members/NPanelGuildMemberOptDlg.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/modes/challenge/NChallengeRowParts.h"
#include "client/net/session/NSession.h"
#include "client/wire/NetFriendInfo.h"
#include "client/social/post/NPostSendMessage.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

namespace {

// The player's own row, by user number: nicknames are not unique over time.
bool IsOwnMemberRow(const NetGuildMemberInfo& member) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Until the user record exists, no row counts as the player's own.
    return user && member.user_seq == user->UserSeq();
}

}  // namespace

// Stores the copy without touching a widget; UpdateGuildMemberObjectGui has to follow for the row
// to show the new member.
void NGuildMemberObjectGui::SetMember(const NetGuildMemberInfo& member) {
    m_MemberInfo = member;
    m_HasMember = true;
}

// Attendance travels as text, so it is parsed on each call. The time of day is dropped from both
// sides: attending at 00:05 still counts at 23:50 of the same date, and no longer counts ten
// minutes after midnight.
bool NGuildMemberObjectGui::IsAttendence(const NetGuildMemberInfo& member, eng::DateTime now) {
    const std::optional<eng::DateTime> day = eng::DateTime::Parse(member.attendence_day);
    // The calendar date, not the day of the month: the same day number a month back is not today.
    return day && day->Date() == now.Date();
}

bool NGuildMemberObjectGui::IsAttendence() const {
    // Compares against the server's time, so a wrong clock on the device does not change who
    // counts as present.
    return m_HasMember && IsAttendence(m_MemberInfo, NSession::ServerNow());
}

// Picks the coarsest wording that fits. The limits test total spans while the text prints the
// parts: 90 minutes passes the first limit and prints 1 hour 30 minutes, 30 hours prints 1 day 6
// hours, and 50 hours prints 2 days alone.
std::string NGuildMemberObjectGui::ConnectTimeText(eng::TimeSpan elapsed) {
    std::string ago;
    // A negative span, from a login time slightly ahead of the server time read here, also lands
    // in this branch and reads as a moment ago.
    if (elapsed.TotalMinutes() < 60.0) {
        ago = NUtil::Localize("Label_Common_MomentAgo");
    } else if (elapsed.TotalHours() < 24.0) {
        ago = eng::TextFormat::Format(NUtil::Localize("Fomat_Time_H_M"), elapsed.Hours(), elapsed.Minutes());
    } else if (elapsed.TotalHours() < 48.0) {
        ago = eng::TextFormat::Format(NUtil::Localize("Fomat_Time_D_H"), elapsed.Days(), elapsed.Hours());
    } else {
        ago = eng::TextFormat::Format(NUtil::Localize("Fomat_Time_D_Ago"), elapsed.Days());
    }
    return eng::TextFormat::Format("{0} {1}", NUtil::Localize("Label_Common_LastAccessTime"), ago);
}

void NGuildMemberObjectGui::ShowPortrait(const eng::Ref<eng::GuiSprite>& icon,
                                         const eng::Ref<eng::GuiSprite>& frame, std::uint32_t cardIndex,
                                         float frameAlpha) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NRowRef<NCardData> hero = data ? data->FindCardData(cardIndex) : nullptr;
    // The table is asked before either widget is touched, so portrait and frame change together
    // and never show two different heroes.
    if (!hero) {
        return;
    }
    NChallengeRowParts::ShowTitleCard(icon, cardIndex);
    // The frame is optional: a row without one still gets its portrait.
    if (eng::GuiSprite* border = frame.Get()) {
        border->SetColor(hero->GetCardAttributeColor(frameAlpha));
    }
}

void NGuildMemberObjectGui::Update() {
    if (m_HasMember && mMemberConnectTime) {
        // Recomputed on each call because the elapsed time grows while the record stays the same.
        // The other labels change only in UpdateGuildMemberObjectGui.
        NGuildScreenParts::SetText(mMemberConnectTime,
                                   ConnectTimeText(NSession::ServerNow() - m_MemberInfo.last_login_time));
    }
}

// Redraws the whole row from the stored record and the player's own guild grade. Nothing is
// carried over from the previous member, so a row can be given another member and refreshed again.
void NGuildMemberObjectGui::UpdateGuildMemberObjectGui() {
    if (!m_HasMember) {
        return;
    }
    const NetGuildMemberInfo& m = m_MemberInfo;
    // Nicknames are other players' text: shown as written, never as markup.
    NGuildScreenParts::SetText(
        mMemberName,
        eng::TextFormat::Format("{0}({1})", eng::GuiLabel::EscapeMarkup(m.user_nickname), m.user_seq));
    // The key is built from the enum's name, so a grade named Master reads "Label_Guild_Master". A
    // new or renamed grade needs a text under the matching key.
    NGuildScreenParts::SetText(mMemberGrade,
                               NUtil::Localize("Label_Guild_" + eng::EnumToString(m.guild_member_grade)));
    if (eng::GuiSprite* grade = m_Grade.Get()) {
        const bool marked =
            m.guild_member_grade == NGuildGrade::Master || m.guild_member_grade == NGuildGrade::SubMaster;
        // The mark is for the two leading grades: yellow for the master, gray for a sub-master.
        // For other grades the object is hidden, so the gray it also receives is not seen.
        grade->Owner().SetActive(marked);
        grade->SetColor(m.guild_member_grade == NGuildGrade::Master ? eng::Color::Yellow()
                                                                    : eng::Color::Gray());
    }
    NGuildScreenParts::SetText(mMemberLevel, eng::TextFormat::Format("Lv.{0}", m.user_level));
    ShowPortrait(mMemberIcon, mMemberIconFrame, m.master_card_index, 1.0f);
    NGuildScreenParts::SetText(mMemberTax, NUtil::GetMoneyString(std::to_string(m.tax)));
    NGuildScreenParts::SetText(mMemberContribute, NUtil::GetMoneyString(std::to_string(m.contributiveness)));
    NGuildScreenParts::SetText(mMemberTroopBattle, NUtil::GetMoneyString(std::to_string(m.battle_point)));
    NGuildScreenParts::Show(mAttendObj, IsAttendence());
    const bool own = IsOwnMemberRow(m);
    // One's own row loses the message button entirely, while the visit button stays in place and
    // is merely greyed.
    NGuildScreenParts::Show(mPostSend, !own);
    NGuildScreenParts::Tint(mInvite, !own);
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // This looks at the player's grade, not the grade of the member in the row, so the option
    // button has the same tint on each row of the list.
    const bool officer = guilds && (guilds->m_GuildGrade == NGuildGrade::Master ||
                                    guilds->m_GuildGrade == NGuildGrade::SubMaster);
    NGuildScreenParts::Tint(mOpition, officer);
    NGuildScreenParts::Show(mContributeObj, true);
    // m_ShowTax starts false, so the tax group stays hidden until the row's owner sets the flag
    // and refreshes.
    NGuildScreenParts::Show(mTaxObj, m_ShowTax);
    // The count comes from the member's record and serves twice: as the first figure of the daily
    // limit text, and as the test that greys the send button at zero.
    const int receivable = NGuildInven::GetRecvItemCnt(&m);
    NGuildScreenParts::SetText(
        m_RemaindSendCount, eng::TextFormat::Format(NUtil::Localize("Guild_Storage_DailyLimit"), receivable,
                                                    NConstantsCS::GuildInven::MAX_RECV_ITEM_COUNT));
    NGuildScreenParts::Tint(m_ItemSend, receivable > 0);
}

void NGuildMemberObjectGui::OnClick_ItemSend() {
    if (!m_HasMember) {
        return;
    }
    // Tested again here because greying the button does not stop its click from arriving.
    if (NGuildInven::GetRecvItemCnt(&m_MemberInfo) < 1) {
        NOkMessageBox::OpenNotice("ERROR_GUILD_INVEN_RECV_ITEM_CNT");
        return;
    }
    // The list is closed before the storage opens. Without a list on screen this step is skipped,
    // so the row does not depend on one.
    if (NGuildMemberFrameGui* list = NGuildMemberFrameGui::sm_Instance.Get()) {
        list->OnClick_Close();
    }
    NGuildStorageDlg::OpenStorage(NGuildStorageDlg::NGuildStorageMode::Out, m_MemberInfo.user_seq);
}

void NGuildMemberObjectGui::OnClick_Visit() {
    if (!m_HasMember) {
        return;
    }
    if (IsOwnMemberRow(m_MemberInfo)) {
        // One's own row is greyed but not stopped here: the visit call below still goes to the
        // manager with the player's own number.
        NGuildScreenParts::Tint(mInvite, false);
    }
    if (NGuildManager* manager = NGuildManager::sm_Instance.Get()) {
        manager->ChangeToVisit(m_MemberInfo.user_seq, m_MemberInfo.user_nickname);
    }
}

void NGuildMemberObjectGui::OnClick_VisitMemberTab() {
    if (!m_HasMember) {
        return;
    }
    // OnClick_Visit reports no result, so the member tab is reserved and the last screen recorded
    // whether or not the visit went ahead.
    OnClick_Visit();
    NSceneGuildRootGui::SetToggleReservation(NSceneGuildRootGui::GuildMenu::GM_MEMBER);
    if (NGuildInven* guilds = NGuildInven::sm_Instance.Get()) {
        guilds->SetGuildLastScreen(NGuildLastScreen::Guild_Member);
    }
}

void NGuildMemberObjectGui::OnClick_Option() {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // The grade is read at the moment of the click, so a player who lost the rank since the row
    // was drawn is refused with a notice.
    if (!guilds ||
        (guilds->m_GuildGrade != NGuildGrade::Master && guilds->m_GuildGrade != NGuildGrade::SubMaster)) {
        NOkMessageBox::OpenNotice("Message_Guild_NeedPowerErr");
        return;
    }
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    // One option dialog at a time: while one exists, further clicks are ignored without a notice.
    if (NPanelGuildMemberOptDlg::sm_Instance || !manager || !m_HasMember) {
        return;
    }
    eng::SceneObject* object =
        manager->PushDialog(NPanelGuildMemberOptDlg::kPath, GameLoad::CachingType::Mortality_LoadStep);
    // If the dialog could not be pushed, or lacks the component, there is nothing to hand the
    // member to and the click ends quietly.
    if (auto* dialog = object ? object->GetComponent<NPanelGuildMemberOptDlg>() : nullptr) {
        dialog->SetMemberInfo(m_MemberInfo);
    }
}

void NGuildMemberObjectGui::OnClick_SendMessge() {
    // Goes through the base manager instance rather than the guild's, unlike the option dialog.
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!m_HasMember || !manager) {
        return;
    }
    eng::SceneObject* object =
        manager->PushDialog(NPostSendMessage::kPath, GameLoad::CachingType::Mortality_LoadStep);
    if (auto* composer = object ? object->GetComponent<NPostSendMessage>() : nullptr) {
        NetFriendInfo receiver;
        // The composer takes a friend record, whose user number is text. Just the number, the
        // nickname and the title hero are filled in; the remaining fields keep their defaults.
        receiver.user_seq = std::to_string(m_MemberInfo.user_seq);
        receiver.nick_name = m_MemberInfo.user_nickname;
        receiver.master_card_index = m_MemberInfo.master_card_index;
        composer->UpdateSetPost(receiver);
    }
}

void NGuildMemberObjectGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NGuildMemberObjectGui>();
        auto label = [&root](const char* name, float x, float y, int width) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, x, y, width));
        };
        row->mMemberName = label("MemberName", -200.0f, 20.0f, 240);
        row->mMemberGrade = label("MemberGrade", -200.0f, -10.0f, 160);
        row->mMemberLevel = label("MemberLevel", -40.0f, 20.0f, 100);
        row->mMemberTroopBattle = label("MemberTroopBattle", 60.0f, 20.0f, 120);
        row->mMemberConnectTime = label("MemberConnectTime", -40.0f, -10.0f, 240);
        row->m_RemaindSendCount = label("RemaindSendCount", 200.0f, -10.0f, 140);
        eng::SceneObject* contribute = NMessageBoxSlots::AddChild(root, "ContributeObj", 180.0f, 20.0f);
        row->mContributeObj = eng::Ref<eng::SceneObject>(contribute);
        // The figure is a child of its group object, so hiding the group hides the label with it.
        // The tax group below is built the same way.
        row->mMemberContribute = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(*contribute, "MemberContribute", 0.0f, 0.0f, 100));
        eng::SceneObject* tax = NMessageBoxSlots::AddChild(root, "TaxObj", 260.0f, 20.0f);
        row->mTaxObj = eng::Ref<eng::SceneObject>(tax);
        row->mMemberTax =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*tax, "MemberTax", 0.0f, 0.0f, 100));
        row->mAttendObj =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "AttendObj", -280.0f, 0.0f));
        eng::SceneObject* icon = NMessageBoxSlots::AddChild(root, "MemberIcon", -360.0f, 0.0f);
        auto* iconFrame = icon->AddComponent<eng::GuiSprite>();
        iconFrame->SetDimensions(84, 84);
        row->mMemberIconFrame = eng::Ref<eng::GuiSprite>(iconFrame);
        auto* portrait =
            NMessageBoxSlots::AddChild(*icon, "Hero", 0.0f, 0.0f)->AddComponent<eng::GuiSprite>();
        portrait->SetDimensions(76, 76);
        row->mMemberIcon = eng::Ref<eng::GuiSprite>(portrait);
        auto* grade =
            NMessageBoxSlots::AddChild(root, "GradeMark", -300.0f, 20.0f)->AddComponent<eng::GuiSprite>();
        grade->SetSpriteName("GuildGradeMark");
        row->m_Grade = eng::Ref<eng::GuiSprite>(grade);
        // Tint works on a sprite, so the helper returns the button's sprite and adds one when the
        // button has none.
        auto button = [&](const char* name, float x, const char* operation, const char* text) {
            eng::GuiButton* b = NMessageBoxSlots::AddButton(root, name, x, -40.0f, row, operation, text);
            auto* sprite = b->Owner().GetComponent<eng::GuiSprite>();
            return eng::Ref<eng::GuiSprite>(sprite ? sprite : b->Owner().AddComponent<eng::GuiSprite>());
        };
        row->mInvite = button("Btn_Visit", -120.0f, "OnClick_Visit", "Label_Friend_Visit");
        row->mOpition = button("Btn_Option", 0.0f, "OnClick_Option", "Label_Guild_MemberOption");
        row->m_ItemSend = button("Btn_ItemSend", 120.0f, "OnClick_ItemSend", "Label_Guild_ItemSend");
        // Kept as an object instead of a sprite because the refresh hides this button rather than
        // tinting it. The operation name must match the handler's spelling exactly.
        row->mPostSend = eng::Ref<eng::SceneObject>(
            &NMessageBoxSlots::AddButton(root, "Btn_SendMessage", 240.0f, -40.0f, row, "OnClick_SendMessge",
                                         "Label_Guild_SendMessage")
                 ->Owner());
    });
}
