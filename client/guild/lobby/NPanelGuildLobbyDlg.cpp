/*
 * Runs the guild lobby tab: it shows the refresh countdown and the new marks, hides controls the
 * member has no authority for, and opens the other guild dialogs through NGuildManager. Guild
 * state comes from NGuildInven::sm_Instance, which may be empty, so its readers test for null. The
 * refresh button sends the guild requests and starts a cool-down kept in the static
 * m_LastRefreshTime; Update then redraws the countdown until it runs out. RegisterTemplate builds
 * the screen and binds each button to its handler by name, using the names listed in
 * ENG_OPERATIONS.
 */
#include "client/guild/lobby/NPanelGuildLobbyDlg.h"

#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/NGuildGuiPaths.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/economy/NGuildTrainingGui.h"
#include "client/guild/lobby/NGuildInfoGui.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/NumberText.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

namespace {

// Pushes the guild dialog unless one of its kind is open (or the manager is missing).
void PushGuildDialog(const char* path, bool alreadyOpen = false) {
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    if (manager && !alreadyOpen) {
        manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep);
    }
}

// Finds a dialog in the manager's list by the name of its scene object, so the string passed must
// equal that name exactly. Empty entries are skipped, and without a manager the answer is false.
bool IsOpen(const char* name) {
    const NGuildManager* manager = NGuildManager::sm_Instance.Get();
    if (!manager) {
        return false;
    }
    return std::ranges::any_of(manager->m_DialogList, [name](const eng::Ref<NGuiBase>& dialog) {
        return dialog && dialog->Owner().Name() == name;
    });
}

}  // namespace

void NPanelGuildLobbyDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildLobbyDlg>(this);
}

void NPanelGuildLobbyDlg::Start() {
    NGuiBase::Start();
    UpdateGuildLobbyDlg();
}

// UpdateTimer clears m_TimerUpdate once the cool-down is over, so an idle lobby does no timer work
// each frame.
void NPanelGuildLobbyDlg::Update() {
    if (m_TimerUpdate) {
        UpdateTimer();
    }
}

void NPanelGuildLobbyDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer lobby may have taken the static over in its Awake; the end of the older one must not
    // wipe that.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildLobbyDlg::UpdateGuildLobbyDlg() {
    UpdateTimer();
    NGuildInven* guild = NGuildInven::sm_Instance.Get();
    NGuildScreenParts::Show(m_TaxSet, guild && guild->HaveAuthority(NGuildAuthority::Gold));
    if (eng::GuiSprite* notice = m_SpNoticeEdit.Get()) {
        notice->Owner().SetActive(guild && guild->HaveAuthority(NGuildAuthority::Notice));
    }
    UpdateGuildNewMark();
}

void NPanelGuildLobbyDlg::UpdateTimer() {
    const double left = kRefreshSeconds - (NSession::ServerNow() - m_LastRefreshTime).TotalSeconds();
    // Exactly 0 still counts as waiting, in step with OnClick_GuildReflash, which refuses a tap at
    // exactly kRefreshSeconds.
    if (left < 0.0) {
        m_TimerUpdate = false;
        if (eng::GuiLabel* label = m_TxGuildRefresh.Get()) {
            label->SetText("");
        }
        if (eng::GuiSprite* fill = m_spGuildRefresh.Get()) {
            fill->SetFillAmount(0.0f);
        }
        return;
    }
    // The flag may be off from an earlier cool-down; without setting it again, Update would not
    // move the countdown after a new refresh.
    m_TimerUpdate = true;
    if (eng::GuiLabel* label = m_TxGuildRefresh.Get()) {
        label->SetText(
            eng::TextFormat::Format("{0}", static_cast<int>(eng::NumberText::RoundHalfEven(left, 0))));
    }
    if (eng::GuiSprite* fill = m_spGuildRefresh.Get()) {
        // If the server time reads earlier than the last refresh, left exceeds kRefreshSeconds,
        // and the clamp holds the fill at 1.
        fill->SetFillAmount(std::clamp(static_cast<float>(left / kRefreshSeconds), 0.0f, 1.0f));
    }
}

