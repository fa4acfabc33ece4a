// The tap's subject and the steps the tap rows share: refuse, ask, close, the busy-hero checks and the
// availability test.
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/taps/NCardTap.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/heroes/NHeroDecompositionGui.h"
#include "client/heroes/NHeroSellInfoGui.h"
#include "client/heroes/NPanelHeroOverlapDlg.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "engine/core/SceneObject.h"

#include <optional>
#include <string>

// A snapshot of the card as it is now. The tap keeps the card by reference, so the card must
// outlive it.
NCardTap NCardTap::Now(NUpdateCardInstInfo& card) {
    return NCardTap{card, card.Card_Inst(), card.Selected()};
}

// Brings back the hero and the mark from the time of the question, since the card may show another
// hero by the time of the yes. The memory is taken out on first use; a second answer falls back to
// Now.
NCardTap NCardTap::Answer(NUpdateCardInstInfo& card) {
    std::optional<NUpdateCardInstInfo::AskedTap> asked = std::move(card.m_AskedTap);
    card.m_AskedTap.reset();
    // A question declined or closed leaves its hero behind: only the box still open answers for it.
    if (!asked || !asked->box) {
        return Now(card);
    }
    return NCardTap{card, std::move(asked->hero), asked->selected};
}

std::shared_ptr<const NCardData> NCardTap::Row() const {
    return hero ? hero->CardData() : card.Card_Data();
}

// False when the card has been refilled with another hero since the question; two nulls also count
// as equal.
bool NCardTap::OnCard() const {
    return card.Card_Inst() == hero;
}

std::string NCardTap::HeroGuid() const {
    return hero ? std::to_string(hero->Card_Seq()) : std::string();
}

// Finds where the tap's hero is shown now: on the tapped card, or on the card of the deck list
// with the same sequence number. Null when neither shows it.
NUpdateCardInstInfo* NCardTap::ShownCard() const {
    if (OnCard()) {
        return &card;
    }
    NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get();
    return list && hero ? list->FindCharCardGuiByGuid(hero->Card_Seq()) : nullptr;
}

// The tap's own flag changes even when no card shows the hero, so Flip's result does not depend on
// what is on screen.
void NCardTap::Select(bool value) {
    selected = value;
    if (NUpdateCardInstInfo* shown = ShownCard()) {
        shown->SetSelected(value, true);
    }
}

bool NCardTap::Flip() {
    Select(!selected);
    return selected;
}

namespace NCardTapSteps {

void Refuse(std::string_view caption, std::string_view text) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize(caption), NUtil::Localize(text), nullptr, "");
}

namespace {

// Old memory goes first, so when no box opens nothing is left for Answer to pick up.
void Remember(NCardTap& tap, NMessageBoxYesNo* box) {
    tap.card.m_AskedTap.reset();
    if (box) {
        tap.card.m_AskedTap =
            NUpdateCardInstInfo::AskedTap{tap.hero, tap.selected, eng::Ref<eng::SceneObject>(&box->Owner())};
    }
}

}  // namespace

void Ask(NCardTap& tap, std::string_view text, std::string_view handler) {
    Remember(tap, NMessageBoxYesNo::OpenMessageBoxYesNo(
                      NUtil::Localize(text), NMessageBoxSlots::MakeRecord(&tap.card, handler), std::nullopt));
}

void Ask(NCardTap& tap, std::string_view text, std::string_view yesHandler, std::string_view noHandler) {
    Remember(tap, NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize(text),
                                                        NMessageBoxSlots::MakeRecord(&tap.card, yesHandler),
                                                        NMessageBoxSlots::MakeRecord(&tap.card, noHandler)));
}

void Close() {
    if (NPanelHeroOverlapDlg* overlap = NPanelHeroOverlapDlg::sm_Instance.Get()) {
        overlap->OnClick_Close();
    }
}

// The caller's list order decides which reason is told, and the loop stops at the first one. A
// check with an empty text is passed over: its state then does not block the hero.
bool RefuseBusy(const NCardInstance& hero, std::initializer_list<BusyCheck> checks) {
    for (const BusyCheck& check : checks) {
        bool holds = false;
        switch (check.busy) {
            case Busy::Leader:
                holds = hero.IsMasterCard();
                break;
            case Busy::Guild:
                holds = hero.IsSendTroop();
                break;
            case Busy::Training:
                holds = hero.IsSendTraining();
                break;
            case Busy::Mercenary:
                holds = hero.IsMercenary();
                break;
        }
        if (holds && !check.text.empty()) {
            Refuse(check.caption, check.text);
            return true;
        }
    }
    return false;
}

// Needs a hero. The mark follows the panel: it is set only after AddSellHeroInfo accepts, so a
// refused hero stays unmarked.
void SaleChoice(NCardTap& tap, NHeroSellInfoGui& sell) {
    if (tap.selected) {
        sell.RemoveSellHeroInfo(tap.hero->Card_Seq());
        tap.Select(false);
    } else if (sell.AddSellHeroInfo(tap.hero, false)) {
        tap.Select(true);
    }
}

void DecompositionChoice(NCardTap& tap, NHeroDecompositionGui& decomposition) {
    if (tap.selected) {
        decomposition.RemoveDecompositionHeroInfo(tap.hero->Card_Seq());
        tap.Select(false);
    } else if (decomposition.AddDecompositionHeroInfo(tap.hero.get())) {
        tap.Select(true);
    }
}

// Without a user, or with a user type numbered QA or higher, the book opens unchecked. Otherwise a
// row that IsShowCard rejects fails silently, while a card the user lacks gets a notice.
bool MayOpenBook(const NCardData& row) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user || static_cast<int>(user->m_UserType) >= static_cast<int>(UserTypeCode::QA)) {
        return true;
    }
    if (!row.IsShowCard()) {
        return false;
    }
    if (!user->IsExistedCardData(static_cast<std::uint32_t>(row.m_CardIndex))) {
        Refuse("Label_Common_Notify", "WARRING_CARD_NOT_EXISTED");
        return false;
    }
    return true;
}

// Not a pure test: a failure also runs SetTranscendCheck on the tap, so call it once and after the
// busy checks.
bool Available(NCardTap& tap) {
    if (NCardSelect::AvailableCards(tap.hero.get())) {
        return true;
    }
    NCardSelect::SetTranscendCheck(tap);
    return false;
}

// Needs a hero. True means a question was put and the tap must go no further; troop duty is asked
// about before training.
bool AskGuildMenu(NCardTap& tap) {
    if (tap.hero->IsSendTroop()) {
        Ask(tap, "Message_Guild_SendTroop_ErrToGuildMenu", "GotoGuildSendTroopMenu");
        return true;
    }
    if (tap.hero->IsSendTraining()) {
        Ask(tap, "Message_Guild_SendTraining_ErrToGuildMenu", "GotoGuildDungenMenu");
        return true;
    }
    return false;
}

}  // namespace NCardTapSteps
