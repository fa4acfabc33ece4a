/*
 * Feeds one crystal to another and shows what the step brings. UpdateGui takes the owner crystal
 * from NDevilCrystalEnhanceManager and redraws grid, slots and skill texts; SetMat chooses the
 * material, and OnClick_Enhance runs its own checks before handing both items to a session task.
 * UpdateResult shows the outcome and ends in UpdateGui, which picks up the manager's crystal
 * again. m_OwnerItem and m_MatItem are the state these methods share, and changing them draws
 * nothing by itself.
 */
#include "client/items/crafting/NSceneDevilCrystalEnhanceRootGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/crafting/NDevilCrystalEnhanceManager.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTweener.h"
#include "engine/text/TextFormat.h"

#include <string>

namespace {

void SetLabel(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(text);
    }
}

// A null item goes through the same two calls, so a cleared material reaches its slot too instead
// of leaving the former one on show.
void ShowItem(const eng::Ref<NUpdateItemInfo>& slot, const std::shared_ptr<NItemInstance>& item) {
    if (NUpdateItemInfo* shown = slot.Get()) {
        shown->ClearItemInfo();
        shown->SetItem_Inst(item);
    }
}

}  // namespace

void NSceneDevilCrystalEnhanceRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneDevilCrystalEnhanceRootGui>(this);
}

void NSceneDevilCrystalEnhanceRootGui::Start() {
    NSceneRootGuiBase::Start();
    UpdateGui();
}

void NSceneDevilCrystalEnhanceRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

int NSceneDevilCrystalEnhanceRootGui::SkillLevel() const {
    return m_OwnerItem ? m_OwnerItem->GetItemEnhance() + 1 : 1;
}

void NSceneDevilCrystalEnhanceRootGui::UpdateGui() {
    NDevilCrystalEnhanceManager* manager = NDevilCrystalEnhanceManager::sm_Instance.Get();
    if (!manager) {
        return;
    }
    // Taken afresh on each redraw, so the manager's item has to be set before this runs. Without a
    // manager the screen keeps what it last showed.
    m_OwnerItem = manager->m_ItemInstance;
    if (NPanelItemInvenGui* grid = m_ItemInvenGui.Get(); grid && m_OwnerItem) {
        // The grid is narrowed to the crystal's own item index, the first thing SetMat compares,
        // and the crystal itself is named as the item to leave out.
        grid->AddFilterItemIndex(static_cast<int>(m_OwnerItem->ItemIndex()));
        grid->UpdateItemInvenGuiBySession();
        grid->SetExceptItemGuid(m_OwnerItem);
    }
    ShowItem(m_Owner, m_OwnerItem);
    UpdateMatItemInfo();

    const std::shared_ptr<const NSkillData> skill =
        m_OwnerItem && m_OwnerItem->ItemData() ? m_OwnerItem->ItemData()->m_SkillData() : nullptr;
    const int level = SkillLevel();
    const NPlayer* player = manager->m_Player.Get();
    // The description gets the player's stats only when the manager has both a player and a card;
    // otherwise it is asked for with null stats.
    const NAbilityBase* stats = player && manager->m_CardInstance ? player->m_Ability.Get() : nullptr;
    const std::string desc = skill ? skill->GetSkillDesc(stats, 1) : std::string();
    SetLabel(m_CurrentSkillDesc, desc);
    SetLabel(m_NextSkillDesc,
             !skill ? std::string() : (level <= kMaxDescLevel ? desc : NUtil::Localize("ToMaxLevel")));
    SetLabel(m_SelectedSkillName, skill ? skill->GetSkillName() : std::string());
    SetLabel(m_CurrentSkillLevel, eng::TextFormat::Format(NUtil::Localize("Lv.{0}"), level));
    // An enhance of 2 is level 3: the next-level label shows 4 and the price is 3 * 10000 = 30000.
    // Without a skill, or from level 5 up, both labels carry the same fixed text.
    const bool below = skill && level <= kMaxSkillLevel;
    SetLabel(m_NextSkillLevel, below ? eng::TextFormat::Format(NUtil::Localize("Lv.{0}"), level + 1)
                                     : NUtil::Localize("최대레벨"));
    SetLabel(m_NeedGoldLabel, below ? std::to_string(FeedGold(level)) : NUtil::Localize("최대레벨"));
}

void NSceneDevilCrystalEnhanceRootGui::UpdateMatItemInfo() {
    ShowItem(m_Mat, m_MatItem);
}

