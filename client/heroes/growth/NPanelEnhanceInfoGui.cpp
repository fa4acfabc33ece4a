/*
 * Drives a panel where a target hero is set and other heroes are picked as its materials, with the
 * cost and chance redrawn after each change. UpdatePanelEnhanceInfoGui sets the target; Add, Set
 * and RemoveSelectCardGui edit m_SelectedCardGuiList, and a change to it ends in
 * UpdateMaterialCharCardGui, which redraws icons and figures from that list. The list holds
 * references to widgets, not heroes, so readers resolve each entry again and skip those that are
 * gone or empty. The hero list is told to leave the target out one step later, at the end of the
 * frame.
 */
#include "client/heroes/growth/NPanelEnhanceInfoGui.h"

#include "client/base/NEncoder.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroDeckInvenGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

constexpr std::int64_t kInfoGoldPerLevel = 1200;
constexpr std::int64_t kInfoGoldPerEnhance = 2400;
constexpr float kInfoChancePerLevel = 0.01f;
constexpr float kInfoChancePerEnhance = 0.015f;
constexpr float kInfoChanceMax = 0.6f;

void SetInfoText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* live = label.Get()) {
        live->SetText(text);
    }
}

// The hero a chosen widget shows; null for a gone widget or an empty one.
const NCardInstance* InfoHeroOf(const eng::Ref<NUpdateCardInstInfo>& widget) {
    const NUpdateCardInstInfo* live = widget.Get();
    // The result is a bare pointer that keeps nothing alive: use it at once and do not store it.
    return live ? live->Card_Inst().get() : nullptr;
}

// The constants' bound on the chosen widgets; its default outside a scene that holds the constants.
std::size_t InfoMaterialMax() {
    const NConstants* constants = NConstants::sm_Instance.Get();
    // The floor of 0 comes before the cast, since a negative setting would turn into a huge
    // unsigned bound. Without the constants the bound is 1.
    return static_cast<std::size_t>(std::max(constants ? constants->Card_Enhance_Mat_Max : 1, 0));
}

}  // namespace

void NPanelEnhanceInfoGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelEnhanceInfoGui>(this);
}

void NPanelEnhanceInfoGui::Start() {
    NGuiBase::Start();
    // The panel opens on the hero currently selected in the troop inventory; with none selected it
    // stays as the template left it.
    UpdatePanelEnhanceInfoGui(NCardTroopInven::FindSelectCardInst());
}

void NPanelEnhanceInfoGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Another panel may have taken over sm_Instance in its own Awake; the check keeps this one's
    // end from clearing that newer reference.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelEnhanceInfoGui::UpdatePanelEnhanceInfoGui(std::shared_ptr<NCardInstance> cardInst) {
    // The parameter is empty after the move, so everything below reads the member.
    m_CardInst = std::move(cardInst);
    if (!m_CardInst) {
        // The target is already cleared here, but the widget, icons and texts keep what they last
        // showed.
        return;
    }
    if (NUpdateCardInstInfo* base = m_CharCardGuiBase.Get()) {
        base->SetCard_Inst(m_CardInst);
        StartTask(SetExceptCardGuidCo(m_CardInst->CardGuid()), "SetExceptCardGuidCo");
    }
    UpdateMaterialCharCardGui();
}

eng::Task NPanelEnhanceInfoGui::UpdatePanelEnhanceInfoGuiCo(std::shared_ptr<NCardInstance> cardInst) {
    // Set at once and not only after the wait, so that IsTarget already refuses the new target as
    // a material during the rest of this frame.
    m_CardInst = cardInst;
    co_await eng::EndOfFrame{};
    UpdatePanelEnhanceInfoGui(std::move(cardInst));
}

// The guid is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the wait.
eng::Task NPanelEnhanceInfoGui::SetExceptCardGuidCo(std::string cardGuid) {
    // The hero list may be built in this same frame: it hears the target once the frame is done.
    co_await eng::EndOfFrame{};
    if (NHeroDeckInvenGui* list = NHeroDeckInvenGui::sm_Instance.Get()) {
        list->SetExceptCardGuid(std::move(cardGuid));
    }
}

bool NPanelEnhanceInfoGui::IsTarget(const NUpdateCardInstInfo& cardGui) const {
    // The null check matters: without a target, a widget showing no hero would otherwise compare
    // equal to it.
    return m_CardInst && cardGui.Card_Inst() == m_CardInst;
}

bool NPanelEnhanceInfoGui::ExistSelectCardGui(const NUpdateCardInstInfo* cardGui) const {
    const NCardInstance* hero = cardGui ? cardGui->Card_Inst().get() : nullptr;
    if (!hero) {
        return false;
    }
    // Heroes are matched by guid, so a second widget showing an already chosen hero counts as
    // chosen too.
    return std::any_of(m_SelectedCardGuiList.begin(), m_SelectedCardGuiList.end(),
                       [&](const eng::Ref<NUpdateCardInstInfo>& chosen) {
                           const NCardInstance* shown = InfoHeroOf(chosen);
                           return shown && shown->CardGuid() == hero->CardGuid();
                       });
}

bool NPanelEnhanceInfoGui::AddSelectCardGui(NUpdateCardInstInfo* cardGui) {
    if (!cardGui) {
        return false;
    }
    // Checked before the bound, so adding a chosen hero again succeeds without a message even when
    // the list is full. The target is likewise turned down silently, ahead of the bound.
    if (ExistSelectCardGui(cardGui)) {
        return true;
    }
    if (IsTarget(*cardGui)) {
        return false;
    }
    // With a bound of 3, the third hero is added at size 2 and a fourth is refused at size 3 with
    // the message box.
    if (m_SelectedCardGuiList.size() >= InfoMaterialMax()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_Hero_SellSelectErr_Name"),
                                      NUtil::Localize("Message_Hero_SellSelectErr"), nullptr, "");
        return false;
    }
    m_SelectedCardGuiList.emplace_back(cardGui);
    cardGui->SetSelected(true, true);
    UpdateMaterialCharCardGui();
    return true;
}