void NPanelGuildLobbyDlg::UpdateGuildNewMark() {
    const NGuildInven* guild = NGuildInven::sm_Instance.Get();
    NGuildScreenParts::Show(m_NewRewardMarkObj, guild && guild->IsReward());
    NGuildScreenParts::Show(m_NewJoinMarkObj, guild && guild->m_IsGuildReqMember);
    NGuildScreenParts::Show(m_NewTrainingMarkObj, guild && guild->m_NewTraining);
    // m_NewSkill is a count: 3 shows the mark with the text 3, and 0 hides it.
    NGuildScreenParts::Show(m_NewSkillMarkObj, guild && guild->m_NewSkill > 0);
    if (eng::GuiLabel* count = m_NewSkillCount.Get()) {
        count->SetText(std::to_string(guild ? guild->m_NewSkill : 0));
    }
}

void NPanelGuildLobbyDlg::OnClick_GuildReflash() {
    const eng::DateTime now = NSession::ServerNow();
    if ((now - m_LastRefreshTime).TotalSeconds() <= kRefreshSeconds) {
        return;
    }
    // The time must be stored before UpdateTimer runs: with the old time the timer would find the
    // cool-down over and stay off. From here on a quick second tap is turned away by the check
    // above.
    m_LastRefreshTime = now;
    UpdateTimer();
    NGuildInven* guild = NGuildInven::sm_Instance.Get();
    if (!guild) {
        return;
    }
    guild->Request_GuildInfo(guild->m_GuildSeq, true);
    guild->Request_Guild_AttendenceAndRewardInfo(true);
    guild->Request_GuildMyInfoUpdate(true);
    guild->Request_GuildHistory(true);
    if (NGuildInstance* own = guild->MyGuildInst()) {
        // The member list gets a dirty flag here rather than a request of its own, and only if the
        // player's guild instance exists.
        own->m_Dirty_Members = true;
    }
}

void NPanelGuildLobbyDlg::OnClick_NoticeEdit() {
    NGuildInven* guild = NGuildInven::sm_Instance.Get();
    // Tested again at the tap, because the button's visibility only reflects the authority at the
    // last UpdateGuildLobbyDlg.
    if (guild && !guild->HaveAuthority(NGuildAuthority::Notice)) {
        NOkMessageBox::OpenNotice("ERROR_GUILD_PERMISSION");
        return;
    }
    PushGuildDialog(NGuildGuiPaths::kNoticeDlg, IsOpen("NPanelGuildNoticeDlg"));
}

void NPanelGuildLobbyDlg::OnClick_GuildEdit() {
    PushGuildDialog(NGuildGuiPaths::kManagementDlg, IsOpen("NPanelGuildManagementDlg"));
}

void NPanelGuildLobbyDlg::OnClick_RankDetail() {
    PushGuildDialog(NGuildGuiPaths::kMyRankDlg, IsOpen("NPanelMyGuildRankDlg"));
}

void NPanelGuildLobbyDlg::OnClick_TexEdit() {
    PushGuildDialog(NGuildGuiPaths::kTexDlg, IsOpen("NPanelGuildTexDlg"));
}

void NPanelGuildLobbyDlg::OnClick_GoldReflash() {
    // Hands the gold request to the session as a task; nothing here waits for its result, and
    // without a session the tap does nothing.
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_GuildGoldInfo());
    }
}

void NPanelGuildLobbyDlg::OnClick_GuildReward() {
    PushGuildDialog(NGuildGuiPaths::kCommonRewardDlg);
}

void NPanelGuildLobbyDlg::OnClick_GuildTraninig() {
    // The open check here asks the training screen's own sm_Instance instead of searching the
    // dialog list by name.
    PushGuildDialog(NGuildGuiPaths::kTrainingDlg, static_cast<bool>(NGuildTrainingGui::sm_Instance));
}

void NPanelGuildLobbyDlg::OnClick_GuildSkillDev() {
    PushGuildDialog(NGuildGuiPaths::kSkillLabDlg);
}

void NPanelGuildLobbyDlg::OnClick_GuildRecord() {
    PushGuildDialog(NGuildGuiPaths::kLogDlg, IsOpen("NGuildLogGui"));
}

void NPanelGuildLobbyDlg::OnClick_GuildStorage() {
    PushGuildDialog(NGuildGuiPaths::kStorageOpnerDlg, IsOpen("NGuildStorageOpnerDlg"));
}

