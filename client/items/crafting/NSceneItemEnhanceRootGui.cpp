/*
 * Gathers materials for one item, previews the points they add and plays the presentation of an
 * enhance. Start builds the slots, InitGui loads the target and empties the list, and UpdateGui
 * recomputes the goal whenever m_matItemList changes. The bar runs apart from this: m_FromEnhance
 * and m_CurPos say where it stands, m_ToEnhance and m_ToPos where it should go, and Update moves
 * the first pair toward the second. OnStart_Direct and OnEnd_Direct bracket the presentation and
 * finish with the result dialog. The target is looked up by the session's selected guid each time
 * it is needed.
 */
#include "client/items/crafting/NSceneItemEnhanceRootGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NNotice.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/crafting/NItemEnhanceManager.h"
#include "client/items/crafting/NItemEnhanceResultDlg.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"

#include "engine/anim/Animation.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/text/NumberText.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <string>

namespace item_enhance_screen {

constexpr int kTopLevel = NConstantsCS::ItemEnhanceDefine::MAX_ITEM_ENHANCE_LEVEL;
constexpr float kSkipTimeScale = 4.0f;

void Write(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(text);
    }
}

// The level and the share of the next level that the points make, as the bar shows them.
void BarOf(int grade, std::uint32_t points, int& level, float& position) {
    // Zeroed first, so the caller gets defined values even where the calculator writes none.
    level = 0;
    position = 0.0f;
    NItemData::EnhanceCalculator(grade, points, level, position);
}

}  // namespace item_enhance_screen

void NSceneItemEnhanceRootGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneItemEnhanceRootGui>(this);
}

void NSceneItemEnhanceRootGui::Start() {
    NGuiBase::Start();
    // The slots need both the anchor and the prefab. Without them the slot list stays empty, and
    // the code below copes with that.
    if (eng::SceneObject* anchor = m_wgInfoBase.Get(); anchor && m_objInfoPrefab) {
        if (eng::SceneObject* slot = AddChild(anchor, *m_objInfoPrefab, true)) {
            m_BaseItemInfo = eng::Ref<NUpdateItemInfo>(slot->GetComponent<NUpdateItemInfo>());
        }
        m_MaterialItemInfos.clear();
        for (const eng::Ref<eng::SceneObject>& materialAnchor : m_wgMaterialItem) {
            eng::SceneObject* slot =
                materialAnchor ? AddChild(materialAnchor.Get(), *m_objInfoPrefab, true) : nullptr;
            NUpdateItemInfo* info = slot ? slot->GetComponent<NUpdateItemInfo>() : nullptr;
            if (info) {
                // A material slot starts hidden; UpdateGui shows it once the list has an item for
                // it.
                slot->SetActive(false);
            }
            // An anchor without a slot still gets an entry, a null one. This keeps slot i, anchor
            // i and material i in line.
            m_MaterialItemInfos.emplace_back(info);
        }
    }
    if (eng::SceneObject* direct = m_DirectObj.Get()) {
        direct->SetActive(false);
    }
    m_matItemList.clear();
    if (const std::shared_ptr<NItemInstance> target = TargetItem()) {
        // The level before any enhance; OnEnd_Direct compares it with the level reached.
        m_BaseEnhance = target->GetItemEnhance();
    }
    InitGui();
    UpdateCount();
    StartTask(ResetScrollCo(), "ResetScrollCo");
}

void NSceneItemEnhanceRootGui::OnEnable() {
    NGuiBase::OnEnable();
    // If this runs ahead of Start, the slot list is still empty and the redraw finds no material
    // slots to fill.
    UpdateGui();
}

void NSceneItemEnhanceRootGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

eng::Task NSceneItemEnhanceRootGui::ResetScrollCo() {
    // The reset waits for the end of the frame, so that what the frame adds to the view is there
    // before its position is set.
    co_await eng::EndOfFrame{};
    if (eng::GuiScrollView* view = m_UIScrollView.Get()) {
        view->ResetPosition();
    }
}

std::shared_ptr<NItemInstance> NSceneItemEnhanceRootGui::TargetItem() {
    const NSession* session = NSession::Existing();
    if (!session) {
        return nullptr;
    }
    const std::string_view guid = session->m_SelectItemGuid;
    // Items in the inventory are tried first, then those held by cards, so an equipped item can be
    // enhanced too. A guid found in neither gives whatever the card lookup returns.
    if (std::shared_ptr<NItemInstance> held = NItemInven::Instance().FindItemInst(guid)) {
        return held;
    }
    return NCardTroopInven::FindItemInst(guid);
}

