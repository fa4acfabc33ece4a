// The guild replies' hooks for the castle, gate, formation and lending screens.
#include "client/content/NContentHooks.h"
#include "client/guild/NSceneGuildRootGui.h"
#include "client/guild/war/NGuildSendTroopListGui.h"
#include "client/guild/war/NPanelGuildCamp.h"
#include "client/guild/war/NPanelGuildCastleDlg.h"
#include "client/guild/war/NPanelGuildGateManagementDlg.h"
#include "client/guild/war/NPanelGuildHeroDetailDlg.h"
#include "client/guild/war/NPanelGuildSendDeckTroopDlg.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NUpdateCardInstInfo.h"
#include "client/net/packets/guild/NGuildReplyHooks.h"

namespace {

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

void WarSendTroopsChanged() {
    if (NPanelGuildSendDeckTroopDlg* send = NPanelGuildSendDeckTroopDlg::sm_Instance.Get()) {
        for (const eng::Ref<NUpdateCardInstInfo>& slot : send->m_CardInstInfoList) {
            if (NUpdateCardInstInfo* card = slot.Get()) {
                card->StartUpdateByCardInstCo();
            }
        }
    }
    if (NHeroDeckInvenGui* heroes = NHeroDeckInvenGui::sm_Instance.Get()) {
        heroes->UpdateGui();
    }
    if (NGuildSendTroopListGui* pool = NGuildSendTroopListGui::sm_Instance.Get()) {
        pool->UpdateGuildSendTroopListGuiBySession();
    }
}

void RedrawWarScreens(NGuildRedraw what) {
    switch (what) {
        case NGuildRedraw::Castle:
            WarCastleChanged(false);
            break;
        case NGuildRedraw::GateTroops:
            WarCastleChanged(true);
            break;
        case NGuildRedraw::SendTroops:
            WarSendTroopsChanged();
            break;
        case NGuildRedraw::Formation:
            if (NPanelGuildCamp* camp = NPanelGuildCamp::sm_Instance.Get()) {
                camp->UpdateForcus();
            }
            if (NPanelGuildGateManagementDlg* gates = NPanelGuildGateManagementDlg::sm_Instance.Get()) {
                gates->UpdateGuildGateManagementDlg();
            }
            break;
        case NGuildRedraw::HeroDetail:
            if (NPanelGuildHeroDetailDlg* detail = NPanelGuildHeroDetailDlg::sm_Instance.Get()) {
                detail->UpdateGuildHeroDetailDlg();
            }
            break;
        default:
            break;
    }
}

}  // namespace

void NContentHooks::InstallGuildWarScreens() {
    NGuildReplyHooks::OnRedraw.Add(&RedrawWarScreens);
    // The member root screen's restore after a war battle turns the castle to the enemy; the side shown
    // follows the war state, so the turn is a redraw.
    NSceneGuildRootGui::sm_OnShowEnemyCastle.Add([] {
        if (NPanelGuildCastleDlg* castle = NPanelGuildCastleDlg::sm_Instance.Get()) {
            castle->OnClick_EnemyGuild();
        }
    });
}
