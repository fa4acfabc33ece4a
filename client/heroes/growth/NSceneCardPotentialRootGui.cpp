/*
 * Drives the hero potential stage, where a hero at potential level 0 is awakened and a higher one
 * is enhanced with items and other heroes. The session's two chosen lists hold the materials,
 * while m_NMatInfos records the order in which they fill the slots. Previews and the presentation
 * set a target level and fraction, and Update moves the bars towards it frame by frame. Both
 * buttons lead through OnClickPotential to one request. The presentation runs DirectStart, then
 * DirectProcess per material, then DirectEnd, which returns to choosing with the hero's new state.
 */
#include "client/heroes/growth/NSceneCardPotentialRootGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/heroes/growth/NCardPotentialManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NExchangeWealthDlg.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

namespace {

using PotentialScreenRule = NConstantsCS::CardPotentialDefine;
// Used for the slots drawn, the limit on an enhancement's materials and the total in the count
// label, so these stay in step.
constexpr int kPotentialSlotCount = PotentialScreenRule::MAX_CARD_POTENTIAL_METERIAL_CNT;

void SetPotentialLabel(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* widget = label.Get()) {
        widget->SetText(text);
    }
}

std::string PotentialPlusText(int current, int added) {
    return eng::TextFormat::Format("{0}+[00FE00]{1}", current, added);
}

void PlayPotentialFade(eng::GuiTweenAlpha* tween, float from, float to) {
    if (!tween) {
        return;
    }
    // EndFade switches off the group that faded out, so the object must be active again before its
    // tween can play.
    tween->Owner().SetActive(true);
    tween->SetFrom(from);
    tween->SetTo(to);
    // Rewinds a tween that has already run, so that it plays from the new start value instead of
    // staying at its end.
    tween->SetTweenFactor(0.0f);
    tween->ResetToBeginning();
    tween->SetEnabled(true);
    tween->PlayForward();
}

}  // namespace

void NSceneCardPotentialRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneCardPotentialRootGui>(this);
}

void NSceneCardPotentialRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    // Clears the shared reference only if it still points here, so a screen that registered later
    // keeps its place.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneCardPotentialRootGui::Start() {
    NSceneRootGuiBase::Start();
    // Both lists run parallel to m_SelectMatInfo: index i is the same slot in all three. A slot
    // without an object keeps empty references, which the later loops skip.
    m_ItemInfos.assign(m_SelectMatInfo.size(), {});
    m_CardInfos.assign(m_SelectMatInfo.size(), {});
    for (std::size_t i = 0; i < m_SelectMatInfo.size(); ++i) {
        if (eng::SceneObject* slot = m_SelectMatInfo[i].Get()) {
            m_ItemInfos[i] = eng::Ref<NUpdateItemInfo>(slot->GetComponentInChildren<NUpdateItemInfo>(true));
            m_CardInfos[i] =
                eng::Ref<NUpdateCardInstInfo>(slot->GetComponentInChildren<NUpdateCardInstInfo>(true));
        }
    }
    // Opens in the choosing state, with the same visibility EndFade leaves after a fade back from
    // the presentation.
    for (const auto& tween : m_EnhanceObjects) {
        if (tween) {
            tween->Owner().SetActive(true);
        }
    }
    for (const auto& tween : m_PresentObjects) {
        if (tween) {
            tween->Owner().SetActive(false);
        }
    }
    // Everything below reads the hero, so it is looked up first. InitHeroEnhanceGui then sets both
    // ends of the bar, and UpdateHerPotentialGui at the end moves only the target for materials
    // already chosen.
    m_OwnerCard = NCardTroopInven::FindSelectCardInst();
    if (NPlayer* figure = m_PlayerInGui.Get(); figure && m_OwnerCard) {
        figure->BuildPlayerNoModel(m_OwnerCard);
    }
    InitModeGui();
    InitHeroEnhanceGui();
    ClearMat();
    UpdateCount();
    UpdateHerPotentialGui();
}

void NSceneCardPotentialRootGui::Update() {
    NSceneRootGuiBase::Update();
    UpdateSlider();
}

