/*
 * Keeps the list of heroes chosen for sealing and mirrors it in rows, counters and the marks on
 * the open hero list. A tap goes through ToggleSealChoice, which adds or removes a row. Heroes are
 * matched by guid, since the same hero is shown by different slot objects here and in the hero
 * list. Confirming runs from OnClick_StartHeroSeal through a question to SendPacketHeroSeal, which
 * gathers the guids and shows a notice.
 */
#include "client/heroes/grade/NHeroSealInfoGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kSealMax = static_cast<int>(NConstantsCS::Restriction::HeroSellCount);

// The pointer leads into the card instance and is good for as long as that instance lives. A null
// slot and a slot without a hero both give null.
const std::string* GuidOf(const NUpdateCardInstInfo* card) {
    return card && card->Card_Inst() ? &card->Card_Inst()->CardGuid() : nullptr;
}

// Two slots without a hero do not count as the same hero: both guids must exist before they are
// compared.
bool SameHero(const NUpdateCardInstInfo* a, const NUpdateCardInstInfo* b) {
    const std::string* ga = GuidOf(a);
    const std::string* gb = GuidOf(b);
    return ga && gb && *ga == *gb;
}

// The hero list's own slot of that hero, when a hero list is open.
NUpdateCardInstInfo* ListSlot(const std::string& guid) {
    const NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get();
    return list ? list->FindCharCardGui(std::string_view(guid)) : nullptr;
}

}  // namespace

void NHeroSealInfoGui::Awake() {
    NAddScrollViewItem::Awake();
    sm_Instance = eng::Ref<NHeroSealInfoGui>(this);
}

void NHeroSealInfoGui::Start() {
    NAddScrollViewItem::Start();
    UpdateCount();
}

void NHeroSealInfoGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NHeroSealInfoGui::UpdateCount() {
    const int count = GetCardCount();
    if (eng::GuiLabel* seal = m_seal_count.Get()) {
        // Both labels come from one count. With three heroes chosen the first reads "3 / "
        // followed by the limit, and the second reads "3".
        seal->SetText(eng::TextFormat::Format("{0} / {1}", count, kSealMax));
    }
    if (eng::GuiLabel* rune = m_rune_count.Get()) {
        rune->SetText(std::to_string(count));
    }
}

// Does not look for duplicates; ToggleSealChoice asks IsContainCard first. With 14 chosen a hero
// still fits, with 15 the call returns false and changes nothing.
bool NHeroSealInfoGui::AddSealCardInfo(NUpdateCardInstInfo* cardInfo) {
    if (GetCardCount() >= kSealMax || !cardInfo || !cardInfo->Card_Inst()) {
        return false;
    }
    // Rows hidden by RemoveSealCardInfo are used again before a new one is made.
    eng::SceneObject* row = GetUnActiveChild();
    if (!row) {
        row = AddItemSelf();
    }
    NUpdateCardInstInfo* shown = row ? row->GetComponent<NUpdateCardInstInfo>() : nullptr;
    if (!shown) {
        return false;
    }
    row->SetActive(true);
    row->SetLocalScale(m_CardLocalScale);
    shown->SetSelected(true, false);
    shown->SetCard_Inst(cardInfo->Card_Inst());
    // The count is the size of this list, so UpdateCount has to come after the row is added.
    m_SelectedCardInstList.emplace_back(shown);
    ResetPosition();
    UpdateCount();
    return true;
}

void NHeroSealInfoGui::RemoveSealCardInfo(NUpdateCardInstInfo* cardInfo) {
    const std::string* guid = GuidOf(cardInfo);
    if (!guid) {
        return;
    }
    const auto chosen =
        std::find_if(m_SelectedCardInstList.begin(), m_SelectedCardInstList.end(),
                     [&](const eng::Ref<NUpdateCardInstInfo>& row) { return SameHero(row.Get(), cardInfo); });
    if (chosen != m_SelectedCardInstList.end()) {
        if (NUpdateCardInstInfo* row = chosen->Get()) {
            // The row is hidden, not destroyed, which leaves it for GetUnActiveChild to hand out
            // at the next choice.
            row->Owner().SetActive(false);
        }
    }
    // When the removal starts from a row of this screen, the hero list's slot is a different
    // object and has to lose its mark here. When it starts from the list's slot itself,
    // ToggleSealChoice clears the mark.
    if (NUpdateCardInstInfo* listed = ListSlot(*guid); listed && listed != cardInfo) {
        listed->SetSelected(false, false);
    }
    if (chosen != m_SelectedCardInstList.end()) {
        m_SelectedCardInstList.erase(chosen);
    }
    ResetPosition();
    UpdateCount();
}

