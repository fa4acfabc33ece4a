/*
 * Redraws the guild's training, storage and shop screens when replies arrive. RedrawEconomy sorts
 * the general guild notice by kind, a separate training notice narrows the redraw to one card, and
 * the shop notice counts only in the guild scene. A screen that is not open is skipped, and
 * nothing is kept for it.
 */
#include "client/base/NSceneStage.h"
#include "client/content/NContentHooks.h"
#include "client/guild/economy/NGuildStorageDlg.h"
#include "client/guild/economy/NGuildTrainingGui.h"
#include "client/guild/economy/NPanelGuildShopDlg.h"
#include "client/guild/economy/NPanelGuildStorageInvenGui.h"
#include "client/net/packets/guild/NGuildReplyHooks.h"
#include "client/net/packets/shop/NShopReplyHooks.h"
#include "client/net/session/NSession.h"

namespace {

// The same notice also goes to other listeners. Members, for example, refreshes the storage dialog
// here and the member list through the member screens' own callback, so a case need only cover the
// economy screens.
void RedrawEconomy(NGuildRedraw what) {
    switch (what) {
        case NGuildRedraw::Laboratory:
        case NGuildRedraw::Training:
            // The laboratory's level decides the slots; a training answer the rows' records.
            if (NGuildTrainingGui* training = NGuildTrainingGui::sm_Instance.Get()) {
                training->UpdateGuildTrainingGui();
            }
            break;
        case NGuildRedraw::Storage:
            if (NPanelGuildStorageInvenGui* grid = NPanelGuildStorageInvenGui::sm_Instance.Get()) {
                grid->UpdateGui();
            }
            break;
        case NGuildRedraw::Members:
            // A hand-out's answer moves the receiver's count of the day.
            if (NGuildStorageDlg* storage = NGuildStorageDlg::sm_Instance.Get()) {
                storage->UpdateGui();
            }
            break;
        default:
            break;
    }
}

}  // namespace

void NContentHooks::InstallGuildEconomyScreens() {
    NGuildReplyHooks::OnRedraw.Add(&RedrawEconomy);
    // Passes the card's number on, where the Training case above redraws without one.
    NGuildReplyHooks::OnTrainingRedraw.Add([](std::uint64_t cardSeq) {
        if (NGuildTrainingGui* training = NGuildTrainingGui::sm_Instance.Get()) {
            training->UpdateGuildTrainingGui(cardSeq);
        }
    });
    // The shop's state came: the guild scene's shop lists its page again.
    NShopReplyHooks::OnShopInfoReceived.Add([] {
        const NSession* session = NSession::sm_Session();
        NPanelGuildShopDlg* shop = NPanelGuildShopDlg::sm_Instance.Get();
        // An open shop dialog is not enough: in any other stage, or without a session, the reply
        // redraws nothing here.
        if (shop && session && session->CurrentStage() == NSceneStage::SceneStage_Guild) {
            shop->UpdateGuildShopDlg();
        }
    });
}
