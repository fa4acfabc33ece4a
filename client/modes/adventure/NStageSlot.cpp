/*
 * Works out how one ordinary stage marker looks on the adventure map and turns a tap on it into a
 * request for the start dialog. UpdateStageSlot stores the marker's chapter and slot, gets its
 * state from SlotState and hands over to ApplyLook, which switches parts and materials and adds
 * the next-stage effect. The tap subscription lasts from OnEnable to OnDisable. A tap uses the
 * chapter and slot stored by the latest update, so the map has to update a slot before its taps
 * mean anything.
 */
#include "client/modes/adventure/NStageSlot.h"

#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/model/NUserInstance.h"
#include "client/modes/adventure/NAdventureManager.h"
#include "client/modes/adventure/NSceneAdventureRootGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiCamera.h"
#include "engine/input/Gesture.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/scene3d/Renderer.h"

#include <algorithm>

namespace {

void SetStagePartShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

void SetMaterial(const std::vector<eng::Ref<eng::Renderer>>& renderers,
                 const std::shared_ptr<eng::Material>& material) {
    // A map look without this material leaves the renderers with the one they have.
    if (!material) {
        return;
    }
    for (const eng::Ref<eng::Renderer>& renderer : renderers) {
        if (eng::Renderer* target = renderer.Get()) {
            target->SetSharedMaterial(material);
        }
    }
}

}  // namespace

NStageSlotState NStageSlot::SlotState(int mapChapter, int slotIdx, int nextChapter, int nextSlot,
                                      int lastClearSlot, bool clearLevelOfDifficulty) {
    // A cleared difficulty overrides every other rule: all its slots are Open, wherever the next
    // stage is.
    if (clearLevelOfDifficulty) {
        return NStageSlotState::Open;
    }
    if (mapChapter == nextChapter) {
        // slotIdx counts from 0 and nextSlot from 1. With nextSlot 4, slotIdx 3 is Try, or OpenNew
        // if lastClearSlot is also 4; 0 to 2 are Clear, and 4 upwards are Close.
        if (slotIdx + 1 == nextSlot) {
            return nextSlot == lastClearSlot ? NStageSlotState::OpenNew : NStageSlotState::Try;
        }
        return slotIdx < nextSlot ? NStageSlotState::Clear : NStageSlotState::Close;
    }
    // Other chapters are decided as a whole, so Clear occurs only in the chapter that holds the
    // next stage.
    return mapChapter < nextChapter ? NStageSlotState::Open : NStageSlotState::Close;
}

void NStageSlot::UpdateStageSlot(const MapLook& map, int slotIdx, int nextChapter, int nextSlot,
                                 int lastClearSlot) {
    m_ChapterIndex = map.chapter;
    m_StageSlot = slotIdx + 1;
    NDataManager* data = NDataManager::sm_Instance.Get();
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (data && user) {
        // World and difficulty come from the user's last choice and not from the arguments, so
        // that choice must be up to date before the map updates its slots.
        if (const auto stage = data->FindStageData(user->LastAdvWorld(), m_ChapterIndex, m_StageSlot,
                                                   user->LastLevelOfDifficulty())) {
            m_StageIndex = stage->m_StageIndex;
        }
    }
    m_StageSlotState =
        SlotState(map.chapter, slotIdx, nextChapter, nextSlot, lastClearSlot, map.clearLevelOfDifficulty);
    // Comes last because ApplyLook reads the state just stored.
    ApplyLook(map);
}

