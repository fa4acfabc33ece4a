// The guild replies' hooks for the war screens: castle, gates, formations, lending, attack, matching,
// rankings and results.
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/content/NContentHooks.h"
#include "client/guild/NSceneGuildRootGui.h"
#include "client/guild/war/NGuildSendTroopListGui.h"
#include "client/guild/war/NGuildWarAttackDlg.h"
#include "client/guild/war/NPanelGuildCamp.h"
#include "client/guild/war/NPanelGuildCastleDlg.h"
#include "client/guild/war/NPanelGuildGateManagementDlg.h"
#include "client/guild/war/NPanelGuildHeroDetailDlg.h"
#include "client/guild/war/NPanelGuildSendDeckTroopDlg.h"
#include "client/guild/war/NPanelGuildWarContributivenessRankDlg.h"
#include "client/guild/war/NPanelGuildWarMatchingDlg.h"
#include "client/guild/war/NPanelGuildWarRankDlg.h"
#include "client/guild/war/NPanelGuildWarResultlDlg.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/packets/guild/NGuildReplyHooks.h"

namespace {

// With clearMarkers set, the troop markers are dropped before the gate dialog updates, so the
// update works on the cleared state. The castle dialog is redrawn either way, even when the gate
// dialog is closed.
void WarCastleChanged(bool clearMarkers) {
    if (NPanelGuildGateManagementDlg* gates = NPanelGuildGateManagementDlg::sm_Instance.Get()) {
        if (clearMarkers) {
            gates->ClearGuildTroopIn();
        }
        gates->UpdateGuildGateManagementDlg();
    }
    if (NPanelGuildCastleDlg* castle = NPanelGuildCastleDlg::sm_Instance.Get()) {
        castle->UpdateGuildCastleDlg();
    }
}

// The last branch takes whatever kind is not named before it. Today that is
// SendTroopListBySession; another kind routed here from RedrawWarScreens would refresh the troop
// pool too unless it gets its own branch.
void WarSendTroopsChanged(NGuildRedraw what) {
    if (what == NGuildRedraw::SendDeckCards) {
        if (NPanelGuildSendDeckTroopDlg* send = NPanelGuildSendDeckTroopDlg::sm_Instance.Get()) {
            for (const eng::Ref<NUpdateCardInstInfo>& slot : send->m_CardInstInfoList) {
                // A slot reference in the dialog's list can be empty, so each is resolved before
                // its card is told to update. An empty slot is skipped and the rest still follow.
                if (NUpdateCardInstInfo* card = slot.Get()) {
                    card->StartUpdateByCardInstCo();
                }
            }
        }
    } else if (what == NGuildRedraw::HeroDeckInven) {
        if (NHeroDeckInvenGui* heroes = NHeroDeckInvenGui::sm_Instance.Get()) {
            heroes->UpdateGui();
        }
    } else if (NGuildSendTroopListGui* pool = NGuildSendTroopListGui::sm_Instance.Get()) {
        // This is the pool's by-session refresh; the SendTroopList kind calls the plain
        // UpdateGuildSendTroopListGui on the same panel, so the two kinds are not interchangeable.
        pool->UpdateGuildSendTroopListGuiBySession();
    }
}

// One reply kind leads to one group of war screens. Kinds that belong to the guild scene arrive
// here as well, through the shared event, and must fall through the default without effect.
void RedrawWarScreens(NGuildRedraw what) {
    switch (what) {
        case NGuildRedraw::Castle:
            WarCastleChanged(false);
            break;
        case NGuildRedraw::CastleRefresh:
            // The castle data is refreshed before the dialogs redraw. In the other order they
            // would draw what the inventory held before the refresh. Without an inventory the
            // dialogs still redraw.
            if (NGuildInven* guild = NGuildInven::sm_Instance.Get()) {
                guild->RefreshCastleInfo(false);
            }
            WarCastleChanged(false);
            break;
        case NGuildRedraw::GateManagement:
            // Narrower than Castle: the gate dialog updates and the castle dialog is left as it
            // is.
            if (NPanelGuildGateManagementDlg* gates = NPanelGuildGateManagementDlg::sm_Instance.Get()) {
                gates->UpdateGuildGateManagementDlg();
            }
            break;
        case NGuildRedraw::Camp:
            if (NPanelGuildCamp* camp = NPanelGuildCamp::sm_Instance.Get()) {
                camp->UpdateForcus();
            }
            break;
        case NGuildRedraw::SendTroopList:
            if (NGuildSendTroopListGui* pool = NGuildSendTroopListGui::sm_Instance.Get()) {
                pool->UpdateGuildSendTroopListGui();
            }
            break;
        case NGuildRedraw::WarAttack:
            if (NGuildWarAttackDlg* attack = NGuildWarAttackDlg::sm_Instance.Get()) {
                attack->UpdateGuildWarAttackDlg();
            }
            break;
        case NGuildRedraw::CombatLog:
            // The attack dialog also serves WarAttack, but here its combat log alone is updated,
            // not the whole dialog.
            if (NGuildWarAttackDlg* attack = NGuildWarAttackDlg::sm_Instance.Get()) {
                attack->UpdateCombatLog();
            }
            break;
        case NGuildRedraw::WarRank:
            if (NPanelGuildWarRankDlg* rank = NPanelGuildWarRankDlg::sm_Instance.Get()) {
                rank->UpdateMyGuildRankDlg();
            }
            break;
        case NGuildRedraw::WarReward:
            if (NPanelGuildWarRewardTableDlg* rewards = NPanelGuildWarRewardTableDlg::sm_Instance.Get()) {
                rewards->UpdateGui();
            }
            break;
        case NGuildRedraw::ContributivenessRank:
            if (NPanelGuildWarContributivenessRankDlg* ranks = NPanelGuildWarContributivenessRankDlg::sm_Instance.Get()) {
                ranks->UpdateGui();
            }
            break;
        // These three kinds share one handler, which tells them apart by the value passed on; a
        // kind added to this group has to be added to its branches too.
        case NGuildRedraw::SendTroopListBySession:
        case NGuildRedraw::SendDeckCards:
        case NGuildRedraw::HeroDeckInven:
            WarSendTroopsChanged(what);
            break;
        default:
            break;
    }
}

// Closing goes through the dialogs' own OnClick_Close, so a close caused by a reply takes the same
// path as that call does elsewhere. A dialog already gone is left alone.
void CloseWarScreens(NGuildWarClose what) {
    switch (what) {
        case NGuildWarClose::GateManagement:
            if (NPanelGuildGateManagementDlg* gates = NPanelGuildGateManagementDlg::sm_Instance.Get()) {
                gates->OnClick_Close();
            }
            break;
        case NGuildWarClose::WarAttack:
            if (NGuildWarAttackDlg* attack = NGuildWarAttackDlg::sm_Instance.Get()) {
                attack->OnClick_Close();
            }
            break;
        case NGuildWarClose::Matching:
            if (NPanelGuildWarMatchingDlg* matching = NPanelGuildWarMatchingDlg::sm_Instance.Get()) {
                matching->OnClick_Close();
            }
            break;
        case NGuildWarClose::GuildTroopIn:
            // Unlike the other kinds, this one leaves the gate dialog open and clears its troop
            // markers.
            if (NPanelGuildGateManagementDlg* gates = NPanelGuildGateManagementDlg::sm_Instance.Get()) {
                gates->ClearGuildTroopIn();
            }
            break;
        default:
            break;
    }
}

}  // namespace

