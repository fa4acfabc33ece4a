/*
 * Lets the player fill five slots with heroes and sends the choice to the server. m_SelectCards
 * holds the choice and m_CardInstInfoList the widgets under the same indices; ShowSlot writes
 * both, so changes should go through it. Start sets up the hero list and the guild pool, and
 * UpdateGuildSendDeckTroopDlg loads the lent heroes into the slots. AddSelectCard and
 * RemoveSelectCard then edit the slots one at a time. Sending goes through a yes/no box, whose yes
 * calls _SendDeckTroop by name.
 */
#include "client/guild/war/NPanelGuildSendDeckTroopDlg.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/guild/war/NGuildSendTroopListGui.h"
#include "client/guild/war/NGuildWarScreens.h"
#include "client/guild/war/NGuildWarTemplates.h"
#include "client/heroes/GameSort.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/gui/GuiLabel.h"

void NPanelGuildSendDeckTroopDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelGuildSendDeckTroopDlg>(this);
}

void NPanelGuildSendDeckTroopDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer dialog may already have registered itself in Awake, and its reference must survive
    // the end of this one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

NHeroDeckInvenGui* NPanelGuildSendDeckTroopDlg::HeroList() const {
    eng::SceneObject* object = m_HeroDeckInvenGuiObj.Get();
    return object ? object->GetComponent<NHeroDeckInvenGui>() : nullptr;
}

void NPanelGuildSendDeckTroopDlg::Start() {
    NGuiBase::Start();
    // The filters are set before the list is first filled further down, so that the first fill
    // already follows them.
    if (NHeroDeckInvenGui* list = HeroList()) {
        list->SetPoupList(&GameSort::SortTool::CardInvenDefault);
        list->SetDutyFilter(kSendDuties);
        list->SetGroupCheck(false);
        list->SetExceptionTroop(false);
        list->SetExceptLockCard(false);
        list->SetEmptyMessage(NUtil::Localize("Hero_EmptyMessage_SendTroop"));
    }
    // A stale collection is being fetched: its answer fills the slots.
    if (!NCardTroopInven::DirtyFlag()) {
        if (NHeroDeckInvenGui* list = HeroList()) {
            list->UpdateHeroDeckInvenBySession(false);
        }
        UpdateGuildSendDeckTroopDlg();
    }
    if (NGuildSendTroopListGui* pool = m_SendTroopList.Get()) {
        pool->SetPoupList(&GameSort::SortTool::CardInvenMaterial);
        pool->SetEmptyMessage(NUtil::Localize("Hero_EmptyMessage_GateTroop"));
        NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        // The pool is filled here only when the request call returns false; on true it is left as
        // it is.
        if (guilds && !guilds->Request_GuildCardList(false)) {
            pool->UpdateGuildSendTroopListGui();
        }
    }
}

void NPanelGuildSendDeckTroopDlg::ShowSlot(std::size_t i, const std::shared_ptr<NCardInstance>& hero) {
    // Choice and widget are bounded separately: a slot without a widget still records its hero,
    // and an index past the array changes no choice.
    if (i < m_SelectCards.size()) {
        m_SelectCards[i] = hero;
    }
    NUpdateCardInstInfo* card = i < m_CardInstInfoList.size() ? m_CardInstInfoList[i].Get() : nullptr;
    if (!card) {
        return;
    }
    card->Owner().SetActive(hero != nullptr);
    if (hero) {
        card->SetCard_Inst(hero);
        card->SetSelected(true, true);
    } else {
        card->SetSelected(false, true);
        card->SetCard_Inst(nullptr);
        card->InitCardInfo();
    }
}

void NPanelGuildSendDeckTroopDlg::UpdateGuildSendDeckTroopDlg() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // Cleared before the store check, so no earlier list remains when the store is missing; the
    // slots themselves then keep what they show.
    m_SendCards.clear();
    if (!guilds) {
        return;
    }
    for (const std::uint64_t seq : guilds->MySendTroops()) {
        // Heroes the collection lacks are skipped and the rest move up. With 11, 12 and 13 lent
        // and 12 not found, slots 1 and 2 get 11 and 13.
        if (NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(seq)) {
            m_SendCards.push_back(std::move(hero));
        }
    }
    NHeroDeckInvenGui* list = HeroList();
    // Runs over all the slots, not just the found heroes, so leftover slots are emptied and an
    // unsent choice is overwritten. Found heroes beyond the fifth stay in m_SendCards without a
    // slot.
    for (std::size_t i = 0; i < m_SelectCards.size(); ++i) {
        const NTroopDic::CardPtr hero = i < m_SendCards.size() ? m_SendCards[i] : nullptr;
        ShowSlot(i, hero);
        if (hero && list) {
            if (NUpdateCardInstInfo* row = list->FindCharCardGuiByGuid(hero->Card_Seq())) {
                row->SetSelected(true, true);
            }
        }
    }
    if (list) {
        list->UpdateHeroDeckInven();
    }
    UpdateSupportFund();
}

