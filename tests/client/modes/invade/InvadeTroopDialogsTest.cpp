// The troop mode's dialogs: the troop dialog's in and out buttons by the hero's slot, the refusal of an
// expired rental, the take-out request; the slot markers on the troop widgets' hero places; the start
// dialog's title-hero card, a picture for a match and tappable for a revenge.
#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroTroopInGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/modes/invade/NInvadeManager.h"
#include "client/modes/invade/NInvadeTroopGui.h"
#include "client/modes/invade/NPanelInvadeDefenceToolDlg.h"
#include "client/modes/invade/NPanelInvadeStartDlg.h"
#include "client/modes/invade/NPanelInvadeTroopDlg.h"
#include "client/modes/invade/NSceneInvadeRootGui.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiWidget.h"
#include "tests/client/modes/ModeServerFixture.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace {

// Checks the troop mode's dialogs and hero places by building them from their templates or as bare
// components, calling the click handlers directly and reading the resulting widgets, static
// instances and recorded requests. Heroes come from one helper that can place them in an invade
// troop, and the troop dialog opens through another that binds such a hero to it. Screens exist
// only after a frame has run, and a request counts only once the queue has been run. Dialogs are
// reachable through static instances, so most cases destroy what they opened before going on.
class InvadeTroopDialogsTest : public modestest::ModeServerTest {
public:
    // Builds a hero from the same card record the network code uses. Slot 0 means not placed: no
    // deck position is written, so the troop argument has no effect then. The card index stays 1,
    // and callers tell heroes apart by the sequence number.
    static std::shared_ptr<NCardInstance> Hero(std::uint64_t seq, NTroopsNo troop, std::uint8_t slot) {
        NetCardInfo info(1);
        info.card_seq = seq;
        if (slot != 0) {
            info.SetDeckSlotPos(TroopType::Troop_Invade, troop, slot);
        }
        return std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(info));
    }
    // Registers the template before looking it up, then runs one frame so the new object is set up
    // before the hero is handed over. The caller owns the result and must destroy or close it.
    NPanelInvadeTroopDlg* OpenTroopDialog(const std::shared_ptr<NCardInstance>& hero) {
        NPanelInvadeTroopDlg::RegisterTemplate();
        eng::SceneObject* object = NObjectTemplate::Find(NPanelInvadeTroopDlg::kPath)->Instantiate();
        eng::testing::RunFrames(1);
        auto* dialog = object->GetComponent<NPanelInvadeTroopDlg>();
        dialog->InitInvadeTroop(hero);
        return dialog;
    }
    // Counts by packet name over everything the server has recorded so far, so a test of one
    // action compares against a count taken just before it.
    std::size_t Sent(const std::string& packet) const {
        const auto& requests = m_Server->Requests();
        return static_cast<std::size_t>(
            std::count_if(requests.begin(), requests.end(), [&](const auto& r) { return r.packet == packet; }));
    }
};

TEST_F(InvadeTroopDialogsTest, TheTroopDialogOffersOutToAPlacedHeroAndInToAnother) {
    // Slot 2 gives hero 42 in troop 2 and expects only the out button; slot 0 gives hero 40,
    // unplaced, and expects only the in button.
    const std::pair<std::uint8_t, bool> cases[] = {{2, true}, {0, false}};
    for (const auto& [slot, placed] : cases) {
        NPanelInvadeTroopDlg* dialog = OpenTroopDialog(Hero(40 + slot, NTroopsNo::TroopsNo_2, slot));
        EXPECT_EQ(dialog->m_BtnTroopOutObj.Get()->ActiveSelf(), placed) << int(slot);
        EXPECT_EQ(dialog->m_BtnTroopInObj.Get()->ActiveSelf(), !placed) << int(slot);
        eng::World::DestroyImmediate(&dialog->Owner());
    }
}

TEST_F(InvadeTroopDialogsTest, AnExpiredRentalIsRefusedAndTakingOutAsksTheServer) {
    std::shared_ptr<NCardInstance> rented = Hero(51, NTroopsNo::TroopsNo_1, 0);
    // The rental is marked expired before the dialog opens, so the hero is already refused when
    // the in button is pressed.
    rented->BaseInfo().expire_type = NItemExpireType::PeriodDisable;
    NPanelInvadeTroopDlg* dialog = OpenTroopDialog(rented);
    dialog->OnClick_TroopIn();
    eng::testing::RunFrames(1);
    EXPECT_TRUE(NPanelInvadeTroopDlg::sm_Instance) << "the dialog stays";
    ASSERT_TRUE(NOkMessageBox::sm_ContentText);
    EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(), NUtil::Localize("Period_MSG_CantParticipate"));
    NOkMessageBox::CloseMessageBox();
    eng::World::DestroyImmediate(&dialog->Owner());

    const std::size_t before = Sent("TroopsCardChange");
    dialog = OpenTroopDialog(Hero(52, NTroopsNo::TroopsNo_3, 1));
    dialog->OnClick_TroopOut();
    RunQueue();
    EXPECT_EQ(Sent("TroopsCardChange"), before + 1);
    // Closing is not instant, so the test waits up to 120 frames for the static instance to clear;
    // the check after it fails if the wait ran out.
    eng::testing::RunUntil([] { return !NPanelInvadeTroopDlg::sm_Instance; }, 120);
    EXPECT_FALSE(NPanelInvadeTroopDlg::sm_Instance) << "closed";
}