bool NSceneDevilCrystalEnhanceRootGui::SetMat(NUpdateItemInfo* itemInfo) {
    // The former choice goes first, so a refused pick leaves no material at all rather than the
    // old one. The caller redraws the slot with UpdateMatItemInfo.
    ClearMat();
    const std::shared_ptr<NItemInstance> material = itemInfo ? itemInfo->Item_Inst() : nullptr;
    if (!m_OwnerItem || !material) {
        return false;
    }
    if (material->ItemIndex() != m_OwnerItem->ItemIndex()) {
        // Shown as it stands: no term of its own.
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      "같은 종류의 악마의 수정만 사용할 수 있습니다.", nullptr, "");
        return false;
    }
    if (material->GetItemEnhance() != m_OwnerItem->GetItemEnhance()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      "같은 레벨의 악마의 수정만 사용할 수 있습니다.", nullptr, "");
        return false;
    }
    // The slot and its item are set together, after the last refusal, so one is not chosen without
    // the other.
    m_SelectedItemInfo = eng::Ref<NUpdateItemInfo>(itemInfo);
    m_MatItem = material;
    return true;
}

void NSceneDevilCrystalEnhanceRootGui::ClearMat() {
    m_SelectedItemInfo.Reset();
    m_MatItem.reset();
}

void NSceneDevilCrystalEnhanceRootGui::OnClick_Enhance() {
    const auto refuse = [](const char* caption, const char* text) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize(caption), NUtil::Localize(text), nullptr, "");
    };
    if (!m_OwnerItem) {
        refuse("Label_Common_Notify", "올바르지않은정보");
        return;
    }
    if (!m_MatItem) {
        refuse("Label_Common_Notify", "재료를선택");
        return;
    }
    const int level = SkillLevel();
    // MayFeed takes the enhance, not the skill level: an enhance of 2 passes (3 < 4), an enhance
    // of 3 is refused (4 < 4 fails).
    if (m_OwnerItem->ItemData() && m_OwnerItem->ItemData()->m_SkillData() &&
        !MayFeed(m_OwnerItem->GetItemEnhance())) {
        refuse("Message_HeroRf_MaxRfErr_Name", "Message_HeroRf_MaxRfErr");
        return;
    }
    NSession* session = NSession::Existing();
    // The gold asked is the figure on the label, 20000 at level 2. When this check fails or there
    // is no session, the method opens no message of its own.
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, FeedGold(level), 1) || !session) {
        return;
    }
    // The call returns with the task merely started; the material stays chosen until ClearMat.
    session->StartTask(session->Process_ItemDevilEnhance(m_OwnerItem, m_MatItem));
}

// Expects the manager to hold the enhanced crystal already. A spent material has to be dropped
// with ClearMat beforehand, since neither this method nor UpdateGui does so.
void NSceneDevilCrystalEnhanceRootGui::UpdateResult() {
    for (const auto& object : m_ResultTws) {
        if (eng::SceneObject* tweened = object.Get()) {
            for (eng::GuiTweener* tween : tweened->GetComponents<eng::GuiTweener>()) {
                // The tweens are rewound before the panel becomes active, so a second result does
                // not open on the end state of the first.
                tween->ResetToBeginning();
                tween->SetTweenFactor(0.0f);
                tween->SetEnabled(true);
            }
        }
    }
    if (eng::SceneObject* panel = m_ResultPannel.Get()) {
        panel->SetActive(true);
    }
    const NDevilCrystalEnhanceManager* manager = NDevilCrystalEnhanceManager::sm_Instance.Get();
    // m_OwnerItem is renewed only by the UpdateGui at the end, so the manager's crystal is read
    // here directly; the member serves when there is no manager.
    const std::shared_ptr<NItemInstance> crystal = manager ? manager->m_ItemInstance : m_OwnerItem;
    if (NUpdateItemInfo* result = m_ResultInfo.Get()) {
        result->SetItem_Inst(crystal);
    }
    if (eng::GuiLabel* label = m_TxResultLevel.Get(); label && crystal) {
        // The label shows the skill level, one above the enhance: an enhance of 2 reads "Lv 3".
        label->SetText("Lv " + std::to_string(crystal->GetItemEnhance() + 1));
    }
    UpdateGui();
}

void NSceneDevilCrystalEnhanceRootGui::CloseResult() {
    if (eng::SceneObject* panel = m_ResultPannel.Get()) {
        panel->SetActive(false);
    }
}

void NSceneDevilCrystalEnhanceRootGui::ChangeToPrep() {
    if (NDevilCrystalEnhanceManager* manager = NDevilCrystalEnhanceManager::sm_Instance.Get()) {
        manager->ChangeToPrep();
    }
}