std::shared_ptr<NItemInstance> NSceneItemEnhanceRootGui::GetOwnerItemInst() const {
    const NUpdateItemInfo* slot = m_BaseItemInfo.Get();
    return slot ? slot->Item_Inst() : nullptr;
}

std::shared_ptr<NItemInstance> NSceneItemEnhanceRootGui::GetMatItemInst(int nIndex) const {
    // Reads the slot on the screen, not the chosen list; an index outside the slots gives null.
    if (nIndex < 0 || nIndex >= static_cast<int>(m_MaterialItemInfos.size())) {
        return nullptr;
    }
    const NUpdateItemInfo* slot = m_MaterialItemInfos[static_cast<std::size_t>(nIndex)].Get();
    return slot ? slot->Item_Inst() : nullptr;
}

std::vector<std::shared_ptr<NItemInstance>> NSceneItemEnhanceRootGui::GetMatItemInsts() const {
    // Reads the chosen list and leaves out null entries, whereas GetMatCount counts the list as it
    // stands.
    std::vector<std::shared_ptr<NItemInstance>> materials;
    std::copy_if(m_matItemList.begin(), m_matItemList.end(), std::back_inserter(materials),
                 [](const auto& material) { return material != nullptr; });
    return materials;
}

int NSceneItemEnhanceRootGui::GetMatCount() const {
    return static_cast<int>(m_matItemList.size());
}

bool NSceneItemEnhanceRootGui::IsContainItem(const NUpdateItemInfo* itemInfo) const {
    if (!itemInfo || !itemInfo->Item_Inst()) {
        return false;
    }
    const std::string guid = itemInfo->Item_Inst()->ItemGuid();
    // Compared by guid and not by pointer, so another instance object of the same item still
    // counts as chosen.
    return std::any_of(m_matItemList.begin(), m_matItemList.end(),
                       [&guid](const auto& material) { return material && material->ItemGuid() == guid; });
}

bool NSceneItemEnhanceRootGui::AddItemInfo(const NUpdateItemInfo* itemInfo) {
    // m_EnhancePosiible is worked out from the target's points plus those of the chosen materials,
    // so a choice that uses up the room closes the list to more. Nothing is added while an enhance
    // is under way either.
    if (!itemInfo || !itemInfo->Item_Inst() || m_EnhanceProcess || !m_EnhancePosiible) {
        return false;
    }
    const std::shared_ptr<NItemInstance> target = TargetItem();
    if (!target || target->ItemGuid() == itemInfo->Item_Inst()->ItemGuid() ||
        target->GetItemEnhance() >= item_enhance_screen::kTopLevel) {
        return false;
    }
    // Tested before the duplicate check: with a full list even an item already chosen gives false.
    if (m_matItemList.size() >= NConstantsCS::ItemEnhanceDefine::MAX_ITEM_ENHANCE_METERIAL_CNT) {
        return false;
    }
    // An item chosen before is not added twice, yet the answer is still true.
    if (!IsContainItem(itemInfo)) {
        m_matItemList.push_back(itemInfo->Item_Inst());
    }
    UpdateGui();
    return true;
}

void NSceneItemEnhanceRootGui::RemoveItemInfo(const NUpdateItemInfo* itemInfo) {
    if (!itemInfo || !itemInfo->Item_Inst()) {
        return;
    }
    const std::string guid = itemInfo->Item_Inst()->ItemGuid();
    // Null entries are swept out along with the item. The materials behind it move up, and
    // UpdateGui refills the slots in the new order.
    std::erase_if(m_matItemList,
                  [&guid](const auto& material) { return !material || material->ItemGuid() == guid; });
    // A material dropped from its slot on the screen leaves the grid's slot of the same item unmarked too.
    if (NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get()) {
        if (NUpdateItemInfo* shown = grid->FindItemInfo(guid); shown && shown != itemInfo) {
            shown->SetSelected(false);
        }
    }
    UpdateGui();
}

void NSceneItemEnhanceRootGui::ClearItemInfo() {
    m_matItemList.clear();
    UpdateGui();
}

