/*
 * Reveals received items in the seal reward grid, one slot at a time. UpdateRuneItem restarts a
 * named task that hides the slots, waits for the end of the frame and then fills and shows them
 * with m_WaitTime seconds between. The grid's child objects are the state the methods share, so
 * opening, closing and the start of a reveal each clear them through InitGridItem.
 */
#include "client/heroes/grade/NHeroSealRewardGui.h"

#include "client/app/NAudioManager.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/model/items/NItemInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"

void NHeroSealRewardGui::InitGridItem() {
    if (eng::GuiGrid* grid = m_GradeGrid.Get()) {
        for (int i = 0; i < grid->Owner().ChildCount(); ++i) {
            grid->Owner().GetChild(i)->SetActive(false);
        }
    }
}

void NHeroSealRewardGui::HeroSealRewardOpen() {
    InitGridItem();
    Owner().SetActive(true);
    PlayOpenSound();
}

void NHeroSealRewardGui::UpdateRuneItem(std::vector<NetItemInfo> item_result_list) {
    // Stopping the running reveal first keeps two lists from being written into the same slots.
    StopTask("UpdateSealRewardList");
    StartTask(UpdateSealRewardList(std::move(item_result_list)), "UpdateSealRewardList");
}

eng::Task NHeroSealRewardGui::UpdateSealRewardList(std::vector<NetItemInfo> list) {
    InitGridItem();
    co_await eng::EndOfFrame{};
    eng::GuiGrid* grid = m_GradeGrid.Get();
    if (!grid || list.empty()) {
        co_return;
    }
    const NItemInven& items = NItemInven::Instance();
    const int count = grid->Owner().ChildCount();
    // Slot i belongs to record i and skipped records are not closed up: with the second of three
    // missing, slots 0 and 2 light up and slot 1 stays dark.
    for (int i = 0; i < count && i < static_cast<int>(list.size()); ++i) {
        eng::SceneObject* child = grid->Owner().GetChild(i);
        NUpdateItemInfo* slot = child ? child->GetComponent<NUpdateItemInfo>() : nullptr;
        NItemInven::ItemPtr item = items.FindItemInst(list[static_cast<std::size_t>(i)].item_seq);
        // An item the store does not hold leaves its place hidden, and the reveal goes straight on.
        if (!slot || !item) {
            continue;
        }
        slot->SetItem_Inst(std::move(item));
        child->SetActive(true);
        grid->Reposition();
        if (m_WaitTime > 0.0f) {
            co_await eng::Seconds(m_WaitTime);
            // The grid may have gone during the wait, so the reference is tested again before the
            // raw pointer is used in the next pass.
            if (!m_GradeGrid) {
                co_return;
            }
        }
    }
}

void NHeroSealRewardGui::ItemResultSound() {
    if (NAudioManager* audio = NAudioManager::sm_Instance.Get()) {
        audio->Play(kResultSound, eng::Vector3(0.0f), Owner().Name(), 1.0f);
    }
}

void NHeroSealRewardGui::OnClick_Close() {
    InitGridItem();
    Owner().SetActive(false);
}