bool NPanelGuildSendDeckTroopDlg::AddSelectCard(const std::shared_ptr<NCardInstance>& hero) {
    if (!hero) {
        return false;
    }
    const auto row = hero->CardData();
    for (const std::shared_ptr<NCardInstance>& chosen : m_SelectCards) {
        // Two heroes are of one family when their m_CardGroup is equal. The comparison needs both
        // data rows, so a hero without one is not refused here. This check precedes the search for
        // a slot, so a duplicate gets its message even when the slots are full, while a full row
        // alone returns false silently.
        if (chosen && row && chosen->CardData() && chosen->CardData()->m_CardGroup == row->m_CardGroup) {
            NGuildWarScreens::Refuse("GuildSendTroop_SamHeroError");
            return false;
        }
    }
    for (std::size_t i = 0; i < m_SelectCards.size(); ++i) {
        if (!m_SelectCards[i]) {
            ShowSlot(i, hero);
            return true;
        }
    }
    return false;
}

bool NPanelGuildSendDeckTroopDlg::RemoveSelectCard(const NCardInstance& hero) {
    for (std::size_t i = 0; i < m_SelectCards.size(); ++i) {
        // Compared by sequence number rather than by pointer, so a different object for the same
        // hero still finds its slot.
        if (m_SelectCards[i] && m_SelectCards[i]->Card_Seq() == hero.Card_Seq()) {
            ShowSlot(i, nullptr);
            return true;
        }
    }
    return false;
}

bool NPanelGuildSendDeckTroopDlg::IsFullTroopSend() const {
    for (const std::shared_ptr<NCardInstance>& slot : m_SelectCards) {
        if (!slot) {
            return false;
        }
    }
    return true;
}

void NPanelGuildSendDeckTroopDlg::OnClick_SendDeckTroop() {
    const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    // Without a guild store the state reads as None, and the question below still opens.
    const NGuildWarState state = guilds ? guilds->WarState() : NGuildWarState::None;
    // Lending is closed while the war is matched or fought (gate edits follow their own states).
    if (guilds && (state == NGuildWarState::Ready || state == NGuildWarState::War)) {
        NGuildWarScreens::Refuse("Cant_Troop_Send_In_War");
        return;
    }
    // The yes finds its handler by the name "_SendDeckTroop", so renaming the method means
    // changing this string and the ENG_OPERATIONS entry as well.
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Label_Common_Notify"),
                                          NUtil::Localize("DoYouSendTroop"),
                                          NMessageBoxSlots::MakeRecord(this, "_SendDeckTroop"), std::nullopt);
}

std::vector<std::uint64_t> NPanelGuildSendDeckTroopDlg::SelectedSeqs() const {
    std::vector<std::uint64_t> seqs;
    for (const std::shared_ptr<NCardInstance>& slot : m_SelectCards) {
        // Gaps close up here: slots holding 11, nothing and 13 give the list 11, 13.
        if (slot) {
            seqs.push_back(slot->Card_Seq());
        }
    }
    return seqs;
}

void NPanelGuildSendDeckTroopDlg::_SendDeckTroop() {
    // The slots are read when the yes arrives, not when the question was opened. Without an
    // existing session nothing is sent.
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_GuildCardSend(SelectedSeqs()));
    }
}

void NPanelGuildSendDeckTroopDlg::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPanelGuildSendDeckTroopDlg>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 1100, 620);
        eng::SceneObject* slots = NMessageBoxSlots::AddChild(root, "Slots", -300, 220);
        // Slots 1 to 5 sit at x -200 to 200 within their parent. They are appended in order, so
        // slot 1 becomes index 0, matching m_SelectCards.
        for (int slot = 1; slot <= kSendSlots; ++slot) {
            NUpdateCardInstInfo* card = NGuildWarTemplates::AddCard(*slots, "Slot_" + std::to_string(slot),
                                                                    -300.0f + 100.0f * slot, 0);
            card->Owner().SetActive(false);
            dialog->m_CardInstInfoList.emplace_back(card);
        }
        // If the hero list's template is not found, the object reference stays empty, HeroList
        // returns null and its callers skip the list work.
        if (const auto list = NObjectTemplate::Find(kHeroListPath)) {
            eng::SceneObject* heroes = list->Instantiate(&root);
            // Below the slots: a slot showing its hero would otherwise take the taps on the first row.
            heroes->SetLocalPosition({-300.0f, -160.0f, 0.0f});
            dialog->m_HeroDeckInvenGuiObj = eng::Ref<eng::SceneObject>(heroes);
        }
        dialog->m_SendTroopList =
            eng::Ref<NGuildSendTroopListGui>(NGuildSendTroopListGui::AddTo(root, 300, 0));
        dialog->m_lbSupportFundPerMin = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(root, "lbSupportFundPerMin", -400, -270, 200));
        dialog->m_lbSupportFundCumulative = eng::Ref<eng::GuiLabel>(
            NMessageBoxSlots::AddLabelAt(root, "lbSupportFundCumulative", -200, -270, 200));
        NMessageBoxSlots::AddButton(root, "Btn_Send", 0, -290, dialog, "OnClick_SendDeckTroop",
                                    "Label_SendTroop");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 500, 280, dialog, "OnClick_Close", "Tag_Close");
    });
}
