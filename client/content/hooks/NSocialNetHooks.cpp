// The social replies' hooks: the attendance boards, and the lobby's marks they change.
#include "client/base/NUtil.h"
#include "client/content/NContentHooks.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroGradeSelectDlg.h"
#include "client/items/dialogs/NSellRewardGui.h"
#include "client/lobby/NRtLobbyManager.h"
#include "client/lobby/NSceneLobbyRootGui.h"
#include "client/model/social/NAchieveInven.h"
#include "client/net/packets/social/NSocialReplyHooks.h"
#include "client/model/NSessionHooks.h"
#include "client/shop/packages/screen/NSceneShopPackageRootGui.h"
#include "client/gui/NNotice.h"
#include "client/social/NBroadcastChatWay.h"
#include "client/social/NChatManager.h"
#include "client/social/achievements/NAchieveDlgGui.h"
#include "client/social/achievements/NAchievePopup.h"
#include "client/heroes/NAchieveRewardResultDlg.h"
#include "client/social/achievements/NAdventureSchoolDlgGui.h"
#include "client/social/achievements/NAdventureSchoolPopup.h"
#include "client/social/attendance/NAttendanceDlg.h"
#include "client/social/events/NEventDlg.h"
#include "client/social/events/pages/NEventAttendanceDlg.h"
#include "client/social/events/pages/NEventBingGoDlg.h"
#include "client/social/post/NPostBoxGui.h"
#include "client/social/post/NPostHeroChoiceGui.h"
#include "client/social/post/NPostItemChoiceGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/text/TextFormat.h"