bool NHeroSealInfoGui::IsContainCard(const NUpdateCardInstInfo* cardInfo) const {
    return std::any_of(
        m_SelectedCardInstList.begin(), m_SelectedCardInstList.end(),
        [&](const eng::Ref<NUpdateCardInstInfo>& row) { return SameHero(row.Get(), cardInfo); });
}

void NHeroSealInfoGui::ToggleSealChoice(NUpdateCardInstInfo& cardInfo) {
    // The slot's mark follows the outcome: if the hero cannot be added, for example because the
    // limit is reached, the mark is left untouched.
    if (IsContainCard(&cardInfo)) {
        RemoveSealCardInfo(&cardInfo);
        cardInfo.SetSelected(false, false);
    } else if (AddSealCardInfo(&cardInfo)) {
        cardInfo.SetSelected(true, false);
    }
}

void NHeroSealInfoGui::OnClick_Close() {
    // The marks sit on the hero list's slots, not on this screen, so they are cleared through the
    // guids before the base class closes it. Without an open hero list there is nothing to clear.
    for (const eng::Ref<NUpdateCardInstInfo>& row : m_SelectedCardInstList) {
        const std::string* guid = GuidOf(row.Get());
        NUpdateCardInstInfo* listed = guid ? ListSlot(*guid) : nullptr;
        if (listed && listed->Selected()) {
            listed->SetSelected(false, false);
        }
    }
    NAddScrollViewItem::OnClick_Close();
}

void NHeroSealInfoGui::OnClick_StartHeroSeal() {
    if (m_SelectedCardInstList.empty()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_Hero_SellNoneHeroErr_Name"),
                                      NUtil::Localize("Message_Hero_SellNoneHeroErr"), nullptr, "");
        return;
    }
    // A hero missing from the collection does not count towards the grade question.
    const NTroopDic& heroes = NCardTroopInven::TroopDic();
    // One hero is enough to change the question. The test reads the initial grade from the card
    // data, not the grade reached since: an initial grade of 5 counts, while a 4 raised later does
    // not.
    const bool highGrade =
        std::any_of(m_SelectedCardInstList.begin(), m_SelectedCardInstList.end(), [&](const auto& row) {
            const std::string* guid = GuidOf(row.Get());
            const NTroopDic::CardPtr hero = guid ? heroes.FindCardInst(std::string_view(*guid)) : nullptr;
            return hero && hero->CardData() && hero->CardData()->m_InitGrade >= 5;
        });
    // The grade changes the text alone; both questions lead to the same method when confirmed.
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize(highGrade ? "봉인대상영웅5성" : "영웅봉인여부"), this,
                                  "SendPacketHeroSeal", nullptr, "");
}

// No request carries a seal: the player is told so rather than shown a seal that never happened, and the
// chosen heroes stay.
void NHeroSealInfoGui::SendPacketHeroSeal() {
    // Checked again because this runs as the answer to a dialog, some time after the first check.
    if (m_SelectedCardInstList.empty()) {
        return;
    }
    // Cleared first, so confirming twice does not list the heroes twice. Rows that show no hero
    // are skipped, which can make this list shorter than the choice.
    m_SealCardGuids.clear();
    for (const eng::Ref<NUpdateCardInstInfo>& row : m_SelectedCardInstList) {
        if (const std::string* guid = GuidOf(row.Get())) {
            m_SealCardGuids.push_back(*guid);
        }
    }
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize("Message_Common_ComingSoon"), nullptr, "");
}
