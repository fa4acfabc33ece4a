/*
 * Draws the enemy guild of the current war with its name, level, mark and castle gates, along with
 * the phase and the time left in it. UpdateGui fills what changes rarely and is run from Start;
 * Update, the per-frame call, refreshes the countdown and the mark. The two are tied by
 * m_UpdateGuildWarStep: Update does nothing until UpdateGui has found an enemy and a state past
 * Matching. Both read NGuildInven afresh on each call and keep no copy of the war data.
 */
#include "client/guild/war/NPanelGuildWarDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/NGuildManager.h"
#include "client/guild/NGuildScreenParts.h"
#include "client/guild/NRtGuildManager.h"
#include "client/guild/lobby/NGuildLobby.h"
#include "client/guild/lobby/NGuildMark.h"
#include "client/guild/war/NGuildCastleGateGui.h"
#include "client/guild/war/NPanelGuildCastleDlg.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

void NPanelGuildWarDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildWarDlg>(this);
}

void NPanelGuildWarDlg::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NPanelGuildWarDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // The slot is released only while it still points here, so a newer dialog that has already
    // claimed it in its own Awake stays registered.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelGuildWarDlg::UpdateGui() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // Stays 0 when there is no inventory or no war; the lookup of the enemy guild below then runs
    // with that 0.
    const std::uint64_t enemySeq =
        guilds && guilds->GuildWarInst() ? guilds->GuildWarInst()->m_NetGuildWarInfo.enemy_guild_seq : 0;
    // The gates follow the lobby's gate marks of the 3D castle; elsewhere they draw where they stand.
    const NRtGuildManager* castle = NRtGuildManager::sm_Instance.Get();
    const NGuildLobby* lobby = castle ? castle->GuildLobby() : nullptr;
    if (lobby && !lobby->m_GateMark.empty()) {
        for (std::size_t i = 0; i < m_GateList.size(); ++i) {
            NGuildCastleGateGui* gate = m_GateList[i].Get();
            if (!gate) {
                continue;
            }
            // Gate i takes mark i. A gate past the end of the marks, or with an empty mark, keeps
            // the anchor it had but is still updated.
            if (i < lobby->m_GateMark.size() && lobby->m_GateMark[i]) {
                gate->m_AttachObj = lobby->m_GateMark[i];
            }
            gate->UpdateGuildCastleGateGui(enemySeq);
        }
    }
    const std::shared_ptr<NGuildInstance> enemy = guilds ? guilds->Find_GuildInst(enemySeq) : nullptr;
    // Without an enemy the labels keep their text and the countdown is not switched on.
    if (!enemy) {
        return;
    }
    // The name is escaped so that characters the label would read as markup are shown as plain
    // text.
    NGuildScreenParts::SetText(m_TxGuildName, eng::GuiLabel::EscapeMarkup(enemy->GuildName()));
    NGuildScreenParts::SetText(m_TxGuildLevel, eng::TextFormat::Format("Lv.{0}", enemy->Level()));
    const NGuildWarState state = guilds->WarState();
    // Relies on the order of NGuildWarState: the phases to show must come after Matching. The text
    // key is built from the state's name, so War looks up GuildWar_War, and a new state needs a
    // text to match.
    if (state > NGuildWarState::Matching) {
        NGuildScreenParts::SetText(m_TxGuildWarStep, NUtil::Localize("GuildWar_" + eng::EnumToString(state)));
        // Nothing in this dialog clears the flag again, so Update tests the war instance and the
        // state for itself on each call.
        m_UpdateGuildWarStep = true;
    }
}

void NPanelGuildWarDlg::Update() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!m_UpdateGuildWarStep || !guilds || !guilds->GuildWarInst()) {
        return;
    }
    const NetGuildWarInfo& war = guilds->GuildWarInst()->m_NetGuildWarInfo;
    const NGuildWarState state = guilds->WarState();
    // Each phase has its own end time, so the countdown moves to the next one as soon as the state
    // changes. In any other state the pointer is null and the time label keeps its last text.
    const eng::DateTime* end = state == NGuildWarState::Ready  ? &war.ready_dt
                               : state == NGuildWarState::War  ? &war.war_dt
                               : state == NGuildWarState::Rest ? &war.rest_dt
                                                               : nullptr;
    if (end) {
        // The time left is measured against the session's server time, not the device clock. An
        // end at 12:00:00 with the server at 11:58:30 passes 90 seconds to GetTimeString.
        NGuildScreenParts::SetText(
            m_TxGuildWarTime, eng::TextFormat::Format("{0} {1}", NUtil::Localize("Fomat_PeriodTime_Colon"),
                                                      NUtil::GetTimeString(*end - NSession::ServerNow())));
    }
    if (NGuildMark* mark = m_Mark.Get()) {
        mark->InitGuildMark(std::vector<int>{war.enemy_guild_mark_layer1, war.enemy_guild_mark_layer2});
    }
}

// Opens the own castle's dialog unless one exists already, and closes this one in either case,
// even when there is no manager to open the other.
void NPanelGuildWarDlg::OnClick_ShowMyGuild() {
    NGuildManager* manager = NGuildManager::sm_Instance.Get();
    if (manager && !NPanelGuildCastleDlg::sm_Instance) {
        manager->PushDialog(NConstants::NPanelGuildCastleDlg_Path, GameLoad::CachingType::Mortality_LoadStep);
    }
    OnClick_Close();
}

void NPanelGuildWarDlg::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NPanelGuildWarDlg_Path, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildWarDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 760, 480);
        auto label = [&root](const char* name, float y) {
            return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, name, 0.0f, y, 320));
        };
        dialog->m_TxGuildName = label("TxGuildName", 160.0f);
        dialog->m_TxGuildLevel = label("TxGuildLevel", 120.0f);
        dialog->m_TxGuildWarStep = label("TxGuildWarStep", 60.0f);
        dialog->m_TxGuildWarTime = label("TxGuildWarTime", 20.0f);
        dialog->m_Mark = eng::Ref<NGuildMark>(NGuildMark::AddTo(root, "Mark", -260.0f, 140.0f));
        eng::SceneObject* gates = NMessageBoxSlots::AddChild(root, "EnemyGates", 0.0f, 0.0f);
        // The gates are numbered 1 to 4 and stand at x = -300, -100, 100 and 300. They are added
        // in that order, so gate n has index n - 1, the index UpdateGui uses to pair it with the
        // lobby's marks.
        for (int gate = 1; gate <= 4; ++gate) {
            dialog->m_GateList.emplace_back(
                NGuildCastleGateGui::AddTo(*gates, static_cast<NGuildGate>(gate),
                                           -300.0f + 200.0f * static_cast<float>(gate - 1), -60.0f));
        }
        // The handler is given by name: renaming the method means changing this text and its entry
        // in ENG_OPERATIONS too.
        NMessageBoxSlots::AddButton(root, "Btn_ShowMyGuild", 0.0f, -160.0f, dialog, "OnClick_ShowMyGuild",
                                    "Label");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 340.0f, 200.0f, dialog, "OnClick_Close", "Label");
    });
}