void NSceneItemEnhanceRootGui::InitGui() {
    const std::shared_ptr<NItemInstance> target = TargetItem();
    if (!target) {
        return;
    }
    if (NUpdateItemInfo* slot = m_BaseItemInfo.Get()) {
        slot->SetItem_Inst(target);
    }
    if (NPanelItemInvenGui* grid = m_ItemInvenGui.Get()) {
        grid->SetExceptItemGuid(target);
        grid->SetExceptLock(false);
        grid->SetFilter(EnhanceFilter, false);
    }
    const int grade = target->GetItemGrade();
    // Judged on the target's own points, without materials; UpdateGui judges again with them.
    m_EnhancePosiible = NItemData::IsEnhancePossible(grade, target->EnhancePoint());
    item_enhance_screen::BarOf(grade, target->EnhancePoint(), m_FromEnhance, m_CurPos);
    // The goal starts equal to the position, so the bar stands still until materials move the
    // goal.
    m_ToEnhance = m_FromEnhance;
    m_ToPos = m_CurPos;
    m_SliderFull = m_FromEnhance >= item_enhance_screen::kTopLevel;
    UpdateEnhanceText();
    if (eng::GuiProgressBar* bar = m_EnhanceSlider.Get()) {
        // The top level has no next level to show a share of, so the bar is drawn full there.
        bar->SetValue(m_SliderFull ? 1.0f : m_CurPos);
    }
    for (const eng::Ref<NUpdateItemInfo>& slot : m_MaterialItemInfos) {
        if (NUpdateItemInfo* shown = slot.Get()) {
            shown->SetItem_Inst(nullptr);
        }
    }
    m_matItemList.clear();
    UpdateItemEnhanceButton();
}

void NSceneItemEnhanceRootGui::UpdateGui() {
    UpdateCount();
    const std::shared_ptr<NItemInstance> target = TargetItem();
    if (!target) {
        return;
    }
    const int grade = target->GetItemGrade();
    // The goal is what the target has plus what the chosen materials would add. The bar is not set
    // here; StepSlider brings it there over the next frames.
    const std::uint32_t total = target->EnhancePoint() + GetTotalAddPoint();
    m_EnhancePosiible = NItemData::IsEnhancePossible(grade, total);
    item_enhance_screen::BarOf(grade, total, m_ToEnhance, m_ToPos);
    UpdateEnhanceText();
    for (std::size_t i = 0; i < m_MaterialItemInfos.size(); ++i) {
        NUpdateItemInfo* slot = m_MaterialItemInfos[i].Get();
        if (!slot) {
            continue;
        }
        const std::shared_ptr<NItemInstance> material = i < m_matItemList.size() ? m_matItemList[i] : nullptr;
        // An unused slot is merely hidden and keeps its old item until it is filled again or
        // InitGui runs, so the list, not the slot, tells what is chosen.
        if (material) {
            slot->SetItem_Inst(material);
        }
        slot->Owner().SetActive(material != nullptr);
    }
    UpdateItemEnhanceButton();
}

void NSceneItemEnhanceRootGui::RefreshGui() {
    ++m_RefreshCount;
    // InitGui writes the texts before it empties the material list. The UpdateGui after it writes
    // them again for the empty list and hides the material slots.
    InitGui();
    UpdateGui();
}

void NSceneItemEnhanceRootGui::ResultOk() {
    InitGui();
    UpdateGui();
}

void NSceneItemEnhanceRootGui::UpdateCount() {
    item_enhance_screen::Write(
        m_lbSelectCount,
        eng::TextFormat::Format("{0}/{1}", GetMatCount(),
                                NConstantsCS::ItemEnhanceDefine::MAX_ITEM_ENHANCE_METERIAL_CNT));
}

void NSceneItemEnhanceRootGui::UpdateItemEnhanceButton() {
    if (eng::GuiButton* button = m_btnItemEnhance.Get()) {
        button->SetIsEnabled(m_BaseItemInfo.Get() && GetMatCount() > 0);
    }
}

void NSceneItemEnhanceRootGui::Update() {
    NGuiBase::Update();
    StepSlider(eng::Time::DeltaTime());
}