namespace {

// Without a lobby instance this does nothing, so the reply handlers below can call it from
// whatever scene the reply arrives in.
void RedrawLobbyMarks() {
    if (NSceneLobbyRootGui* lobby = NSceneLobbyRootGui::sm_Instance.Get()) {
        lobby->UpdateNewMarks();
    }
}

// Each handler looks up its dialog when the reply arrives and captures no pointer. A dialog that
// was closed after its request was sent is therefore found as null and passed over.
void InstallAttendanceHooks() {
    NSocialReplyHooks::OnEventInfoChanged.Add([] {
        if (NEventDlg* dlg = NEventDlg::sm_Instance.Get()) {
            dlg->UpdateGui();
        }
    });
    NSocialReplyHooks::OnAttendenceUpdated.Add([] {
        if (NRtLobbyManager* lobby = NRtLobbyManager::sm_RtInstance.Get()) {
            // Runs before the marks are redrawn, so the redraw follows whatever the registration
            // changes.
            lobby->RegistAttendence(true);
        }
        RedrawLobbyMarks();
    });
    // The board, the event popup and the event window are tested separately, so each one that is
    // present is told. The reply's number is ignored.
    NSocialReplyHooks::OnAttendenceChecked.Add([](std::uint32_t) {
        if (NAttendanceDlg* board = NAttendanceDlg::sm_Instance.Get()) {
            board->RecvReward();
            // A successful check lifts the wait so the board can be used again. A failed check
            // closes the board instead, in OnAttendenceCheckFailed.
            board->SetWaitForServer(false);
        }
        if (NEventAttendanceDlg* popup = NEventAttendanceDlg::sm_Instance.Get()) {
            popup->RecvReward();
        }
        if (NEventDlg* window = NEventDlg::sm_Instance.Get()) {
            // The receiver is named by a string, so the compiler does not check it: a renamed
            // RecvReward has to be changed here as well.
            window->Send("RecvReward");
        }
        RedrawLobbyMarks();
    });
    // The display answer (and the other replies that redraw the marks) redraws the attendance event popup.
    NSessionHooks::OnNewMarksChanged.Add([] {
        if (NEventAttendanceDlg* popup = NEventAttendanceDlg::sm_Instance.Get()) {
            popup->UpdateGui();
        }
    });
    NSocialReplyHooks::OnAttendenceCheckFailed.Add([](std::uint32_t) {
        if (NAttendanceDlg* board = NAttendanceDlg::sm_Instance.Get()) {
            // The closing coroutine is started as a task on the board itself, while the handler
            // returns at once.
            board->StartTask(board->CloseCo(), "CloseCo");
        }
        if (NEventAttendanceDlg* popup = NEventAttendanceDlg::sm_Instance.Get()) {
            popup->StartTask(popup->CloseCo(), "CloseCo");
        }
    });
    NSocialReplyHooks::OnAttendenceBonusChecked.Add([](std::uint32_t) {
        if (NAttendanceDlg* board = NAttendanceDlg::sm_Instance.Get()) {
            board->RecvReward();
        }
    });
    NSocialReplyHooks::OnAttendenceBonusFailed.Add([] {
        if (NAttendanceDlg* board = NAttendanceDlg::sm_Instance.Get()) {
            board->OnClick_Close();
        }
    });
}

// Shared by the post handlers. The second argument of UpdateMessage is always false here, because
// those replies carry no isRewardPost flag; the achievement handler has one and fills the dialog
// itself. If Push gives no dialog, nothing is shown.
void ShowRewards(const std::vector<NetRewardData>& packages, bool isExceeding) {
    if (NAchieveRewardResultDlg* dialog = NAchieveRewardResultDlg::Push()) {
        dialog->UpdateMessage(isExceeding, false);
        dialog->UpdateGui(packages);
    }
}

void InstallPostHooks() {
    NHeroGradeSelectDlg::sm_OnPostSellSelected.Add([](const NHeroGradeFilter& filter) {
        if (NPostBoxGui* box = NPostBoxGui::sm_NPostBoxGui.Get()) {
            // The filter is unpacked by position, so this order has to stay in step with
            // HeroGradeSelect's parameters.
            box->HeroGradeSelect(filter.bGrades, filter.bReinforceHero, filter.bUseEnhantHero,
                                 filter.bCoreHero, filter.bSuccessor);
        }
    });
    NSocialReplyHooks::OnPostListReceived.Add([](std::size_t listed) {
        // The box is looked up once and used in two places. The marks and the achievement shortcut
        // between them do not depend on it, so they run with the box closed too.
        NPostBoxGui* box = NPostBoxGui::sm_NPostBoxGui.Get();
        if (box) {
            box->UpdateGui();
        }
        RedrawLobbyMarks();
        // An achievement's shortcut that needed the posts goes on now.
        if (NAchieveInven* achieves = NAchieveInven::sm_Instance.Get()) {
            achieves->RunShortCutAfterPostList();
        }
        // A full page means the server may hold more.
        if (box && listed >= NConstantsCS::Restriction::ReadPostCount) {
            // Only an open box asks for more. A reply listing exactly ReadPostCount posts leads to
            // another request, one post fewer does not, and an empty page ends the reading.
            box->Next_PostReq();
        }
    });
    NSocialReplyHooks::OnPostCardListReceived.Add([] {
        if (NPostBoxGui* box = NPostBoxGui::sm_NPostBoxGui.Get()) {
            box->UpdateGui();
        }
    });
    NSocialReplyHooks::OnPostTaken.Add([](const std::vector<std::uint64_t>& taken,
                                          const std::vector<NetRewardData>& packages, bool isExceeding,
                                          bool isLetter) {
        NPostBoxGui* box = NPostBoxGui::sm_NPostBoxGui.Get();
        // With no ids there is nothing to remove, so the box is left as it is. Otherwise the same
        // ids go to both removals, and the count is refreshed only after both have run.
        if (box && !taken.empty()) {
            box->UpdateGuiByRemove(taken);
            box->UpdateGuiByRemoveForLetter(taken);
            box->Update_PostCount();
        }
        RedrawLobbyMarks();
        // Rewards decide the answer first: if there are any, the reward dialog is pushed and the
        // message box below is skipped, even for a letter.
        if (!packages.empty()) {
            ShowRewards(packages, isExceeding);
            return;
        }
        // Without rewards, the reply means either deleted letters or an inventory with no room.
        // For example, three ids with isLetter set put 3 into the letter text; with isLetter unset
        // the ids are not mentioned and the inventory error is shown.
        const std::string text =
            isLetter ? eng::TextFormat::Format(NUtil::Localize("Label_Post_Letter_Delete"), taken.size())
                     : NUtil::Localize("ERROR_NOT_ENOUGH_WEALTH_INVENTORY");
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), text, nullptr, "");
    });
    NSocialReplyHooks::OnPostRead.Add([](const std::vector<std::uint64_t>& read) {
        if (NPostBoxGui* box = NPostBoxGui::sm_NPostBoxGui.Get()) {
            box->UpdateGuiByRead(read);
        }
    });
    NSocialReplyHooks::OnLotteryGainAnnounced.Add([](bool chosen, bool hero, std::uint32_t index) {
        // The two flags choose independently: `chosen` picks the broadcast way and `hero` the chat
        // type. For example, chosen = true with hero = false sends SelectItem with GainItem. The
        // index is passed on unchanged.
        NChatManager::Broadcast_Chat(chosen ? NBroadcastChatWay::SelectItem : NBroadcastChatWay::LotteryItem,
                                     hero ? NChatType::GainCard : NChatType::GainItem, index);
    });
    NSocialReplyHooks::OnPostLotteryTaken.Add([](bool chiose) {
        // Only a lottery with a choice closes the choice dialogs. Both kinds are tried because the
        // reply does not say whether a hero or an item was chosen.
        if (chiose) {
            if (NPostHeroChoiceGui* dialog = NPostHeroChoiceGui::sm_Instance.Get()) {
                // Destroys the owning scene object, so the whole dialog goes and not just this
                // component.
                eng::World::Destroy(&dialog->Owner());
            }
            if (NPostItemChoiceGui* dialog = NPostItemChoiceGui::sm_Instance.Get()) {
                eng::World::Destroy(&dialog->Owner());
            }
        }
        if (NPostBoxGui* box = NPostBoxGui::sm_NPostBoxGui.Get()) {
            // This reply carries no post ids, so posts cannot be removed one by one as in the
            // other handlers; the box is redrawn from the session instead.
            box->UpdateGuiBySession();
        }
        RedrawLobbyMarks();
    });
    NSocialReplyHooks::OnPostCardTaken.Add([](const std::vector<std::uint64_t>& taken,
                                              const std::vector<NetRewardData>& packages, bool takeAll) {
        if (NPostBoxGui* box = NPostBoxGui::sm_NPostBoxGui.Get()) {
            box->UpdateGuiByRemove(taken);
            if (takeAll) {
                // Taking everything goes on in steps: once the taken cards are out of the box, the
                // next request is made. A single take stops here.
                box->Next_PostCardReq(false);
            }
            box->Update_PostCount();
        }
        if (!packages.empty()) {
            // This reply has no exceeding flag, so the dialog is told false.
            ShowRewards(packages, false);
        }
    });
    NSocialReplyHooks::OnPostCardSold.Add(
        [](const std::vector<std::uint64_t>& sold, std::int64_t oldGold, std::int64_t newGold,
           const std::vector<std::shared_ptr<NCardInstance>>& heroes, bool sellAll) {
            if (NPostBoxGui* box = NPostBoxGui::sm_NPostBoxGui.Get()) {
                box->UpdateGuiByRemove(sold);
                if (sellAll) {
                    // As with taking all, selling all continues from the reply, after the sold
                    // cards have left the box.
                    box->StartHeroPostSell();
                }
                box->Update_PostCount();
            }
            // Stands outside the box test, so the gold change and the heroes are shown even if the
            // box was closed in the meantime.
            NSellRewardGui::ShowSale(oldGold, newGold, heroes);
        });
}