std::uint16_t NSceneCardPotentialRootGui::OwnerGrade() const {
    // The max comes before the cast because a negative grade would wrap in 16 bits: -1 would turn
    // into 65535. No hero gives 0.
    return m_OwnerCard ? static_cast<std::uint16_t>(std::max(m_OwnerCard->GetCardGrade(), 0)) : 0;
}

std::uint16_t NSceneCardPotentialRootGui::OwnerMaxLevel() const {
    // Same guard as for the grade; without a hero the highest level is 0, which also bounds the
    // bar's level.
    return m_OwnerCard ? static_cast<std::uint16_t>(std::max(m_OwnerCard->MaxPotentialLevel(), 0)) : 0;
}

// The mode is not stored but read from the hero each time, so once an awakening has raised the
// level, the next InitModeGui switches to enhancement. Without a hero the answer is false.
bool NSceneCardPotentialRootGui::IsAwakeMode() const {
    return m_OwnerCard && m_OwnerCard->PotentialLevel() == 0;
}

int NSceneCardPotentialRootGui::SelectedMaterialCount() const {
    const NSession* session = NSession::sm_Session();
    // Items and heroes share the same slots, so they are counted together: two items and one hero
    // make 3.
    return session
               ? static_cast<int>(session->m_SelectItemInstList.size() + session->m_SelectCardInstList.size())
               : 0;
}

// ---- modes and preview ----

void NSceneCardPotentialRootGui::InitModeGui() {
    // Read once so that both groups and the material filter follow the same mode; exactly one of
    // the two groups is switched on.
    const bool awake = IsAwakeMode();
    if (eng::SceneObject* group = m_AwakeModeObj.Get()) {
        group->SetActive(awake);
    }
    if (eng::SceneObject* group = m_EnhanceModeObj.Get()) {
        group->SetActive(!awake);
    }
    FilterMaterials(awake);
}

void NSceneCardPotentialRootGui::InitHeroEnhanceGui() {
    if (!m_OwnerCard) {
        return;
    }
    const std::uint16_t grade = OwnerGrade();
    const std::uint16_t cap = OwnerMaxLevel();
    const std::uint32_t points = m_OwnerCard->PotentialTotalPoint();
    // Judged on the hero's own points only; UpdateHerPotentialGui judges again with the chosen
    // materials included.
    m_PotentialPosiible = NCardData::IsPotentialEnhancePossible(grade, points, cap);
    NCardData::PotentialCalculator(grade, points, cap, m_FromEnhance, m_CurPos);
    // With the target equal to the shown state the bar stands still until a preview or the
    // presentation moves it.
    m_ToEnhance = m_FromEnhance;
    m_ToPos = m_CurPos;
    // The points are unsigned 32-bit but the text takes an int, so they are cut at INT32_MAX first
    // to avoid a negative number.
    UpdatePotentialText(static_cast<int>(std::min<std::uint32_t>(points, INT32_MAX)), 0);
    UpdateSlider(m_CurPos);
    // DirectProcess sets its own speed for each material; choosing goes back to the configured
    // one.
    SliderSpeed = m_SliderSpeed;
    DirectPoint = 0;
    // DirectStart does not reset this sum, so it must be 0 again before another presentation
    // begins.
    DirectAddPoint = 0;
}