void NContentHooks::InstallGuildWarScreens() {
    // The war screens listen on the same redraw event as the guild scene's handler, so both
    // installers have to run for all the kinds to find their screens.
    NGuildReplyHooks::OnRedraw.Add(&RedrawWarScreens);
    NGuildReplyHooks::OnWarClose.Add(&CloseWarScreens);
    // A war's result came: the result dialog shows it (an end of war once).
    NGuildReplyHooks::OnWarResult.Add(
        [](bool checkEndOfWar, const NetGuildWarResult& result, const std::vector<NetGuildWarRankInfo>& ranks) {
            // The ranks go on as the address of the reply's vector. This handler does not own it,
            // so the pointer is good for as long as that vector lives.
            NPanelGuildWarResultlDlg::Open(checkEndOfWar, result, &ranks);
        });
    // A lent hero's full record came: its detail dialog shows it.
    NGuildReplyHooks::OnGuildHeroDetail.Add([](const std::shared_ptr<NCardInstance>& hero) {
        // The dialog must be open already, since the reply does not open one. It is given the hero
        // first and redrawn second; the other way round it would draw the hero it held before.
        if (NPanelGuildHeroDetailDlg* detail = NPanelGuildHeroDetailDlg::sm_Instance.Get()) {
            detail->SetCardInst(hero);
            detail->UpdateGuildHeroDetailDlg();
        }
    });
    // The member root screen's restore after a war battle turns the castle to the enemy; the side shown
    // follows the war state, so the turn is a redraw.
    NSceneGuildRootGui::sm_OnShowEnemyCastle.Add([] {
        // The castle dialog has to exist when the restore fires. If it does not, the turn is
        // dropped here and not remembered for a later dialog.
        if (NPanelGuildCastleDlg* castle = NPanelGuildCastleDlg::sm_Instance.Get()) {
            castle->OnClick_EnemyGuild();
        }
    });
}
