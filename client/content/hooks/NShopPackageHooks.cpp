// How the package shop, its pages and the seven-day dialogs hear the attendance, achievement and purchase
// replies, and how the offer popup gives way to a tutorial.
#include "client/base/NUtil.h"
#include "client/content/NContentHooks.h"
#include "client/gui/NNotice.h"
#include "client/net/packets/shop/NShopReplyHooks.h"
#include "client/net/packets/social/NSocialReplyHooks.h"
#include "client/net/packets/tutorial/NTutorialReplyHooks.h"
#include "client/shop/packages/NPackageDlg.h"
#include "client/shop/packages/screen/NSceneShopPackageRootGui.h"
#include "client/shop/packages/sevenday/NPackage7DayDlg.h"
#include "client/shop/packages/sevenday/NPackage7DayRubyDlg.h"

namespace {

void UpdatePackagePages() {
    if (NSceneShopPackageRootGui* shop = NSceneShopPackageRootGui::sm_Instance.Get()) {
        shop->UpdatePage();
    }
    if (NPackage7DayRubyDlg* ruby = NPackage7DayRubyDlg::sm_Instance.Get()) {
        ruby->UpdatePage();
    }
}

void UpdateSevenDayDialog() {
    if (NPackage7DayDlg* dialog = NPackage7DayDlg::sm_Instance.Get()) {
        dialog->UpdateGui();
    }
}

// The rewards of a package claim go to the post box: the open package screens say so.
void NoticePost() {
    if (NSceneShopPackageRootGui::sm_Instance || NPackage7DayDlg::sm_Instance ||
        NPackage7DayRubyDlg::sm_Instance) {
        NNotice::OpenNotice(NUtil::Localize("Message_Achievement_Send_Post"));
    }
}

}  // namespace

void NContentHooks::InstallShopPackages() {
    NSocialReplyHooks::OnAttendenceUpdated.Add([] {
        UpdateSevenDayDialog();
        // The boards were rebuilt: the tabs and pages are built again.
        if (NSceneShopPackageRootGui* shop = NSceneShopPackageRootGui::sm_Instance.Get()) {
            shop->UpdateGui();
        }
    });
    NSocialReplyHooks::OnAttendenceChecked.Add([](std::uint32_t) {
        UpdatePackagePages();
        UpdateSevenDayDialog();
        NoticePost();
    });
    NSocialReplyHooks::OnAttendenceBonusChecked.Add([](std::uint32_t) {
        if (NSceneShopPackageRootGui* shop = NSceneShopPackageRootGui::sm_Instance.Get()) {
            NNotice::OpenNotice(NUtil::Localize("Message_Achievement_Send_Post"));
            shop->UpdatePage();
        }
        if (NPackage7DayRubyDlg* ruby = NPackage7DayRubyDlg::sm_Instance.Get()) {
            ruby->UpdatePage();
        }
    });
    NSocialReplyHooks::OnAttendenceCheckListChanged.Add([] {
        UpdateSevenDayDialog();
        UpdatePackagePages();
    });
    NSocialReplyHooks::OnAchievementRewardTaken.Add([](const std::vector<std::uint32_t>&,
                                                       const std::vector<NetRewardData>&, bool, bool,
                                                       bool) { UpdatePackagePages(); });
    // A package bought shows as bought, its board as opened.
    NShopReplyHooks::OnPurchaseApplied.Add([] {
        UpdatePackagePages();
        UpdateSevenDayDialog();
    });
    // A tutorial that starts playing closes the offer popup at once; its offers wait for the next opening.
    NTutorialReplyHooks::OnTutorialStarted.Add([](const std::string&) {
        if (NPackageDlg* popup = NPackageDlg::sm_Instance.Get()) {
            popup->OnForceClose();
        }
    });
}