// Previews the chosen materials by moving only the target; m_FromEnhance and m_CurPos stay, which
// is why the bar slides there instead of jumping. Call it after each change to the chosen lists,
// since PossibleAddMat depends on the flag set here.
void NSceneCardPotentialRootGui::UpdateHerPotentialGui() {
    const NSession* session = NSession::sm_Session();
    if (!m_OwnerCard || !session) {
        return;
    }
    const std::uint16_t grade = OwnerGrade();
    const std::uint16_t cap = OwnerMaxLevel();
    const std::int64_t held = m_OwnerCard->PotentialTotalPoint();
    const std::int64_t added = NCardPotentialManager::GetHeroPotentialPoint(
        m_OwnerCard.get(), session->m_SelectItemInstList, session->m_SelectCardInstList);
    // Added in 64 bits and then clamped, so a large sum stops at UINT32_MAX instead of wrapping
    // round to a small total.
    const auto total = static_cast<std::uint32_t>(std::clamp<std::int64_t>(held + added, 0, UINT32_MAX));
    m_PotentialPosiible = NCardData::IsPotentialEnhancePossible(grade, total, cap);
    NCardData::PotentialCalculator(grade, total, cap, m_ToEnhance, m_ToPos);
    // The held points are passed with 0 added; UpdatePotentialText reads the chosen materials from
    // the session for the m_CardEnchantPoint labels. It must follow the calculator because it
    // prints m_ToEnhance.
    UpdatePotentialText(static_cast<int>(std::min<std::int64_t>(held, INT32_MAX)), 0);
    m_EnhanceSuccess = true;
}

void NSceneCardPotentialRootGui::UpdatePotentialText(int current, int added) {
    const NSession* session = NSession::sm_Session();
    if (m_OwnerCard) {
        SetPotentialLabel(m_Enhance, eng::TextFormat::Format("+{0}", m_OwnerCard->PotentialLevel()));
    }
    SetPotentialLabel(m_EnhanceTo, eng::TextFormat::Format("+{0}", m_ToEnhance));
    SetPotentialLabel(m_EnhancePersent, PotentialPlusText(current, added));
    if (m_OwnerCard && session) {
        const std::int64_t cap = NCardData::PotentialTotalPoint(OwnerGrade(), OwnerMaxLevel());
        // The points still missing to the highest level. With 1000 needed there and 900 held, room
        // is 100, so materials worth 150 are shown as 100; a hero past the total gets 0.
        const std::int64_t room = std::clamp<std::int64_t>(cap - m_OwnerCard->PotentialTotalPoint(), 0, cap);
        const std::int64_t chosen = NCardPotentialManager::GetHeroPotentialPoint(
            m_OwnerCard.get(), session->m_SelectItemInstList, session->m_SelectCardInstList);
        for (const auto& label : m_CardEnchantPoint) {
            SetPotentialLabel(label, PotentialPlusText(current, static_cast<int>(std::min(chosen, room))));
        }
    }
    if (session) {
        SetPotentialLabel(
            m_NeedEnhanceGold,
            NUtil::GetMoneyString(std::to_string(NCardPotentialManager::GetHeroPotentialEnhanceNeedGold(
                m_OwnerCard.get(), session->m_SelectItemInstList, session->m_SelectCardInstList))));
    }
    // The awakening price depends on the hero and not on the chosen materials, so it is written
    // even without a session.
    SetPotentialLabel(m_NeedAwakeGold,
                      NUtil::GetMoneyString(std::to_string(
                          NCardPotentialManager::GetHeroPotentialAwakeNeedGold(m_OwnerCard.get()))));
}

// ---- bars ----

void NSceneCardPotentialRootGui::UpdateSlider(float pos) {
    for (const auto& bar : m_EnhanceSlider) {
        if (eng::GuiSlider* slider = bar.Get()) {
            slider->SetValue(pos);
        }
    }
}

