/*
 * Shows a slot's held stars and decides what a tap on it leads to. RefreshGui looks the stars up
 * by chapter, slot and the player's last story difficulty. OnClick_SelectSlot needs both the stage
 * row and the story row, then lets NStageProgress judge the entry; a refusal ends in a message
 * box, an open stage pushes the information dialog, hands it the story row and zooms the camera to
 * the slot.
 */
#include "client/modes/story/NStorySlotSelectGui.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/data/NStoryData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NStageProgress.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NStoryInven.h"
#include "client/modes/story/NSceneStoryRootGui.h"
#include "client/modes/story/NStoryInfomationDlg.h"
#include "client/modes/story/NStoryManager.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/TextFormat.h"

#include <array>

namespace {

constexpr const char* kStorySlotSelectGuiNotify = "Label_Common_Notify";

// Slots count from 1: slot 3 reads slots[2], while slot 0 or 11 gives 0 stars instead of reading
// outside the array.
std::uint8_t SlotStars(const NetStoryInfo& info, int slot) {
    const std::array<std::uint8_t, 10> slots{info.slot1, info.slot2, info.slot3, info.slot4, info.slot5,
                                             info.slot6, info.slot7, info.slot8, info.slot9, info.slot10};
    return slot >= 1 && slot <= 10 ? slots[static_cast<std::size_t>(slot - 1)] : 0;
}

void RefuseSlot(const std::string& text) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize(kStorySlotSelectGuiNotify), text, nullptr, "");
}

}  // namespace

void NStorySlotSelectGui::RefreshGui() {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const auto difficulty = static_cast<NLevelOfDifficulty>(user ? user->LastStoryLevelOfDifficulty() : 0);
    ShowSlotName(difficulty);
    int stars = 0;
    // With no inventory or no record for this chapter and difficulty, the stars stay 0 and the
    // slot is shown as not cleared.
    if (NStoryInven* story = NStoryInven::sm_Instance.Get()) {
        if (const NetStoryInfo* info = story->FindStoryInfo(m_Chapter, difficulty)) {
            stars = SlotStars(*info, m_Slot);
        }
    }
    ShowClearStars(stars != 0, stars);
}

void NStorySlotSelectGui::OnClick_SelectSlot() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto stage = data ? data->FindStageData(m_StageIndex) : nullptr;
    const auto story = data ? data->FindStoryDataMap(m_StageIndex) : nullptr;
    // Past this check data cannot be null, which is why the lookup in the switch below uses it
    // directly.
    if (!stage || !story) {
        RefuseSlot(NUtil::Localize("Message_Adventure_0001"));
        return;
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Without a player every adventure requirement counts as met.
    const int progress = user ? user->GetStageDepth(NStageDepth::Adventure) : story->m_NeedAdv;
    switch (NStageProgress::StoryEntryOf(m_StageIndex, story->m_NeedAdv, progress)) {
        case NStageProgress::StoryEntry::NeedAdventure:
            // The message names the chapter and slot of the required stage, so without its row the
            // tap ends silently.
            if (const auto needed = data->FindStageData(story->m_NeedAdv)) {
                RefuseSlot(eng::TextFormat::Format(NUtil::Localize("Message_BeforeAdventure"),
                                                   needed->m_Chapter, needed->m_Slot));
            }
            return;
        case NStageProgress::StoryEntry::NotProvided:
            // Only the first story stage is open in this release.
            RefuseSlot(NUtil::Localize("Message_NotProvideCBT"));
            return;
        case NStageProgress::StoryEntry::Open:
            break;
    }
    NStoryManager* manager = NStoryManager::sm_Instance.Get();
    // While an information dialog exists further taps do nothing, so dialogs do not stack and the
    // camera is not moved again.
    if (NStoryInfomationDlg::sm_Instance.Get() || !manager) {
        return;
    }
    if (eng::SceneObject* pushed =
            manager->PushDialog(kInfomationDlgPath, GameLoad::CachingType::Mortality_LoadStep)) {
        if (NStoryInfomationDlg* dialog = pushed->GetComponent<NStoryInfomationDlg>()) {
            dialog->SetStoryData(story);
        }
    }
    // The zoom does not depend on the dialog: it happens even when the push returned nothing.
    if (eng::SceneObject* attach = m_AttachObj.Get()) {
        manager->CameraZoomIn(attach->Position());
        NSceneStoryRootGui* root = NSceneStoryRootGui::sm_Instance.Get();
        if (eng::GuiToggle* zoom = root ? root->m_TgZoom.Get() : nullptr) {
            zoom->Set(false);
        }
    }
}