// Moves the bar one frame toward the goal, level by level. From level 2 at 0.95 to level 3 at
// 0.15, with 3 below the top and a step of 0.1: the position passes 1.0, so the level becomes 3
// and the position 0; the next frame reaches 0.1 and settles on 0.15.
void NSceneItemEnhanceRootGui::StepSlider(float frameSeconds) {
    if (IsSlideComplete()) {
        return;
    }
    const bool up = m_FromEnhance < m_ToEnhance || (m_FromEnhance == m_ToEnhance && m_CurPos < m_ToPos);
    const float step = m_SliderSpeed * frameSeconds;
    if (up) {
        m_CurPos += step;
        // The position already includes this frame's step, and the test adds one more. The bar
        // thus lands on the goal up to a step early instead of passing it and turning back.
        if (m_FromEnhance == m_ToEnhance && m_CurPos + step >= m_ToPos) {
            m_CurPos = m_ToPos;
            m_SliderFull = m_FromEnhance >= item_enhance_screen::kTopLevel;
        } else if (m_CurPos >= 1.0f) {
            m_FromEnhance = std::clamp(m_FromEnhance + 1, 0, item_enhance_screen::kTopLevel);
            // What went past 1.0 is dropped; the new level starts from an empty bar.
            m_CurPos = 0.0f;
            m_SliderFull = m_FromEnhance >= item_enhance_screen::kTopLevel;
            // The top level has no next share: the bar stands full there.
            if (m_SliderFull && m_FromEnhance == m_ToEnhance) {
                m_CurPos = m_ToPos;
            }
        }
    } else {
        // Cleared on the way down, or the bar would go on being drawn full while the position
        // falls.
        m_SliderFull = false;
        m_CurPos -= step;
        if (m_FromEnhance == m_ToEnhance && m_CurPos - step <= m_ToPos) {
            m_CurPos = m_ToPos;
        } else if (m_CurPos <= 0.0f) {
            // Falling into the level below starts from a full bar, and the level never drops under
            // the goal. From level 3 at 0.05 with a step of 0.1, the bar goes to level 2 at 1.0.
            m_FromEnhance = std::clamp(m_FromEnhance - 1, m_ToEnhance, item_enhance_screen::kTopLevel);
            m_CurPos = 1.0f;
        }
    }
    if (eng::GuiProgressBar* bar = m_EnhanceSlider.Get()) {
        bar->SetValue(m_SliderFull ? 1.0f : m_CurPos);
    }
}

void NSceneItemEnhanceRootGui::OnClick_ItemEnhance() {
    if (NItemEnhanceManager* manager = NItemEnhanceManager::sm_Instance.Get()) {
        manager->ItemEnhance();
    }
}

void NSceneItemEnhanceRootGui::OnClick_PreStage() {
    if (NItemEnhanceManager* manager = NItemEnhanceManager::sm_Instance.Get()) {
        manager->ChangePreStage();
    }
}

bool NSceneItemEnhanceRootGui::IsPresentCut() const {
    const eng::CutScene* cut = m_DirectCutscene.Get();
    return cut && cut->State() == eng::CutSceneState::Playing;
}

void NSceneItemEnhanceRootGui::OnStart_Direct() {
    ++m_DirectCount;
    // The sent materials are spent: the session hands on nothing more.
    if (NSession* session = NSession::Existing()) {
        session->m_SelectItemInstList.clear();
    }
    eng::CutScene* cut = m_DirectCutscene.Get();
    // With no cut scene the end runs at once, so the notice and the result dialog still come and
    // the enhance is closed.
    if (!cut) {
        OnEnd_Direct();
        return;
    }
    if (eng::SceneObject* direct = m_DirectObj.Get()) {
        direct->SetActive(true);
    }
    if (eng::Animation* hammer = m_HammerAni.Get()) {
        hammer->Stop();
        hammer->Play();
    }
    // Stopped before it is played, so a scene still running from an earlier enhance is started
    // again.
    cut->Stop();
    cut->Play();
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->SetIsScenePresentation(true);
    }
    // The end is timed by the cut scene's duration, taken now; a duration of zero ends without a
    // wait.
    StartTask(WaitDirect(cut->Duration()), "WaitDirect");
}

eng::Task NSceneItemEnhanceRootGui::WaitDirect(float fWait) {
    if (fWait > 0.0f) {
        co_await eng::Seconds(fWait);
    }
    OnEnd_Direct();
}

void NSceneItemEnhanceRootGui::OnClick_Skip() {
    // Skipping speeds time up fourfold instead of jumping to the end, so the presentation still
    // finishes in OnEnd_Direct, which sets the scale back to 1.
    NSession::SetTimeScale(item_enhance_screen::kSkipTimeScale);
}

