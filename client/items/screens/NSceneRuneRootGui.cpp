/*
 * Drives the rune screen's three tabs and its item grid, with the chosen materials held by
 * NRuneManager rather than here. SelectToggle changes the tab and clears materials and marks;
 * UpdateGui shows the open panel and hides the others. The combine and conversion buttons check
 * readiness, material count and balance in that order, then ask the player, and the confirmation
 * names the matching SendPacket method. UpdateCombineResult and UpdateConversionResult put a
 * finished rune into their panel's result slot and refresh the grid.
 */
#include "client/items/screens/NSceneRuneRootGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/screens/NRuneCombine.h"
#include "client/items/screens/NRuneConversion.h"
#include "client/items/screens/NRuneHeroEquip.h"
#include "client/items/screens/NRuneManager.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/data/WealthType.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>

namespace {

// Returns the panel only when it is shown, so UpdateGui can hide and redraw in one condition: with
// tab 1 open, the hero and conversion panels go inactive and give null, and just the combine panel
// is redrawn.
template <class Panel>
Panel* ShowTab(const eng::Ref<Panel>& panel, bool show) {
    Panel* target = panel.Get();
    if (target) {
        target->Owner().SetActive(show);
    }
    return show ? target : nullptr;
}

void RuneNotice(std::string_view term) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(term), nullptr, "");
}

// Both buttons test this first, since they go on to dereference the manager, and the combine
// button the constants as well.
bool RuneScreenReady() {
    return NRuneManager::sm_Instance && NConstants::sm_Instance && NSession::sm_Session();
}

}  // namespace

void NSceneRuneRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneRuneRootGui>(this);
}

void NSceneRuneRootGui::Start() {
    NSceneRootGuiBase::Start();
    // The grid shows the whole item store; its taps choose the runes.
    if (NPanelItemInvenGui* grid = m_ItemInven.Get(); grid && grid->FilterTypes().empty()) {
        grid->SetFilter({GameSort::FilterType::All}, false);
    }
    UpdateGui();
}

void NSceneRuneRootGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NSceneRootGuiBase::OnDestroy();
}

void NSceneRuneRootGui::UpdateGui() {
    // SetSelectToggle stores any number unchecked; one outside 0 to 2 leaves the panels as they
    // were.
    if (m_SelectToggle < kHeroTab || m_SelectToggle > kConversionTab) {
        return;
    }
    if (NRuneHeroEquip* hero = ShowTab(m_HeroEquip, m_SelectToggle == kHeroTab)) {
        hero->UpdateGui();
    }
    if (NRuneCombine* combine = ShowTab(m_Combine, m_SelectToggle == kCombineTab)) {
        combine->UpdateGui();
    }
    if (NRuneConversion* conversion = ShowTab(m_Conversion, m_SelectToggle == kConversionTab)) {
        conversion->UpdateGui();
    }
}

void NSceneRuneRootGui::RefreshGui() {
    ++m_Refreshes;
    UpdateGui();
}

void NSceneRuneRootGui::SelectToggle(int nSelectIndex) {
    if (nSelectIndex >= 0 && nSelectIndex < static_cast<int>(m_Toggls.size())) {
        const eng::GuiToggle* toggle = m_Toggls[static_cast<std::size_t>(nSelectIndex)].Get();
        // The index is taken only from a toggle that is on, so a change from the tab being left
        // can't reselect it. The clearing below runs either way.
        if (toggle && toggle->Value()) {
            m_SelectToggle = nSelectIndex;
        }
    }
    if (NRuneManager* manager = NRuneManager::sm_Instance.Get()) {
        manager->ClearMatItem();
    } else {
        UpdateGui();
    }
    MarkGrid(nullptr);
}

void NSceneRuneRootGui::MarkGrid(const std::vector<std::shared_ptr<NItemInstance>>* chosen) {
    const NPanelItemInvenGui* grid = m_ItemInven.Get();
    if (!grid) {
        return;
    }
    for (NUpdateItemInfo* slot : grid->Slots()) {
        const std::shared_ptr<NItemInstance>& item = slot->Item_Inst();
        // Runes are matched by ItemGuid, not by pointer. With chosen GUIDs 7 and 9, a slot holding
        // 9 is marked and one holding 8 is not; an empty slot or a null list gives false.
        const bool marked =
            chosen && item && std::any_of(chosen->begin(), chosen->end(), [&](const auto& rune) {
                return rune && rune->ItemGuid() == item->ItemGuid();
            });
        // Set on each slot both ways, so marks from an earlier choice go out.
        slot->SetSelected(marked);
    }
}

void NSceneRuneRootGui::UpdateItemSelectCheck() {
    const NRuneManager* manager = NRuneManager::sm_Instance.Get();
    MarkGrid(manager ? &manager->MatItems() : nullptr);
}

