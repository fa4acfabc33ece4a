/*
 * Draws one stage slot's widget on the adventure map and passes its tap to NAdventureManager,
 * which decides whether the stage opens. RefreshGui works out name, cleared state and stars from
 * the player's difficulty and progress, so it has to run again when either changes. BuildTemplate
 * creates the parts it draws into.
 */
#include "client/modes/adventure/NAdventureSlotSelectGui.h"

#include "client/app/NCameraDragGui.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NUserInstance.h"
#include "client/modes/adventure/NAdventureManager.h"
#include "client/modes/adventure/NSceneAdventureRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

void NAdventureSlotSelectGui::RefreshGui() {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const NLevelOfDifficulty difficulty = user ? user->LastLevelOfDifficulty() : NLevelOfDifficulty::Easy;
    ShowSlotName(difficulty);
    bool cleared = false;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (data && user) {
        // The index depends on the difficulty as well as on chapter and slot. If no stage is
        // found, m_StageIndex keeps its earlier value and the slot counts as not cleared.
        if (const auto stage = data->FindStageData(m_Chapter, m_Slot, difficulty)) {
            m_StageIndex = stage->m_StageIndex;
            // Progress is a highest index: at 12, stage 12 counts as cleared and 13 does not.
            cleared = user->GetStageDepth(NStageDepth::Adventure) >= m_StageIndex;
        }
    }
    const int stars = user ? user->GetStageClearStar(m_StageIndex) : 0;
    ShowClearStars(cleared, stars);
}

void NAdventureSlotSelectGui::OnClick_SelectSlot() {
    if (NAdventureManager* manager = NAdventureManager::sm_Instance.Get()) {
        manager->OpenStartAdventureGameDlg(m_Chapter, m_Slot);
    }
}

// The selector and the operation name come from the caller, so a derived selector can share this
// look with a tap of its own.
void NAdventureSlotSelectGui::BuildTemplate(eng::SceneObject& root, NAdventureSlotSelectGui& selector,
                                            const char* clickOperation) {
    // A selector stands over its slot's place on screen as the camera pans the map.
    selector.m_AttachX = true;
    selector.m_AttachY = true;
    auto* area = root.AddComponent<eng::GuiSprite>();
    area->SetDimensions(90, 90);
    area->SetCollider(true);
    root.AddComponent<eng::GuiButton>()->onClick.emplace_back(&selector, clickOperation);
    selector.m_SlotName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "SlotName", -50.0f));
    for (int j = 0; j < NConstantsCS::AdventureDefine::MAX_CLEAR_STAR; ++j) {
        eng::SceneObject* star = eng::SceneObject::Create("ClearStar" + std::to_string(j + 1), &root);
        // Stars stand 24 apart around the middle: with three, x is -24, 0 and 24.
        star->SetLocalPosition({-24.0f + 24.0f * static_cast<float>(j), 50.0f, 0.0f});
        auto* sprite = star->AddComponent<eng::GuiSprite>();
        sprite->SetSpriteName("icon_star");
        selector.m_ClearStars.emplace_back(sprite);
    }
    NCameraDragGui::LetDragsThrough(root);
}

void NAdventureSlotSelectGui::RegisterTemplate() {
    NObjectTemplate::Register(NSceneAdventureRootGui::kSlotSelectPath, "UI", [](eng::SceneObject& root) {
        BuildTemplate(root, *root.AddComponent<NAdventureSlotSelectGui>(), "OnClick_SelectSlot");
    });
}
