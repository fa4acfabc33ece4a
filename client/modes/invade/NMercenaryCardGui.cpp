/*
 * Shows one mercenary on a card: hero, ability panel, down payment, owner name and select mark.
 * The setters only change the held record or the mark and raise m_NeedUpdate; the per-frame Update
 * calls UpdateGui, which draws if the flag is up, so several changes between two frames cost one
 * drawing. A click passes the details already held by the mercenary store to the dialog, or asks
 * for them through the session.
 */
#include "client/modes/invade/NMercenaryCardGui.h"

#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NDataManager.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NCardInfo.h"
#include "client/model/NCardInstance.h"
#include "client/modes/invade/NMercenaryDlg.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"

// The sequence number and costume go into the record before NCardInfo is built from it, while
// level and enhance are set on the finished instance. The result is also null when there is no
// data manager, so callers must test it.
std::shared_ptr<NCardInstance> NMercenaryCardGui::MakeHero(std::uint32_t cardIndex, std::uint64_t cardSeq,
                                                           int level, int enhance, std::uint32_t costume) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data || !data->FindCardData(cardIndex)) {
        return nullptr;
    }
    NetCardInfo record(cardIndex);
    record.card_seq = cardSeq;
    record.costume_index = costume;
    auto hero = std::make_shared<NCardInstance>(NCardInfo(record));
    hero->SetLevel(level);
    hero->SetEnchance(enhance);
    return hero;
}

void NMercenaryCardGui::Start() {
    // The prefab is added only when no hero card is wired up yet. If that fails, m_CardInfo stays
    // empty and UpdateGui leaves the hero part out.
    if (!m_CardInfo.Get() && m_CardInfoParent.Get() && m_CardinfoPrefab) {
        if (eng::SceneObject* card = NGuiBase::AddChild(m_CardInfoParent.Get(), *m_CardinfoPrefab, false)) {
            m_CardInfo = eng::Ref<NUpdateCardInstInfo>(card->GetComponent<NUpdateCardInstInfo>());
        }
    }
    // Clicks go to this card's own button, not to the hero card's.
    if (NUpdateCardInstInfo* card = m_CardInfo.Get()) {
        if (auto* button = card->Owner().GetComponent<eng::GuiButton>()) {
            button->SetIsEnabled(false);
        }
    }
}

void NMercenaryCardGui::Update() {
    UpdateGui(false);
}

// Raises the redraw flag before the caller has written its field, which works because drawing
// waits for UpdateGui. Call it only to change the record, since reading through it would create an
// empty one.
NMercenaryCardGui::NMercenaryInfo& NMercenaryCardGui::Record() {
    if (!m_MercenaryInfo) {
        m_MercenaryInfo.emplace();
    }
    m_NeedUpdate = true;
    return *m_MercenaryInfo;
}

void NMercenaryCardGui::SetMercenaryInfo(std::optional<NMercenaryInfo> info) {
    m_MercenaryInfo = std::move(info);
    m_NeedUpdate = true;
}

void NMercenaryCardGui::SetSelect(bool select) {
    m_Select = select;
    m_NeedUpdate = true;
}

void NMercenaryCardGui::SetOwner(const std::string& owner_nickname) {
    Record().owner_nickname = owner_nickname;
}

void NMercenaryCardGui::SetOwner(std::uint64_t owner_seq) {
    Record().owenr_seq = owner_seq;
}

void NMercenaryCardGui::SetCard(std::shared_ptr<NCardInstance> card) {
    Record().card = std::move(card);
}

void NMercenaryCardGui::SetPayment(std::uint32_t payment) {
    Record().downPayment = payment;
}

void NMercenaryCardGui::Clear() {
    SetMercenaryInfo(std::nullopt);
}

void NMercenaryCardGui::UpdateGui(bool bForce) {
    if (!bForce && !m_NeedUpdate) {
        return;
    }
    m_NeedUpdate = false;
    // A record may exist without a hero, for example after SetPayment alone; the hero card is then
    // reset while the payment is still shown.
    const std::shared_ptr<NCardInstance> hero = m_MercenaryInfo ? m_MercenaryInfo->card : nullptr;
    if (NUpdateCardInstInfo* card = m_CardInfo.Get()) {
        if (hero) {
            card->SetCard_Inst(hero);
        } else {
            card->ResetCardInfo();
        }
    }
    if (NUpdateAbilityInfo* stats = m_AbilityInfo.Get()) {
        NAbilityBase* ability = nullptr;
        if (NPlayer* unit = m_Player.Get(); unit && hero) {
            // The unit has to be built from the hero before its ability is read. Without a unit or
            // a hero the panel gets null, so it does not keep the previous hero's ability.
            unit->BuildPlayerNoModel(hero);
            ability = unit->m_Ability.Get();
        }
        stats->SetAbility(ability);
    }
    if (eng::GuiLabel* label = m_lbDownPayment.Get()) {
        const std::uint32_t payment = m_MercenaryInfo ? m_MercenaryInfo->downPayment : 0;
        label->SetText(NUtil::GetMoneyString(std::to_string(payment)));
    }
    if (eng::GuiLabel* label = m_lbOwnerName.Get()) {
        // Another player's nickname: markup in it stays text.
        label->SetText(m_MercenaryInfo ? eng::GuiLabel::EscapeMarkup(m_MercenaryInfo->owner_nickname) : "");
    }
    if (eng::SceneObject* mark = m_SelectObject.Get()) {
        mark->SetActive(m_Select);
    }
}

void NMercenaryCardGui::OnClick_SelectMercenary() {
    // An owner number of 0 counts as no owner, as the lookup and the request below both need a
    // real one.
    if (!m_MercenaryInfo || m_MercenaryInfo->owenr_seq == 0 || !m_MercenaryInfo->card) {
        return;
    }
    NMercenaryInven* store = NMercenaryInven::sm_Instance.Get();
    // The hire list fills in no down payment, so the dialog gets the fetched record and not this
    // row's own.
    if (const NMercenaryInfo* fetched = store ? store->GetFriendMercenaryInfo(m_MercenaryInfo->owenr_seq) : nullptr) {
        if (NMercenaryDlg* dialog = NMercenaryDlg::sm_Instance.Get()) {
            dialog->SetHireSelectMercenary(*fetched);
        }
        return;
    }
    if (NSession* session = NSession::Existing()) {
        session->StartTask(
            session->Process_FriendMercenaryInfo(m_MercenaryInfo->owenr_seq, m_MercenaryInfo->card->Card_Seq()));
    }
}