void NSceneRuneRootGui::OnClick_TryRuneCombine() {
    if (!RuneScreenReady()) {
        RuneNotice("잘못된정보");
        return;
    }
    const NRuneManager& manager = *NRuneManager::sm_Instance;
    // The count must match exactly; more is refused as well as fewer. This test has to stay ahead
    // of front() below, which needs a non-empty list.
    if (manager.GetMaterialItemCount() != NConstants::sm_Instance->Rune_Upgrade_Mat_Max) {
        RuneNotice("같은등급룬5개필요");
        return;
    }
    const int price = NRuneManager::GetRuneUpgradeNeedPrice(manager.MatItems().front());
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, price, 1)) {
        return;
    }
    // The handler is found by its string, so the name must stay in step with the method and its
    // ENG_OPERATIONS entry.
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize("Message_Rune_Ask_Combine"), this, "SendPacket_RuneCombine",
                                  nullptr, "");
}

// No request carries a combination: the player is told so, and the chosen runes stay.
void NSceneRuneRootGui::SendPacket_RuneCombine() {
    // Emptied first, so the list holds this confirmation's runes alone and stays empty without a
    // manager.
    m_CombineSeqs.clear();
    if (const NRuneManager* manager = NRuneManager::sm_Instance.Get()) {
        for (const std::shared_ptr<NItemInstance>& rune : manager->MatItems()) {
            if (rune) {
                m_CombineSeqs.push_back(rune->ItemSeq());
            }
        }
    }
    RuneNotice("Message_Common_ComingSoon");
}

void NSceneRuneRootGui::OnClick_TryRuneConversion() {
    if (!RuneScreenReady()) {
        RuneNotice("잘못된정보");
        return;
    }
    const NRuneManager& manager = *NRuneManager::sm_Instance;
    if (manager.GetMaterialItemCount() < 1) {
        RuneNotice("변환할룬선택메세지");
        return;
    }
    // Only the first rune counts, for the price here and for the choice kept in
    // SendPacket_RuneConversion.
    const int price = NRuneManager::GetRuneConversionNeedPrice(manager.MatItems().front());
    if (!NUserInstance::CheckWealthBalance(WealthType::Ruby, price, 2)) {
        return;
    }
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize("룬변환진행여부"),
                                  this, "SendPacket_RuneConversion", nullptr, "");
}

// As the combination: nothing carries a conversion, so the player is told and the rune stays chosen.
void NSceneRuneRootGui::SendPacket_RuneConversion() {
    const NRuneManager* manager = NRuneManager::sm_Instance.Get();
    // The list is tested again because front() isn't valid on an empty one; with no manager or no
    // rune the choice becomes null.
    m_ConversionRune = manager && !manager->MatItems().empty() ? manager->MatItems().front() : nullptr;
    RuneNotice("Message_Common_ComingSoon");
}

void NSceneRuneRootGui::UpdateCombineResult(const std::shared_ptr<NItemInstance>& rune) {
    if (NRuneManager* manager = NRuneManager::sm_Instance.Get()) {
        manager->ClearMatItem();
    }
    NRuneCombine* combine = m_Combine.Get();
    if (combine && combine->runeRuseltItem) {
        // InitGui runs before the rune is placed, so whatever it resets can't wipe the result.
        combine->InitGui();
        combine->runeRuseltItem->SetItem_Inst(rune);
        combine->UpdateGui();
    }
    // Refreshed even when the panel or its slot is absent.
    if (NPanelItemInvenGui* grid = m_ItemInven.Get()) {
        grid->UpdateItemInvenGuiBySession();
    }
}

void NSceneRuneRootGui::UpdateConversionResult(const std::shared_ptr<NItemInstance>& rune) {
    if (NRuneManager* manager = NRuneManager::sm_Instance.Get()) {
        manager->ClearMatItem();
    }
    NRuneConversion* conversion = m_Conversion.Get();
    if (conversion && conversion->runeRuseltItem) {
        conversion->InitGui();
        conversion->runeRuseltItem->SetItem_Inst(rune);
    }
    if (NPanelItemInvenGui* grid = m_ItemInven.Get()) {
        grid->UpdateItemInvenGuiBySession();
    }
}

void NSceneRuneRootGui::UpdateRuneEquipCardInfo(std::shared_ptr<NCardInstance> hero) {
    // Stored before the panel is looked up, so the hero is remembered even without one.
    m_EquipCardInst = hero;
    if (NRuneHeroEquip* panel = m_HeroEquip.Get()) {
        panel->UpdateRuneEquipCardInfo(m_EquipCardInst);
    }
}

void NSceneRuneRootGui::OnClick_ChangeToLobby() {
    if (NRuneManager* manager = NRuneManager::sm_Instance.Get()) {
        manager->ChangeToLobby();
    }
}

void NSceneRuneRootGui::OnClick_PreStage() {
    if (NRuneManager* manager = NRuneManager::sm_Instance.Get()) {
        manager->ChangePreStage();
    }
}