TEST_F(InvadeTroopDialogsTest, TroopInMarkersStandOnEachTroopsHeroPlacesOnly) {
    std::optional<NObjectTemplate> screenTemplate = NObjectTemplate::Find(NInvadeManager::kMainGuiPath);
    ASSERT_TRUE(screenTemplate);
    eng::SceneObject* object = screenTemplate->Instantiate();
    eng::testing::RunFrames(1);
    auto* screen = object->GetComponent<NSceneInvadeRootGui>();
    ASSERT_EQ(screen->m_InvadeTroopGuiList.size(), 3u);
    screen->UpdateInvadeTroopIn(false);
    // Troop and slot pairs go into a set, so two markers on the same place would leave the set
    // smaller than the marker list.
    std::set<std::pair<int, int>> marked;
    for (const eng::Ref<eng::SceneObject>& marker : screen->m_TroopInGuiList) {
        const auto* troopIn = marker.Get()->GetComponent<NHeroTroopInGui>();
        ASSERT_NE(troopIn, nullptr);
        marked.emplace(static_cast<int>(troopIn->TroopsNo()), troopIn->DeckSlot());
        // Never on a tool's place (positions 4 and 5).
        const NInvadeTroopGui* troop = screen->m_InvadeTroopGuiList[static_cast<int>(troopIn->TroopsNo()) - 1].Get();
        // Troop numbers and slots count from 1 while both lists count from 0: a marker for troop
        // 2, slot 3 must hang under entry 2 of widget 1.
        EXPECT_EQ(marker.Get()->Parent(), troop->m_DeckParentList[troopIn->DeckSlot() - 1].Get());
    }
    // Nine distinct places over three troop widgets; together with the list size below, no place
    // is marked twice.
    EXPECT_EQ(marked.size(), 9u);
    EXPECT_EQ(screen->m_TroopInGuiList.size(), 9u);
    // Asking again must rebuild the markers, not add to them: without the removal the list would
    // hold 18.
    screen->UpdateInvadeTroopIn(false);
    EXPECT_EQ(screen->m_TroopInGuiList.size(), 9u) << "the old markers go first";
    screen->SetModeGui(NSceneInvadeRootGui::eMode::Info);
    EXPECT_TRUE(screen->m_TroopInGuiList.empty()) << "the information mode takes them away";
    eng::World::DestroyImmediate(object);
}

TEST_F(InvadeTroopDialogsTest, TheTitleHeroCardIsAPictureForAMatchAndTappableForARevengeAndTheLevelAlignsByIt) {
    NPanelInvadeStartDlg::RegisterTemplate();
    for (const bool revenge : {false, true}) {
        m_Invade->IsRevengeState = revenge;
        // The match and the revenge keep separate targets. The flag and the matching target are
        // both filled before the dialog is built, so it finds its hero when its first frame runs.
        NInvadeInfoInstance& target = m_Invade->TargetOf(revenge);
        target.m_Nick_name = "Keeper";
        target.m_MasterInst = Hero(61, NTroopsNo::TroopsNo_None, 0);
        eng::SceneObject* object = NObjectTemplate::Find(NConstants::NPanelInvadeStartDlg_Path)->Instantiate();
        eng::testing::RunFrames(1);
        auto* dialog = object->GetComponent<NPanelInvadeStartDlg>();
        eng::SceneObject* card = dialog->m_MasterGui.Get();
        ASSERT_NE(card, nullptr) << revenge;
        EXPECT_EQ(card->Parent(), dialog->m_MasterParent.Get());
        const auto* widget = card->GetComponent<eng::GuiWidget>();
        ASSERT_NE(widget, nullptr);
        // The collider is what lets the card receive a tap, so its absence for a match makes the
        // card a plain picture.
        EXPECT_EQ(widget->HasCollider(), revenge);
        EXPECT_EQ(dialog->m_SpBtnMatchInfo.Get()->Alpha(), 1.0f);
        EXPECT_EQ(dialog->m_TxUserLevel->Pivot(), revenge ? eng::GuiPivot::Left : eng::GuiPivot::Center)
            << "the level is centred for a match, left-aligned for a revenge target";
        eng::World::DestroyImmediate(object);
    }
    // The loop ends on the revenge pass, so the flag is put back to the match state.
    m_Invade->IsRevengeState = false;
}

// A troop widget's buttons work on its own troop: the tool dialog opens on it, the formation makes it the
// collection's selected troop.
TEST_F(InvadeTroopDialogsTest, ATroopWidgetsButtonsWorkOnItsOwnTroop) {
    NPanelInvadeDefenceToolDlg::RegisterTemplate();
    eng::SceneObject* managerObject = eng::SceneObject::Create("Invade");
    managerObject->AddComponent<NInvadeManager>();
    eng::SceneObject* object = eng::SceneObject::Create("Troop");
    auto* troop = object->AddComponent<NInvadeTroopGui>();
    // Troop 3 is set before either button is pressed; both handlers take the number from this
    // widget, and the two checks below look for 3 in different places.
    troop->m_TroopsNo = NTroopsNo::TroopsNo_3;
    troop->OnClick_DefenceTool();
    ASSERT_TRUE(NPanelInvadeDefenceToolDlg::sm_Instance);
    EXPECT_EQ(NPanelInvadeDefenceToolDlg::sm_Instance->SelectTroopsNo(), NTroopsNo::TroopsNo_3);
    troop->OnClick_Formation();
    EXPECT_EQ(NCardTroopInven::SelectedTroopsNo(), 3);
    eng::World::DestroyImmediate(&NPanelInvadeDefenceToolDlg::sm_Instance->Owner());
    eng::World::DestroyImmediate(object);
    eng::World::DestroyImmediate(managerObject);
}

}  // namespace