void NSceneItemEnhanceRootGui::OnEnd_Direct() {
    if (eng::CutScene* cut = m_DirectCutscene.Get()) {
        cut->Stop();
    }
    if (eng::SceneObject* direct = m_DirectObj.Get()) {
        direct->SetActive(false);
    }
    // From a base of 3, a goal of 5 is announced as a success; a goal still at 3 means the points
    // went in without a new level.
    NNotice::OpenNotice(NUtil::Localize(m_BaseEnhance < m_ToEnhance ? "Label_Item_Enhance_Success"
                                                                    : "Label_Item_Enhance_Apply"));
    if (NItemEnhanceManager* manager = NItemEnhanceManager::sm_Instance.Get()) {
        eng::SceneObject* opened =
            manager->PushDialog(NObjectTemplate::Find(NItemEnhanceResultDlg::kPrefabPath));
        NItemEnhanceResultDlg* dialog = opened ? opened->GetComponent<NItemEnhanceResultDlg>() : nullptr;
        if (dialog) {
            dialog->InitItemEnhanceResult(TargetItem(), m_BaseEnhance, m_ToEnhance);
        }
    }
    // Moved up only after the notice and the dialog have used the old level; it is the base of the
    // next enhance.
    m_BaseEnhance = m_ToEnhance;
    // Lets AddItemInfo take materials again.
    m_EnhanceProcess = false;
    NSession::SetTimeScale(1.0f);
}

int NSceneItemEnhanceRootGui::GetNeedGold() const {
    const std::shared_ptr<NItemInstance> target = TargetItem();
    return NDataManager::GetPriceItemEnhanceGold(target.get(), m_matItemList);
}

NSceneItemEnhanceRootGui::EnhancePreview NSceneItemEnhanceRootGui::Preview(int grade, std::uint32_t points,
                                                                           std::uint32_t addPoints) {
    EnhancePreview preview;
    const std::uint32_t factor = NItemData::EnhancePointFactor(grade);
    // A grade with a factor of 0 gets the default preview; the divisions below would fail on it.
    if (factor == 0) {
        return preview;
    }
    constexpr std::uint32_t kTop = item_enhance_screen::kTopLevel;
    // Both figures are held to the points of the top level. Because current is capped first, the
    // unsigned subtraction for added cannot wrap below zero.
    preview.current = std::min(points, kTop * factor);
    preview.added = std::min(addPoints, kTop * factor - preview.current);
    preview.enhance = NItemData::EnhancePoint2Enhance(grade, points);
    preview.enhanceTo = static_cast<int>((preview.current + preview.added) / factor);
    const double share = static_cast<double>(preview.current % factor) / factor;
    // A half rounds to the even neighbour: 1 point of a factor of 8 is 12.5 percent and shows as
    // 12.
    preview.percent =
        static_cast<int>(eng::NumberText::RoundHalfEven(std::clamp(100.0 * share, 0.0, 100.0), 0));
    const double after = static_cast<double>(preview.added / factor) + share +
                         static_cast<double>(preview.added % factor) / factor;
    preview.addPercent =
        static_cast<int>(eng::NumberText::RoundHalfEven(std::clamp(100.0 * after, 0.0, 100.0 * kTop), 0));
    return preview;
}

std::uint32_t NSceneItemEnhanceRootGui::GetTotalAddPoint() const {
    std::uint32_t total = 0;
    for (const std::shared_ptr<NItemInstance>& material : m_matItemList) {
        if (material) {
            // The points come from the material's own grade and amp; the target's grade plays no
            // part in the sum.
            total += NItemData::EnhancePointFactorXamp(material->GetItemGrade(), material->GetEnhanceAmp());
        }
    }
    return total;
}

void NSceneItemEnhanceRootGui::UpdateEnhanceText() {
    UpdateCount();
    const std::shared_ptr<NItemInstance> target = TargetItem();
    if (!target) {
        return;
    }
    // The texts show the goal at once, while the bar is still sliding toward it.
    const EnhancePreview preview =
        Preview(target->GetItemGrade(), target->EnhancePoint(), GetTotalAddPoint());
    item_enhance_screen::Write(m_Enhance, eng::TextFormat::Format("+{0}", preview.enhance));
    item_enhance_screen::Write(m_EnhanceTo, eng::TextFormat::Format("+{0}", preview.enhanceTo));
    item_enhance_screen::Write(m_EnhancePersent, eng::TextFormat::Format("{0}%", preview.percent));
    item_enhance_screen::Write(m_EnhanceAddPersent, eng::TextFormat::Format("{0}%", preview.addPercent));
    // The bracketed code colours the added points green: 250 points with 180 added are written as
    // "250+[00FE00]180".
    item_enhance_screen::Write(m_ItemEnchantPoint,
                               eng::TextFormat::Format("{0}+[00FE00]{1}", preview.current, preview.added));
    item_enhance_screen::Write(m_GoldPrice, NUtil::GetMoneyString(std::to_string(GetNeedGold())));
}