// The bar wraps from 1 to 0 at each level passed upward (0 to 1 downward), snaps to its target within one
// frame's movement, shows full at the hero's highest level and never falls below the target level.
void NSceneCardPotentialRootGui::UpdateSlider() {
    if (IsSlideComplete() || !NConstants::sm_Instance) {
        return;
    }
    const int top = OwnerMaxLevel();
    // Levels are compared before fractions: going from level 2 at 0.8 to level 3 at 0.1 is upward
    // although the fraction gets smaller.
    const bool up = m_FromEnhance < m_ToEnhance || (m_FromEnhance == m_ToEnhance && m_CurPos < m_ToPos);
    // Scaled by frame time, so the pace is the same at any frame rate: a speed of 1.2 over 0.05
    // seconds moves 0.06 of a level.
    const float step = SliderSpeed * eng::Time::DeltaTime();
    bool full = false;
    if (up) {
        m_CurPos += step;
        // Looks one more step ahead after moving. With a target of 0.50 and a step of 0.06, a bar
        // at 0.40 goes to 0.46, and as 0.52 would pass the target it lands on 0.50 now. Without
        // the snap it would overshoot and keep running.
        if (m_FromEnhance == m_ToEnhance && m_CurPos + step >= m_ToPos) {
            m_CurPos = m_ToPos;
            full = m_FromEnhance == top;
        } else if (m_CurPos >= 1.0f) {
            // The excess is dropped: level 2 at 0.98 plus 0.06 becomes level 3 at 0, not at 0.04.
            // The clamp stops the level at the hero's highest.
            m_FromEnhance = std::clamp(m_FromEnhance + 1, 0, top);
            m_CurPos = 0.0f;
            full = m_FromEnhance == top;
        }
    } else {
        m_CurPos -= step;
        if (m_FromEnhance == m_ToEnhance && m_CurPos - step <= m_ToPos) {
            m_CurPos = m_ToPos;
        } else if (m_CurPos <= 0.0f) {
            // The lower bound is the target level, cut at top because std::clamp requires its
            // lower bound not to exceed its upper one. Level 3 at 0.04 minus 0.06 becomes level 2
            // at 1, if the target is that low.
            m_FromEnhance = std::clamp(m_FromEnhance - 1, std::min(m_ToEnhance, top), top);
            m_CurPos = 1.0f;
        }
    }
    SetPotentialLabel(m_EnhancePresent, eng::TextFormat::Format("+{0}", m_FromEnhance));
    // Only the drawn value is forced to 1 at the highest level; m_CurPos keeps the real fraction
    // for the next frame's comparison.
    UpdateSlider(full ? 1.0f : m_CurPos);
}

// ---- material slots ----

void NSceneCardPotentialRootGui::ClearMat() {
    // Empties the widgets and the slot order but leaves the session's chosen lists alone, so the
    // count and the points are not changed by this call.
    for (const auto& widget : m_ItemInfos) {
        if (NUpdateItemInfo* item = widget.Get()) {
            item->SetItem_Inst(nullptr);
            item->InitItemInfo();
        }
    }
    for (const auto& widget : m_CardInfos) {
        if (NUpdateCardInstInfo* card = widget.Get()) {
            card->SetCard_Inst(nullptr);
            card->InitCardInfo();
        }
    }
    m_NMatInfos.clear();
    if (eng::GuiScrollView* list = m_MatUIScrollView.Get()) {
        list->ResetPosition();
    }
}

void NSceneCardPotentialRootGui::AddMat(const std::shared_ptr<NCardInstance>& inst) {
    if (!inst) {
        return;
    }
    // Only kind and number are stored, and UpdateMatItem looks the hero up in the session's list.
    // It must therefore be in that list before this call, or its slot is drawn empty.
    m_NMatInfos.push_back({false, inst->Card_Seq()});
    UpdateMatItem();
}

void NSceneCardPotentialRootGui::AddMat(const std::shared_ptr<NItemInstance>& inst) {
    if (!inst) {
        return;
    }
    // The flag marks an item, so an item and a hero with equal numbers are never mistaken for each
    // other in the lookups.
    m_NMatInfos.push_back({true, inst->ItemSeq()});
    UpdateMatItem();
}

void NSceneCardPotentialRootGui::RemoveMat(const std::shared_ptr<NCardInstance>& inst) {
    if (!inst) {
        return;
    }
    // The kind is tested along with the number, so an item's entry is not removed in place of the
    // hero's.
    const auto found = std::find_if(m_NMatInfos.begin(), m_NMatInfos.end(), [&inst](const NMatInfo& info) {
        return !info.isItem && info.seq == inst->Card_Seq();
    });
    if (found != m_NMatInfos.end()) {
        // Later entries move up, so the redraw leaves no gap: A, B, C without B is shown as A, C
        // and an empty slot.
        m_NMatInfos.erase(found);
    }
    UpdateMatItem();
}