void NPanelGuildLobbyDlg::RegisterTemplate() {
    NObjectTemplate::Register(NGuildGuiPaths::kLobbyDlg, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildLobbyDlg>();
        eng::SceneObject* info = NMessageBoxSlots::AddChild(root, "GuildInfo", 0.0f, 0.0f);
        auto* block = info->AddComponent<NGuildInfoGui>();
        block->m_NameType = NUpdateGuildInfoGui::NameType::LvName;
        NUpdateGuildInfoGui::AddElements(*info, *block);
        eng::SceneObject* refresh = NMessageBoxSlots::AddChild(root, "Refresh", 450.0f, 230.0f);
        dialog->m_spGuildRefresh = eng::Ref<eng::GuiSprite>(refresh->AddComponent<eng::GuiSprite>());
        dialog->m_TxGuildRefresh =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*refresh, "TxRefresh", 0.0f, 0.0f, 60));
        NMessageBoxSlots::AddButton(root, "Btn_Refresh", 450.0f, 180.0f, dialog, "OnClick_GuildReflash",
                                    "Label_Refresh");
        // The right column's buttons stand a button's height and a gap apart, so that each takes its own taps.
        eng::GuiButton* notice = NMessageBoxSlots::AddButton(root, "Btn_NoticeEdit", 450.0f, -30.0f, dialog,
                                                             "OnClick_NoticeEdit", "Label_Guild_Notice");
        // This is the button's own sprite, so when UpdateGuildLobbyDlg switches the sprite's
        // owner, the whole button goes with it.
        dialog->m_SpNoticeEdit = eng::Ref<eng::GuiSprite>(notice->Owner().GetComponent<eng::GuiSprite>());
        struct Button {
            const char* name;
            const char* op;
            const char* text;
            float x;
            float y;
        };
        // The bottom row: buttons a little wider apart than they are wide, each mark by its button.
        static constexpr Button kButtons[] = {
            {"Btn_Management", "OnClick_GuildEdit", "Label_Guild_Management", -495.0f, -200.0f},
            {"Btn_Rank", "OnClick_RankDetail", "Label_Guild_Rank", -330.0f, -200.0f},
            {"Btn_Reward", "OnClick_GuildReward", "Label_Guild_Reward", -165.0f, -200.0f},
            {"Btn_Training", "OnClick_GuildTraninig", "Label_Guild_Training", 0.0f, -200.0f},
            {"Btn_SkillDev", "OnClick_GuildSkillDev", "Label_Guild_Skill", 165.0f, -200.0f},
            {"Btn_Storage", "OnClick_GuildStorage", "Label_Guild_Storage", 330.0f, -200.0f},
            // The game names no opener of the guild's news: the lobby's row of buttons holds it.
            {"Btn_Record", "OnClick_GuildRecord", "Label_Guild_Record", 495.0f, -200.0f},
        };
        for (const Button& button : kButtons) {
            NMessageBoxSlots::AddButton(root, button.name, button.x, button.y, dialog, button.op,
                                        button.text);
        }
        eng::SceneObject* tax = NMessageBoxSlots::AddChild(root, "TaxSet", 450.0f, 110.0f);
        NMessageBoxSlots::AddButton(*tax, "Btn_Tax", 0.0f, 0.0f, dialog, "OnClick_TexEdit",
                                    "Label_Guild_Tax");
        NMessageBoxSlots::AddButton(*tax, "Btn_GoldRefresh", 0.0f, -70.0f, dialog, "OnClick_GoldReflash",
                                    "Label_Refresh");
        dialog->m_TaxSet = eng::Ref<eng::SceneObject>(tax);
        // Each mark sits 30 to the right of its button and 40 above it: the reward button at -165,
        // -200 has its mark at -135, -160. A button moved in kButtons needs its mark moved by
        // hand. Marks start inactive until UpdateGuildNewMark turns them on.
        const auto mark = [&](const char* name, float x) {
            eng::SceneObject* object = NMessageBoxSlots::AddChild(root, name, x, -160.0f);
            object->AddComponent<eng::GuiSprite>()->SetSpriteName("icon_new");
            object->SetActive(false);
            return eng::Ref<eng::SceneObject>(object);
        };
        dialog->m_NewJoinMarkObj = mark("New_Join", -465.0f);
        dialog->m_NewRewardMarkObj = mark("New_Reward", -135.0f);
        dialog->m_NewTrainingMarkObj = mark("New_Training", 30.0f);
        dialog->m_NewSkillMarkObj = mark("New_Skill", 195.0f);
        // The count label is a child of the skill mark and is shown and hidden with it, so the
        // mark has to be made first.
        dialog->m_NewSkillCount = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(*dialog->m_NewSkillMarkObj.Get(), "TxCount", 0, 0, 40));
    });
}