void NStageSlot::ApplyLook(const MapLook& map) {
    switch (m_StageSlotState) {
        case NStageSlotState::Close:
            SetStagePartShown(m_OpenCrystal, false);
            SetStagePartShown(m_CloseCrystal, true);
            SetMaterial(m_CrystalRdList, map.closeMaterial);
            SetMaterial(m_CrystalTrRdList, map.closeTrMaterial);
            break;
        case NStageSlotState::Open:
        case NStageSlotState::Try:
            SetStagePartShown(m_OpenCrystal, true);
            SetStagePartShown(m_CloseCrystal, false);
            SetMaterial(m_CrystalRdList, map.openMaterial);
            SetMaterial(m_CrystalTrRdList, map.openTrMaterial);
            // Try looks like Open, with the next-stage effect added on top.
            if (m_StageSlotState == NStageSlotState::Try) {
                PlaceNextStageEffect(Owner(), false);
            }
            break;
        // OpenNew shows the closed part, and Clear below shows the open one; neither changes a
        // material.
        case NStageSlotState::OpenNew:
            SetStagePartShown(m_OpenCrystal, false);
            SetStagePartShown(m_CloseCrystal, true);
            break;
        case NStageSlotState::Clear:
            SetStagePartShown(m_OpenCrystal, true);
            SetStagePartShown(m_CloseCrystal, false);
            break;
    }
}

void NStageSlot::PlaceNextStageEffect(eng::SceneObject& slot, bool boss) {
    NSceneAdventureRootGui* root = NSceneAdventureRootGui::sm_Instance.Get();
    if (!root) {
        return;
    }
    const std::optional<NObjectTemplate>& effect = boss ? root->m_AdvSlotBossEff : root->m_AdvSlotEff;
    if (!effect) {
        return;
    }
    if (eng::SceneObject* made = effect->Instantiate(&slot)) {
        made->SetLocalPosition({0.0f, 0.0f, 0.0f});
        // The root holds one effect reference for the whole map, shared by ordinary and boss
        // slots, and each new effect takes it over.
        root->m_AdvSlotEffObj = eng::Ref<eng::SceneObject>(made);
    }
}

bool NStageSlot::AcceptsTap(const eng::Gesture& gesture) const {
    if (gesture.pickedObject != &Owner()) {
        return false;
    }
    // GUI drawn over the map normally blocks the tap. It passes only if the object hit has a tag
    // in m_ThroughGuiTagList, so an empty list lets nothing through. LastHitObject has to be read
    // after this Raycast, as it reports that hit.
    if (!eng::GuiCamera::Raycast(gesture.position)) {
        return true;
    }
    if (m_ThroughGuiTagList.empty()) {
        return false;
    }
    const eng::SceneObject* hit = eng::GuiCamera::LastHitObject();
    return !hit || std::find(m_ThroughGuiTagList.begin(), m_ThroughGuiTagList.end(), hit->Tag()) !=
                       m_ThroughGuiTagList.end();
}

void NStageSlot::OnEnable() {
    // Zero stands for no subscription, so enabling twice does not make one tap arrive twice.
    if (m_TapSubscription == 0) {
        // The callback holds a Ref and not a bare pointer, and does nothing once the slot is gone.
        m_TapSubscription = eng::GestureRecognizer::Subscribe(
            eng::GestureType::SimpleTap, [ref = eng::Ref<NStageSlot>(this)](const eng::Gesture& gesture) {
                if (NStageSlot* slot = ref.Get()) {
                    slot->OnSimpleTap(gesture);
                }
            });
    }
}

void NStageSlot::OnDisable() {
    if (m_TapSubscription != 0) {
        eng::GestureRecognizer::Unsubscribe(m_TapSubscription);
        m_TapSubscription = 0;
    }
}

void NStageSlot::OnDestroy() {
    // Harmless after an earlier OnDisable, which has already set the subscription back to zero.
    OnDisable();
}

void NStageSlot::OnSimpleTap(const eng::Gesture& gesture) {
    // Each enabled slot receives every simple tap, so this test is what picks the one that was
    // touched.
    if (!AcceptsTap(gesture)) {
        return;
    }
    // The scene manager checks that the stage may be played as it opens the start dialog.
    if (NAdventureManager* manager = NAdventureManager::sm_Instance.Get()) {
        manager->OpenStartAdventureGameDlg(m_ChapterIndex, m_StageSlot);
    }
}