void NSceneCardPotentialRootGui::RemoveMat(const std::shared_ptr<NItemInstance>& inst) {
    if (!inst) {
        return;
    }
    const auto found = std::find_if(m_NMatInfos.begin(), m_NMatInfos.end(), [&inst](const NMatInfo& info) {
        return info.isItem && info.seq == inst->ItemSeq();
    });
    if (found != m_NMatInfos.end()) {
        m_NMatInfos.erase(found);
    }
    // Redraws even when no entry was found, which brings the slots back in line with the session's
    // list.
    UpdateMatItem();
}

// Redraws each slot from m_NMatInfos instead of patching the one that changed, so adding and
// removing share one path. Entries beyond the slot count are kept but not drawn.
void NSceneCardPotentialRootGui::UpdateMatItem() {
    const NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    for (int i = 0; i < kPotentialSlotCount; ++i) {
        // Slots past the last entry get no info and end up cleared below. The widget lists are
        // bounds-checked too, as their length comes from m_SelectMatInfo and not from the slot
        // count.
        const NMatInfo* info = i < static_cast<int>(m_NMatInfos.size()) ? &m_NMatInfos[i] : nullptr;
        NUpdateItemInfo* item = i < static_cast<int>(m_ItemInfos.size()) ? m_ItemInfos[i].Get() : nullptr;
        NUpdateCardInstInfo* card = i < static_cast<int>(m_CardInfos.size()) ? m_CardInfos[i].Get() : nullptr;
        std::shared_ptr<NItemInstance> shownItem;
        std::shared_ptr<NCardInstance> shownCard;
        if (info && info->isItem) {
            // An entry whose material has left the session's list finds nothing here, and its slot
            // is drawn empty.
            for (const auto& chosen : session->m_SelectItemInstList) {
                if (chosen && chosen->ItemSeq() == info->seq) {
                    shownItem = chosen;
                    break;
                }
            }
        } else if (info) {
            for (const auto& chosen : session->m_SelectCardInstList) {
                if (chosen && chosen->Card_Seq() == info->seq) {
                    shownCard = chosen;
                    break;
                }
            }
        }
        // Both widgets of a slot are written each time, and at most one gets a material. This
        // clears the old hero when an item moves into its slot, and the other way round.
        if (item) {
            item->SetItem_Inst(shownItem);
            if (!shownItem) {
                item->InitItemInfo();
            }
        }
        if (card) {
            card->SetCard_Inst(shownCard);
            if (!shownCard) {
                card->InitCardInfo();
            }
        }
    }
}

bool NSceneCardPotentialRootGui::PossibleAddMat() const {
    if (!m_OwnerCard) {
        return false;
    }
    const int chosen = SelectedMaterialCount();
    if (!IsAwakeMode()) {
        // Enhancement needs both a free slot and room for more points. The flag comes from the
        // last preview, so it is current only if UpdateHerPotentialGui ran after the last change.
        return chosen < kPotentialSlotCount && m_PotentialPosiible;
    }
    // An awakening takes a single material.
    return chosen < static_cast<int>(PotentialScreenRule::DEFAULT_UNLOCK_LEVEL);
}

void NSceneCardPotentialRootGui::UpdateCount() {
    if (eng::GuiLabel* label = m_lbSelectCount.Get(); label && NSession::sm_Session()) {
        label->SetText(eng::TextFormat::Format("{0}/{1}", SelectedMaterialCount(), kPotentialSlotCount));
    }
}

// ---- the request road ----

void NSceneCardPotentialRootGui::OnClick_AwakePotential() {
    OnClickPotential(true);
}

void NSceneCardPotentialRootGui::OnClick_EnhancePotential() {
    OnClickPotential(false);
}

