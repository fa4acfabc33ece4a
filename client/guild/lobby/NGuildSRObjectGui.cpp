/*
 * Draws a guild's row and runs the player's attempt to join that guild, with rank and tier helpers
 * that the sent-request rows use too. The row works from its optional record: drawing compares it
 * with the player's own guild and requests in NGuildInven to choose the marks to show. A join
 * click opens a yes/no box; its answer checks the guild's conditions and then starts a session
 * task, either joining at once or sending a request. The detail dialog opens from a guild the
 * store knows, and otherwise the server is asked for it.
 */
#include "client/guild/lobby/NGuildSRObjectGui.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/guild/NGuildGuiPaths.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/lobby/NGuildMark.h"
#include "client/guild/lobby/NPanelGuildCreateDlg.h"
#include "client/guild/lobby/NPanelGuildDetailDlg.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NPvpInfo.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

std::string NGuildSRObjectGui::RankMoveText(std::uint64_t rank, std::uint64_t lastWeekRank) {
    if (rank == 0) {
        return {};
    }
    if (lastWeekRank == 0) {
        return "[ffff40]NEW";
    }
    // A smaller rank is better, so last week minus now is positive for a climb. From 8 to 3 gives
    // 5 and "[ff4040]+5". From 3 to 8 the unsigned subtraction wraps to 4294967291, which the
    // signed cast reads as -5, giving "[4040ff]-5".
    const auto move = static_cast<std::int32_t>(static_cast<std::uint32_t>(lastWeekRank) -
                                                static_cast<std::uint32_t>(rank));
    if (move > 0) {
        return "[ff4040]+" + std::to_string(move);
    }
    if (move < 0) {
        // Widened to 64 bits before the sign is flipped, because the lowest 32-bit value has no
        // positive counterpart in 32 bits. The minus sign is already in the text, so the number
        // itself must be positive.
        return "[4040ff]-" + std::to_string(-static_cast<std::int64_t>(move));
    }
    return "-";
}

// Either target may be null and is then skipped, so a row lacking the emblem or the number can
// still call this.
void NGuildSRObjectGui::DrawTier(std::uint32_t leaguePoints, eng::GuiSprite* emblem, eng::GuiLabel* number) {
    const Tier tier = NDataManager::FindGuildWarTierByLP(leaguePoints);
    const TierGroup group = NDataManager::FindGuildWarTierGroupByLP(leaguePoints);
    const std::int32_t tierNum = NPvpInfo::ConvertTierNum(tier);
    if (number) {
        number->SetText(std::to_string(tierNum));
        // Tier number 0 hides the label's whole object, so no "0" appears over the emblem.
        number->Owner().SetActive(tierNum != 0);
    }
    if (emblem) {
        std::string groupSprite;
        std::string tierSprite;
        // Fills both names, but the emblem takes the group's sprite; the tier within the group is
        // told by the number label.
        NPvpInfo::GetTierNames(group, tier, groupSprite, tierSprite);
        emblem->SetSpriteName(groupSprite);
    }
}

void NGuildSRObjectGui::Start() {
    // Blanked up front because the draw below returns at once without a record, and the label
    // would then keep whatever text it was built with.
    NGuildScreenParts::SetText(mGuildLastRank, "");
    UpdateGuildSRObjGui();
}

