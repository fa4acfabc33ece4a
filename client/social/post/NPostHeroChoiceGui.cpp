/*
 * Shows the heroes a choice post offers and carries the pick through to the send. Open pushes the
 * dialog, makes the post the waiting one and adds a card for each usable row of the chance table.
 * A tapped card comes back through SetSelectCard, which writes the hero's row index into the post
 * box model. The select button asks for a yes, and that yes runs OnClick_Choice, which sends from
 * the model's state and not from the dialog's own fields.
 */
#include "client/social/post/NPostHeroChoiceGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NChoiceBoxType.h"
#include "client/data/NDataManager.h"
#include "client/data/NRewardData.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/social/NPostInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/post/NPostChoiceSend.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

void NPostHeroChoiceGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPostHeroChoiceGui>(this);
}

void NPostHeroChoiceGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Another dialog's Awake may have taken sm_Instance over by now, so it is cleared only while
    // it still points here.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

namespace {

// The row of the card's instance comes first, its plain data row is the fallback. 0 means the card
// has no row, which SetSelectCard takes as nothing to choose.
int RowIndexOf(const NUpdateCardInstInfo& card) {
    const std::shared_ptr<const NCardData> row =
        card.Card_Inst() ? card.Card_Inst()->CardData() : card.Card_Data();
    return row ? row->m_CardIndex : 0;
}

}  // namespace

void NPostHeroChoiceGui::SetSelectCard(NUpdateCardInstInfo* card) {
    // A null card or one without a row changes nothing: the earlier pick, its mark and its name
    // line all stay.
    const int index = card ? RowIndexOf(*card) : 0;
    if (index == 0) {
        return;
    }
    if (NPostInven* post = NPostInven::sm_Instance.Get()) {
        post->m_SelectIdx = index;
    }
    m_SelectCard = eng::Ref<NUpdateCardInstInfo>(card);
    NPostShowChoice(m_TxChoice.Get(), card->Card_Inst() ? card->Card_Inst()->GetCardName() : "");
    // Marks go by row index, not by pointer, and each pass also unmarks the rest. With cards of
    // rows 7, 9 and 7, a tap on the first marks the first and third.
    for (const eng::Ref<NUpdateCardInstInfo>& entry : m_CardList) {
        if (NUpdateCardInstInfo* shown = entry.Get()) {
            shown->SetSelected(RowIndexOf(*shown) == index, false);
        }
    }
}

// The first card of that row wins; an index no card shows leaves the choice as it was.
void NPostHeroChoiceGui::SetChoiseCardInfo(int cardIndex) {
    for (const eng::Ref<NUpdateCardInstInfo>& entry : m_CardList) {
        NUpdateCardInstInfo* shown = entry.Get();
        if (shown && RowIndexOf(*shown) == cardIndex) {
            SetSelectCard(shown);
            return;
        }
    }
}

void NPostHeroChoiceGui::OnClick_Choice() {
    NPostSendChoice();
}

void NPostHeroChoiceGui::OnClick_Select() {
    const NPostInven* post = NPostInven::sm_Instance.Get();
    // Both sides must hold a choice: the dialog its card, the model its waiting post and a
    // positive index.
    if (!m_SelectCard || !post || !post->m_PostInstanace || post->m_SelectIdx <= 0) {
        return;
    }
    // The yes is bound to OnClick_Choice by name, so renaming that method means changing this
    // string and its ENG_OP entry together.
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("PERIOD_HERO_CHOICE"),
                                          NMessageBoxSlots::MakeRecord(this, "OnClick_Choice"), std::nullopt);
}

bool NPostHeroChoiceGui::IsHeroChoice(NItemType type) {
    return IsHeroChoiceBoxType(type);
}

NPostHeroChoiceGui* NPostHeroChoiceGui::Open(std::shared_ptr<const NPostInstance> post) {
    eng::SceneObject* object = NPostPushChoice(kPath, post);
    NPostHeroChoiceGui* dialog = object ? object->GetComponent<NPostHeroChoiceGui>() : nullptr;
    // A dialog without a grid goes back empty, before the post is made the waiting one.
    if (!dialog || !dialog->mGrid) {
        return dialog;
    }
    // The box's chance table lists the heroes that may be chosen.
    const NRewardData::NRewardChance offer = NPostWaitForChoice(post);
    const NRewardData::CardRows rows = offer.GetCards();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) {
            continue;
        }
        // Six cards to a line, placed by the table index. Index 7 becomes "Card[8]" at x = -300 +
        // 120 * 1 = -180 and y = -140; a null row skipped above leaves its place empty.
        eng::SceneObject* cardObject = NMessageBoxSlots::AddChild(
            *dialog->mGrid, "Card[" + std::to_string(i + 1) + "]",
            -300.0f + 120.0f * static_cast<float>(i % 6), -140.0f * static_cast<float>(i / 6));
        auto* card = cardObject->AddComponent<NUpdateCardInstInfo>();
        card->SetIsPostCheck(true);
        card->SetCard_Inst(std::make_shared<NCardInstance>(rows[i]));
        // A tap reaches the card's own click, which hands a post's card to this dialog; the card reads as
        // its hero's name.
        NMessageBoxSlots::AddTextButton(*cardObject, "Btn_Pick", 0.0f, 0.0f, card, "OnClick",
                                        card->Card_Inst()->GetCardName());
        dialog->m_CardList.emplace_back(card);
    }
    return dialog;
}

// Open depends on the mGrid set here, and SetSelectCard on m_TxChoice.
void NPostHeroChoiceGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NPostHeroChoiceGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 800, 480);
        dialog->m_TxChoice =
            eng::Ref<eng::GuiLabel>(NPostAddChoiceLines(root, "Label_Post_HeroChoice", 200.0f, -120.0f));
        dialog->mScrollView =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "ScrollView", 0.0f, 0.0f));
        dialog->mGrid = eng::Ref<eng::SceneObject>(
            NMessageBoxSlots::AddChild(*dialog->mScrollView, "CardGrid", 0.0f, 120.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Select", -100.0f, -190.0f, dialog, "OnClick_Select",
                                    "Label_Post_Choice");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 100.0f, -190.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