// The mode decides only which price is asked; the checks and the request are the same for both
// buttons.
void NSceneCardPotentialRootGui::OnClickPotential(bool awake) {
    const NSession* session = NSession::sm_Session();
    if (!session || !m_OwnerCard || !NCardPotentialManager::CheckPossiblePotential(m_OwnerCard.get())) {
        return;
    }
    // One kind of material is enough, so the refusal appears only when both lists are empty.
    if (session->m_SelectItemInstList.empty() && session->m_SelectCardInstList.empty()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Item_NoneItemErr"), nullptr, "");
        return;
    }
    const int gold =
        awake ? NCardPotentialManager::GetHeroPotentialAwakeNeedGold(m_OwnerCard.get())
              : NCardPotentialManager::GetHeroPotentialEnhanceNeedGold(
                    m_OwnerCard.get(), session->m_SelectItemInstList, session->m_SelectCardInstList);
    if (NUserInstance::CheckWealthBalance(WealthType::Gold, gold)) {
        SendPacket_CardPotentialEnhance();
        return;
    }
    // The exchange covers the missing gold with rubies and then sends by name.
    NExchangeWealthDlg::OpenMessageBox(WealthType::Ruby, WealthType::Gold, static_cast<std::uint32_t>(gold),
                                       this, "SendPacket_CardPotentialEnhance", nullptr, "");
}

// Called directly when the gold suffices, otherwise by name from the exchange dialog, so renaming
// it means changing that string too. As time may pass in between, session and hero are checked
// again.
void NSceneCardPotentialRootGui::SendPacket_CardPotentialEnhance() {
    NSession* session = NSession::sm_Session();
    if (!session || !m_OwnerCard) {
        return;
    }
    // Each material once, in the order chosen: the server takes one count per listed item.
    std::vector<std::uint64_t> items;
    for (const auto& item : session->m_SelectItemInstList) {
        // Empty entries and repeats are left out: 4, 8, 4 becomes 4, 8.
        if (item && std::find(items.begin(), items.end(), item->ItemSeq()) == items.end()) {
            items.push_back(item->ItemSeq());
        }
    }
    std::vector<std::uint64_t> heroes;
    for (const auto& hero : session->m_SelectCardInstList) {
        if (hero && std::find(heroes.begin(), heroes.end(), hero->Card_Seq()) == heroes.end()) {
            heroes.push_back(hero->Card_Seq());
        }
    }
    // Stops only if neither kind is left after filtering, or if the hero has no number to send.
    if (m_OwnerCard->Card_Seq() == 0 || (items.empty() && heroes.empty())) {
        return;
    }
    // Started on the session rather than on this screen; the two number lists are moved into the
    // call and are not to be used afterwards.
    session->StartTask(
        session->Process_CardPotentialEnhance(m_OwnerCard->Card_Seq(), std::move(items), std::move(heroes)));
}

void NSceneCardPotentialRootGui::OnClick_PreSceneStage() {
    if (NCardPotentialManager* manager = NCardPotentialManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NSceneCardPotentialRootGui::OnClick_Help() {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize("Message_Common_ComingSoon"), nullptr, "");
}

void NSceneCardPotentialRootGui::PushResultDlg() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get(); manager && m_ResultDlg) {
        manager->PushDialog(*m_ResultDlg);
    }
}

// ---- presentation ----

void NSceneCardPotentialRootGui::DirectStart() {
    // Blocks touches until DirectEnd closes the box, so the two calls have to be paired.
    NPopupNoTouchBox::OpenPopupNoTouchBoxV2(false);
    SetTweenFade(true);
    if (!m_OwnerCard) {
        m_OwnerCard = NCardTroopInven::FindSelectCardInst();
    }
    // The text counts up from the total held before the request, not from the hero's current
    // points, which may already include the gain.
    DirectPoint = NCardPotentialManager::sm_LastSelectPotentialPoint;
    if (m_OwnerCard) {
        // The bars start again from the total before the request.
        NCardData::PotentialCalculator(OwnerGrade(), static_cast<std::uint32_t>(std::max(DirectPoint, 0)),
                                       OwnerMaxLevel(), m_FromEnhance, m_CurPos);
        // Both ends start at the old state, so nothing moves until DirectProcess sets a new
        // target.
        m_ToEnhance = m_FromEnhance;
        m_ToPos = m_CurPos;
    }
    UpdatePotentialText(DirectPoint, 0);
    UpdateSlider(m_CurPos);
}