void NGuildSRObjectGui::UpdateGuildSRObjGui() {
    if (!m_GuildInfo) {
        return;
    }
    const NetGuildInfo& info = *m_GuildInfo;
    NGuildScreenParts::SetText(mGuildName, eng::GuiLabel::EscapeMarkup(info.guild_name));
    NGuildScreenParts::SetText(mGuildMaster, eng::GuiLabel::EscapeMarkup(info.guild_master_nickname));
    NGuildScreenParts::SetText(mGuildPoint, std::to_string(info.rank_point));
    NGuildScreenParts::SetText(mGuildRank, info.rank == 0 ? "-" : std::to_string(info.rank));
    NGuildScreenParts::SetText(mGuildIntro, eng::GuiLabel::EscapeMarkup(info.guild_intro));
    NGuildScreenParts::SetText(mGuildLastRank, RankMoveText(info.rank, info.lastWeekRank));
    // Current members over the limit that the guild's castle level gives: 23 members with a limit
    // of 30 read "23/30".
    NGuildScreenParts::SetText(
        mGuildMember,
        eng::TextFormat::Format("{0}/{1}", info.guild_membercnt,
                                NGuildInven::GetLabAbility_Castle_MaxGuildMember(info.guild_castle_level)));
    if (NGuildMark* mark = mGuildMark.Get()) {
        mark->InitGuildMark(std::vector<int>{info.guild_mark_layer1, info.guild_mark_layer2});
    }
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    // True only when the store exists, the player has no guild and no request to this guild is
    // pending. Then exactly one of the two marks below shows: Public for a guild with automatic
    // joining, Protected for one that decides on requests. In every other case both are hidden.
    const bool guildless = guild && !guild->ExistGuild() && !guild->IsExist_JoinReq(info.guild_seq);
    NGuildScreenParts::Show(m_GuildPublic, guildless && info.guild_autoreg != 0);
    NGuildScreenParts::Show(m_GuildProtected, guildless && info.guild_autoreg == 0);
    // Marks the player's own guild in the list. ExistGuild is tested as well, so the sequence
    // number is compared only while the player belongs to a guild.
    NGuildScreenParts::Show(m_Emphasize, guild && guild->ExistGuild() && guild->m_GuildSeq == info.guild_seq);
    DrawTier(info.guild_war_lp, m_GuildTierEmblem.Get(), m_GuildTireNum.Get());
}

// Draws immediately without waiting for a frame; the co_return is what makes this a coroutine that
// can be started as a task.
eng::Task NGuildSRObjectGui::UpdateGuildSRObjGuiCo() {
    UpdateGuildSRObjGui();
    co_return;
}

void NGuildSRObjectGui::OnClick_JoinBtn() {
    if (!m_GuildInfo) {
        return;
    }
    // The same flag chooses both the question and the answer operation, so they must stay paired:
    // automatic joining asks about joining and runs OnNotify_Join, otherwise the box asks about a
    // request and runs OnNotify_Request. The conditions are checked after the answer, not here.
    const bool open = m_GuildInfo->guild_autoreg != 0;
    NYNMessageBox::OpenMessageBox(
        NUtil::Localize("Label_Common_Notify"),
        NUtil::Localize(open ? "Message_Guild_Are_You_Join" : "Message_Guild_Are_You_Join_Req"), this,
        open ? "OnNotify_Join" : "OnNotify_Request", nullptr, "");
}

void NGuildSRObjectGui::OnNotify_Join() {
    // The conditions come before the war state, so a player who fails both sees the box for the
    // condition and no second notice.
    if (!m_GuildInfo || !CheckGuildJoinCondition()) {
        return;
    }
    // A guild matched, at war or resting from one takes nobody in, as its listing's war state says.
    if (NGuildInven::MembershipHeldByWar(m_GuildInfo->guild_war_state)) {
        NOkMessageBox::OpenNotice("ERROR_GUILD_JOIN_PUBLIC_GUILD_WAR_STATE");
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_GuildJoinPublic(m_GuildInfo->guild_seq,
                                                            NPanelGuildCreateDlg::BaseTroopBattlePoint()));
    }
}

// Unlike OnNotify_Join this does not look at the guild's war state. A request takes nobody in yet;
// the war state is tested when the guild accepts it, in
// NGuildRequestRecieveObjGui::OnClick_Accept.
void NGuildSRObjectGui::OnNotify_Request() {
    if (!m_GuildInfo || !CheckGuildJoinCondition()) {
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->StartTask(
            session->Process_GuildJoinReq(*m_GuildInfo, NPanelGuildCreateDlg::BaseTroopBattlePoint()));
    }
}

bool NGuildSRObjectGui::CheckGuildJoinCondition() {
    if (!m_GuildInfo) {
        return false;
    }
    const std::uint32_t needPower = m_GuildInfo->condition_user_battle_point;
    // A requirement of 0 means none. Meeting it exactly is enough: with 5000 needed, a best troop
    // of 5000 passes and one of 4999 gets the box. Returning on this failure keeps the level box
    // from opening on top of it.
    if (needPower != 0 && NCardTroopInven::GetBestTroopBattlePower() < needPower) {
        NOkMessageBox::OpenMessageBox(
            NUtil::Localize("Label_Common_Notify"),
            eng::TextFormat::Format(NUtil::Localize("Fomat_Guild_Join_Condition_001"),
                                    NUtil::GetMoneyString(std::to_string(needPower))),
            nullptr, "");
        return false;
    }
    const std::uint32_t needLevel = m_GuildInfo->condition_user_level;
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Again 0 means no requirement and equality passes: with level 10 needed, level 9 is turned
    // away. The cast keeps the comparison signed, as the player's level is compared as an int.
    if (needLevel != 0 && user && user->UserLevel() < static_cast<int>(needLevel)) {
        NOkMessageBox::OpenMessageBox(
            NUtil::Localize("Label_Common_Notify"),
            eng::TextFormat::Format(NUtil::Localize("Fomat_Guild_Join_Condition_002"), needLevel), nullptr,
            "");
        return false;
    }
    return true;
}