bool NPanelEnhanceInfoGui::SetSelectCardGui(NUpdateCardInstInfo* cardGui) {
    if (!cardGui) {
        return false;
    }
    if (ExistSelectCardGui(cardGui)) {
        return true;
    }
    if (IsTarget(*cardGui)) {
        return false;
    }
    // The old widgets lose their mark before the list is cleared, as the list is what leads to
    // them.
    for (const eng::Ref<NUpdateCardInstInfo>& chosen : m_SelectedCardGuiList) {
        if (NUpdateCardInstInfo* live = chosen.Get()) {
            live->SetSelected(false, true);
        }
    }
    m_SelectedCardGuiList.clear();
    m_SelectedCardGuiList.emplace_back(cardGui);
    cardGui->SetSelected(true, true);
    UpdateMaterialCharCardGui();
    return true;
}

bool NPanelEnhanceInfoGui::RemoveSelectCardGui(NUpdateCardInstInfo* cardGui) {
    const NCardInstance* hero = cardGui ? cardGui->Card_Inst().get() : nullptr;
    if (!hero) {
        return false;
    }
    const auto found = std::find_if(m_SelectedCardGuiList.begin(), m_SelectedCardGuiList.end(),
                                    [&](const eng::Ref<NUpdateCardInstInfo>& chosen) {
                                        const NCardInstance* shown = InfoHeroOf(chosen);
                                        return shown && shown->CardGuid() == hero->CardGuid();
                                    });
    if (found == m_SelectedCardGuiList.end()) {
        return false;
    }
    cardGui->SetSelected(false, true);
    // Erasing keeps the order of the rest, so at the redraw the later heroes each move up one
    // icon.
    m_SelectedCardGuiList.erase(found);
    UpdateMaterialCharCardGui();
    return true;
}

int NPanelEnhanceInfoGui::GetNeedGold() const {
    // Summed in 64 bits and clamped to the int range at the end, so large choices do not overflow.
    // A level 10 hero at enhance 2 costs 12000 + 4800 = 16800; adding a level 5 hero at enhance 0
    // makes 22800.
    std::int64_t gold = 0;
    for (const eng::Ref<NUpdateCardInstInfo>& chosen : m_SelectedCardGuiList) {
        if (const NCardInstance* hero = InfoHeroOf(chosen)) {
            gold += hero->Level() * kInfoGoldPerLevel + hero->GetCardEnhance() * kInfoGoldPerEnhance;
        }
    }
    return static_cast<int>(std::clamp<std::int64_t>(gold, 0, INT32_MAX));
}

float NPanelEnhanceInfoGui::GetChance() const {
    // A fraction, not a percentage: level 10 with enhance 2 gives 0.10 + 0.03 = 0.13. The cap
    // applies to the sum, so two level 40 heroes at enhance 0 reach 0.8 and yield 0.6.
    float chance = 0.0f;
    for (const eng::Ref<NUpdateCardInstInfo>& chosen : m_SelectedCardGuiList) {
        if (const NCardInstance* hero = InfoHeroOf(chosen)) {
            chance += static_cast<float>(hero->Level()) * kInfoChancePerLevel +
                      static_cast<float>(hero->GetCardEnhance()) * kInfoChancePerEnhance;
        }
    }
    return std::min(chance, kInfoChanceMax);
}

int NPanelEnhanceInfoGui::GetEnhance() const {
    return m_CardInst &&
                   m_CardInst->GetCardEnhance() < NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_LEVEL
               ? 1
               : 0;
}

void NPanelEnhanceInfoGui::UpdateMaterialCharCardGui() {
    // All icons are hidden first, so those beyond the present choice do not keep showing heroes
    // from an earlier one.
    for (const eng::Ref<NUpdateCardInstInfo>& icon : m_CharCardGuiMaterialList) {
        if (NUpdateCardInstInfo* live = icon.Get()) {
            live->Owner().SetActive(false);
        }
    }
    // Choice and icon share one index, and the shorter list ends the loop. A chosen widget that is
    // gone leaves its icon hidden as a gap, while chosen heroes beyond the last icon still count
    // in the figures.
    for (std::size_t i = 0; i < m_SelectedCardGuiList.size() && i < m_CharCardGuiMaterialList.size(); ++i) {
        const NUpdateCardInstInfo* chosen = m_SelectedCardGuiList[i].Get();
        NUpdateCardInstInfo* icon = m_CharCardGuiMaterialList[i].Get();
        if (chosen && chosen->Card_Inst() && icon) {
            icon->Owner().SetActive(true);
            icon->SetCard_Inst(chosen->Card_Inst());
        }
    }
    SetInfoText(m_txGoldPrice, std::to_string(GetNeedGold()));
    SetInfoText(m_txEnhaceChance, NEncoder::FloatToStr(GetChance() * 100.0f) + "%");
    SetInfoText(m_txEnhace, "+" + std::to_string(GetEnhance()));
    // The choice yields no armor, damage or life figures, so these texts are blanked.
    SetInfoText(m_txAddArmor, "");
    SetInfoText(m_txAddDamage, "");
    SetInfoText(m_txAddLife, "");
}