// Plays one material; if both are given the item wins, and with neither it returns 0 and changes
// nothing. Starting from 300 with materials worth 40 and 60, the first call shows 300 plus 40 and
// aims at 340, the second shows 340 plus 60 and aims at 400.
float NSceneCardPotentialRootGui::DirectProcess(const NItemInstance* mat_item,
                                                const NCardInstance* mat_card) {
    int points = 0;
    if (mat_item) {
        points = NCardPotentialManager::GetHeroPotentialPoint(m_OwnerCard.get(), mat_item);
    } else if (mat_card) {
        points = NCardPotentialManager::GetHeroPotentialPoint(m_OwnerCard.get(), mat_card);
    } else {
        return 0.0f;
    }
    DirectAddPoint += points;
    // The target is the starting total plus the sum so far, widened before adding so that two
    // large ints cannot overflow.
    const std::int64_t reached =
        static_cast<std::int64_t>(NCardPotentialManager::sm_LastSelectPotentialPoint) + DirectAddPoint;
    NCardData::PotentialCalculator(
        OwnerGrade(), static_cast<std::uint32_t>(std::clamp<std::int64_t>(reached, 0, UINT32_MAX)),
        OwnerMaxLevel(), m_ToEnhance, m_ToPos);
    NCardPotentialManager::sm_LastPersentPoint = points;
    // Has to run before DirectPoint grows, or this material's points would appear in both halves
    // of the text.
    UpdatePotentialText(DirectPoint, points);
    DirectPoint += points;
    // Distance in levels, measured from where the bar is now: from level 1 at 0.75 to level 3 at
    // 0.25 is 3.25 minus 1.75, so 1.5 levels.
    const float distance =
        (static_cast<float>(m_ToEnhance) + m_ToPos) - (static_cast<float>(m_FromEnhance) + m_CurPos);
    // Spreads the distance over m_SliderTime: 1.5 levels in 1 second give a speed of 1.5. The
    // minimum keeps the bar moving when the distance is tiny.
    SliderSpeed = std::max(distance / m_SliderTime, m_SliderMinSpeed);
    return m_SliderTime;
}

void NSceneCardPotentialRootGui::DirectEnd() {
    NPopupNoTouchBox::ClosePopupNoTouchBox();
    SetTweenFade(false);
    UpdateEnd();
}

void NSceneCardPotentialRootGui::UpdateEnd() {
    // The mode comes first because an awakening changes it; the hero must already hold the result
    // when this runs.
    InitModeGui();
    InitHeroEnhanceGui();
    ClearMat();
    UpdateCount();
    UpdateHerPotentialGui();
    // Jumps to the target UpdateHerPotentialGui has just set, so the return to choosing shows no
    // leftover slide.
    m_FromEnhance = m_ToEnhance;
    m_CurPos = m_ToPos;
    UpdateSlider(m_CurPos);
}

void NSceneCardPotentialRootGui::SetTweenFade(bool fade) {
    // Kept for EndFade, which needs the direction once the tweens are done.
    m_Fade = fade;
    for (const auto& tween : m_EnhanceObjects) {
        // The two groups cross over: with fade true the choosing objects go from 1 to 0 while the
        // presentation objects go from 0 to 1, and false reverses both.
        PlayPotentialFade(tween.Get(), fade ? 1.0f : 0.0f, fade ? 0.0f : 1.0f);
    }
    for (const auto& tween : m_PresentObjects) {
        PlayPotentialFade(tween.Get(), fade ? 0.0f : 1.0f, fade ? 1.0f : 0.0f);
    }
}

// Settles visibility by the direction SetTweenFade stored. It belongs after the tweens have
// finished, since switching a group off earlier would cut its fade short.
void NSceneCardPotentialRootGui::EndFade() {
    for (const auto& tween : m_EnhanceObjects) {
        if (tween) {
            tween->Owner().SetActive(!m_Fade);
        }
    }
    for (const auto& tween : m_PresentObjects) {
        if (tween) {
            tween->Owner().SetActive(m_Fade);
        }
    }
}