void NGuildSRObjectGui::OpenDetail(std::uint64_t guildSeq) {
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    // Holding the shared pointer keeps the guild's instance alive until the dialog has been filled
    // from it.
    const std::shared_ptr<NGuildInstance> known = guild ? guild->Find_GuildInst(guildSeq) : nullptr;
    if (!known) {
        if (NSession* session = NSession::Existing()) {
            // Nothing is opened on this path; the call ends once the task has been started.
            session->StartTask(session->Process_GuildInfo(guildSeq, true));
        }
        return;
    }
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    // Only one detail dialog exists at a time, so a click while one is open changes nothing, even
    // for another guild.
    if (!manager || NPanelGuildDetailDlg::sm_Instance) {
        return;
    }
    eng::SceneObject* object =
        manager->PushDialog(NGuildGuiPaths::kDetailDlg, GameLoad::CachingType::Mortality_LoadStep);
    if (NPanelGuildDetailDlg* detail = object ? object->GetComponent<NPanelGuildDetailDlg>() : nullptr) {
        // The base info has to be set before UpdateGui, so that the new dialog draws this guild.
        detail->SetBaseInfo(known->BaseInfo());
        detail->UpdateGui();
    }
}

void NGuildSRObjectGui::OnClick_Infomation() {
    if (m_GuildInfo) {
        OpenDetail(m_GuildInfo->guild_seq);
    }
}

void NGuildSRObjectGui::OnClick_Invade() {
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    if (!m_GuildInfo || !guild) {
        return;
    }
    if (!guild->IsMaster()) {
        NOkMessageBox::OpenNotice("마스터직급만침략가능메시지");
        return;
    }
    if (guild->MyGuildInst() && guild->m_GuildSeq == m_GuildInfo->guild_seq) {
        NOkMessageBox::OpenNotice("자신길드침략불가메세지");
    }
}

void NGuildSRObjectGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NGuildSRObjectGui>();
        auto* frame = root.AddComponent<eng::GuiSprite>();
        frame->SetDimensions(900, 90);
        row->mGuildMark = eng::Ref<NGuildMark>(NGuildMark::AddTo(root, "GuildMark", -400.0f, 0.0f));
        // Captures the root by reference, which holds because the helper is used only while this
        // builder runs.
        const auto label = [&](const char* name, float x, float y, int width) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, x, y, width));
        };
        row->mGuildName = label("TxName", -250.0f, 20.0f, 200);
        row->mGuildMaster = label("TxMaster", -250.0f, -20.0f, 200);
        row->mGuildRank = label("TxRank", -60.0f, 20.0f, 80);
        row->mGuildLastRank = label("TxLastRank", -60.0f, -20.0f, 80);
        row->mGuildPoint = label("TxPoint", 40.0f, 20.0f, 100);
        row->mGuildMember = label("TxMember", 40.0f, -20.0f, 100);
        row->mGuildIntro = label("TxIntro", 200.0f, 0.0f, 200);
        // Public and Protected share one position, which works because UpdateGuildSRObjGui never
        // shows both.
        row->m_GuildPublic =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "Public", 330.0f, 30.0f));
        row->m_GuildProtected =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "Protected", 330.0f, 30.0f));
        row->m_Emphasize =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "Emphasize", 0.0f, 0.0f));
        eng::SceneObject* tier = NMessageBoxSlots::AddChild(root, "Tier", -330.0f, 0.0f);
        row->m_GuildTierEmblem = eng::Ref<eng::GuiSprite>(tier->AddComponent<eng::GuiSprite>());
        row->m_GuildTireNum =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*tier, "TxTierNum", 0.0f, 0.0f, 40));
        NMessageBoxSlots::AddButton(root, "Btn_Join", 380.0f, -20.0f, row, "OnClick_JoinBtn",
                                    "Label_Guild_Join");
        NMessageBoxSlots::AddButton(root, "Btn_Info", 220.0f, -30.0f, row, "OnClick_Infomation",
                                    "Label_Guild_Info");
    });
}