void InstallAchievementHooks() {
    // A single function slot that is assigned, unlike the hooks that handlers are added to, so a
    // later assignment replaces this one. The bingo board is asked first: with both it and the
    // school dialog open the answer is Binggo, and with neither it is None.
    NSocialReplyHooks::AchievementLotteryOriginQuery = [] {
        if (NEventBingGoDlg::sm_Instance.Get()) {
            return InLotteryForm::Binggo;
        }
        return NAdventureSchoolDlgGui::sm_Instance.Get() ? InLotteryForm::AdvSchool : InLotteryForm::None;
    };
    // The achievement list's answer redraws the marks: the open achievement dialog follows it.
    NSessionHooks::OnNewMarksChanged.Add([] {
        if (NAchieveDlgGui* dialog = NAchieveDlgGui::sm_Instance.Get()) {
            dialog->UpdateGui();
        }
        if (NAdventureSchoolDlgGui* school = NAdventureSchoolDlgGui::sm_Instance.Get()) {
            // The list answer names no claimed ids, so the school has a separate update for it;
            // the claim handler below passes `takes` instead.
            school->UpdateGuiByAchieveList();
        }
        if (NAdventureSchoolPopup* popup = NAdventureSchoolPopup::sm_Instance.Get()) {
            popup->UpdateGui();
        }
        if (NAchievePopup* popup = NAchievePopup::sm_Instance.Get()) {
            popup->UpdateGui();
        }
    });
    NSocialReplyHooks::OnAchievementRewardTaken.Add([](const std::vector<std::uint32_t>& takes,
                                                       const std::vector<NetRewardData>& packages,
                                                       bool isExceeding, bool isRewardPost, bool presented) {
        // `presented` silences only the notices; the redraws below still run. Otherwise the first
        // match wins: rewards with the package shop open give the post notice, rewards without it
        // push the dialog, and no rewards with isRewardPost set open a message box. No rewards and
        // no post flag show nothing.
        if (!presented) {
            if (!packages.empty() && NSceneShopPackageRootGui::sm_Instance) {
                // A package's achievement pays by post: the package shop says so instead of the dialog.
                NNotice::OpenNotice(NUtil::Localize("Message_Achievement_Send_Post"));
            } else if (!packages.empty()) {
                if (NAchieveRewardResultDlg* dialog = NAchieveRewardResultDlg::Push()) {
                    // Here the post flag is passed on, so the message can differ between rewards
                    // received directly and rewards sent by post.
                    dialog->UpdateMessage(isExceeding, isRewardPost);
                    dialog->UpdateGui(packages);
                }
            } else if (isRewardPost) {
                NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                              NUtil::Localize("Message_Achievement_Send_Post"), nullptr, "");
            }
        }
        // From here each open view is refreshed on its own. Some take the claimed ids, the others
        // redraw without them.
        if (NAchieveDlgGui* dialog = NAchieveDlgGui::sm_Instance.Get()) {
            dialog->UpdateGui(takes);
        }
        if (NAdventureSchoolDlgGui* school = NAdventureSchoolDlgGui::sm_Instance.Get()) {
            school->UpdateGui(takes);
        }
        if (NAdventureSchoolPopup* popup = NAdventureSchoolPopup::sm_Instance.Get()) {
            popup->UpdateGui();
        }
        if (NAchievePopup* popup = NAchievePopup::sm_Instance.Get()) {
            popup->UpdateGui(takes);
        }
        if (NEventBingGoDlg* board = NEventBingGoDlg::sm_Instance.Get()) {
            // The bingo board and the event window are refreshed with the achievement views
            // because a claim can come from the bingo board, as the origin query above shows.
            board->UpdateBinggos();
        }
        if (NEventDlg* window = NEventDlg::sm_Instance.Get()) {
            window->UpdateGui();
        }
        RedrawLobbyMarks();
    });
}

}  // namespace

// Installs every group of social handlers. Other installers add to some of the same hooks, such as
// the package shop to the attendance ones, so a change to a reply's handling may have to be made
// in both places.
void NContentHooks::InstallSocialNet() {
    // Has to come before InstallAchievementHooks, which fills this slot again; cleared afterwards,
    // the query would be left empty.
    NSocialReplyHooks::AchievementLotteryOriginQuery = nullptr;
    InstallAttendanceHooks();
    InstallPostHooks();
    InstallAchievementHooks();
    InstallFriendNet();
}
