/*
 * Shows one world's chapters as buttons and moves the player to the one tapped. RegisterTemplates
 * builds a dialog per world and fills the name and marker lists side by side; Start then writes
 * the names and lights the current chapter's marker. A tap is turned into a chapter number counted
 * across all worlds, and OnClick_MoveChapter picks the difficulty, checks the world's lock and
 * hands the move to NSceneAdventureRootGui.
 */
#include "client/modes/adventure/NAdventureWorldMapDlg.h"

#include "client/battle/NLobbyGate.h"
#include "client/base/NUtil.h"
#include "client/data/NChapterData.h"
#include "client/data/NDataManager.h"
#include "client/data/NWorldData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/modes/adventure/NSceneAdventureRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

void NAdventureWorldMapDlg::Start() {
    NGuiBase::Start();
    sm_Instance = eng::Ref<NAdventureWorldMapDlg>(this);
    // All markers go dark first, so at most the current chapter's is lit below, and none when the
    // world is not found.
    for (const auto& marker : m_ChapterFocusList) {
        if (eng::SceneObject* object = marker.Get()) {
            object->SetActive(false);
        }
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const auto world = data ? data->FindWorldDataMap(static_cast<int>(m_SelectWorld)) : nullptr;
    const int current = user ? user->LastChapter() : 1;
    const int offset = data ? data->GetLastChaterIndex(m_SelectWorld) : 0;
    if (!world) {
        return;
    }
    if (eng::GuiLabel* name = m_TxWorldName.Get()) {
        name->SetText(world->GetWorldName());
    }
    for (std::size_t j = 0; j < m_ChapterNameList.size(); ++j) {
        eng::GuiLabel* label = m_ChapterNameList[j].Get();
        if (!label) {
            continue;
        }
        // The offset is the last chapter index of the worlds before this one: with an offset of 3,
        // the buttons j = 0 to 2 stand for chapters 4 to 6.
        const auto chapter = world->FindContainChapter(offset + 1 + static_cast<int>(j));
        if (!chapter) {
            label->SetText(eng::TextFormat::Format("{0}. {1}", static_cast<int>(j) + 1, "no chapter"));
            continue;
        }
        label->SetText(
            eng::TextFormat::Format("{0}. {1}", chapter->m_Chapter, NUtil::Localize(chapter->m_ChapterName)));
        if (chapter->m_ChapterIndex == current) {
            const int markers = static_cast<int>(m_ChapterFocusList.size());
            // Turns the index back into a button position: chapter 5 with an offset of 3 gives 1.
            // The upper bound is one past the last marker on purpose, so an index beyond the list
            // fails the next test instead of lighting the last marker.
            const int at = std::clamp(chapter->m_ChapterIndex - offset - 1, 0, markers);
            if (at < markers) {
                if (eng::SceneObject* marker = m_ChapterFocusList[static_cast<std::size_t>(at)].Get()) {
                    marker->SetActive(true);
                }
            }
        }
    }
}

void NAdventureWorldMapDlg::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Counts from Easy upwards and stops at the first difficulty not cleared: Easy and Normal cleared
// but not Epic gives 2, and a cleared Hell behind a gap adds nothing. Without a user the result is
// 0.
int NAdventureWorldMapDlg::ClearedDifficultiesInRow(NAdvStageDepth world) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    int n = 0;
    for (NLevelOfDifficulty lod : {NLevelOfDifficulty::Easy, NLevelOfDifficulty::Normal,
                                   NLevelOfDifficulty::Epic, NLevelOfDifficulty::Hell}) {
        if (!user || !user->IsClearAdventure(world, lod)) {
            break;
        }
        ++n;
    }
    return n;
}

void NAdventureWorldMapDlg::OnClick_MoveChapter(int chapter) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        return;
    }
    NSceneAdventureRootGui* root = NSceneAdventureRootGui::sm_Instance.Get();
    if (!root) {
        OnClick_Close();
        return;
    }
    // A tap on the chapter the player is already in does nothing and leaves the dialog open.
    if (static_cast<int>(m_SelectWorld) == user->LastAdvWorld() && chapter == user->LastChapter()) {
        return;
    }
    // The count of cleared difficulties serves directly as a difficulty value. The smallest of the
    // three wins, so a move never raises the player's difficulty and never goes above Epic.
    const int target =
        std::min({ClearedDifficultiesInRow(m_SelectWorld), static_cast<int>(NLevelOfDifficulty::Epic),
                  static_cast<int>(user->LastLevelOfDifficulty())});
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto world = data ? data->FindWorldDataMap(static_cast<int>(m_SelectWorld)) : nullptr;
    if (!world) {
        return;
    }
    // Staff accounts, as the server knows them, pass the world's lock.
    if (!world->m_ChapterList.empty() && (!world->m_LockWorkd || NLobbyGate::IsStaff())) {
        root->ChangeWorldChapter(static_cast<NLevelOfDifficulty>(target), m_SelectWorld, chapter,
                                 user->LastAdvStage(), false);
        OnClick_Close();
        return;
    }
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize("Message_Wait"),
                                  nullptr, "");
}

void NAdventureWorldMapDlg::RegisterTemplates() {
    // The sample pack's worlds hold three chapters each: a fourth button would only read "4. no chapter".
    constexpr int kChapterButtons = 3;
    // Worlds count from 1 while the path array starts at 0, hence w - 1 below. The builder
    // captures w by value because it may run after this loop has ended.
    for (int w = 1; w <= static_cast<int>(std::size(NSceneAdventureRootGui::kWorldDlgPaths)); ++w) {
        NObjectTemplate::Register(
            NSceneAdventureRootGui::kWorldDlgPaths[w - 1], "UI", [w](eng::SceneObject& root) {
                auto* dialog = root.AddComponent<NAdventureWorldMapDlg>();
                dialog->m_SelectWorld = static_cast<NAdvStageDepth>(w);
                NMessageBoxSlots::BuildFrame(root, *dialog, 800, 480);
                dialog->m_TxWorldName =
                    eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxWorldName", 200.0f));
                NMessageBoxSlots::AddButton(root, "Btn_Close", 360.0f, 200.0f, dialog, "OnClick_Close",
                                            "Btn_Close");
                for (int j = 0; j < kChapterButtons; ++j) {
                    const std::string name = "Chapter" + std::to_string(j + 1);
                    const float y = 120.0f - 60.0f * static_cast<float>(j);
                    eng::GuiButton* button =
                        NMessageBoxSlots::AddButton(root, name.c_str(), 0.0f, y, dialog, "", name.c_str());
                    // AddButton was given an empty operation name; clearing the list leaves the
                    // handler added next as the only one.
                    button->onClick.clear();
                    // The button's chapter is the world's j-th, counted across the worlds before it.
                    button->onClick.emplace_back([ref = eng::Ref<NAdventureWorldMapDlg>(dialog), j] {
                        NAdventureWorldMapDlg* self = ref.Get();
                        NDataManager* data = NDataManager::sm_Instance.Get();
                        if (self) {
                            self->OnClick_MoveChapter(
                                (data ? data->GetLastChaterIndex(self->m_SelectWorld) : 0) + j + 1);
                        }
                    });
                    // Name and marker are added in the same pass, so one position in both lists
                    // means the same button; Start relies on that.
                    dialog->m_ChapterNameList.emplace_back(
                        NMessageBoxSlots::FindLabel(button->Owner(), name));
                    dialog->m_ChapterFocusList.emplace_back(
                        eng::SceneObject::Create("Focus", &button->Owner()));
                }
            });
    }
}
