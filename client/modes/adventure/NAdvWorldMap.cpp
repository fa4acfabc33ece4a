/*
 * Runs one chapter's map: it works out how far the player has come, passes that to the stage slots
 * and the crystal slot, and draws a lightning path through the reached slots. UpdateAdvWorldMap
 * sets the state and clears the path; Update then adds points to it over the following frames, up
 * to m_NextSlot. RegisterChapterTemplate registers a builder that creates the map object with its
 * slots and wires the references the other methods use.
 */
#include "client/modes/adventure/NAdvWorldMap.h"

#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/modes/adventure/NSceneAdventureRootGui.h"
#include "client/modes/adventure/NStageCrystalSlot.h"
#include "client/modes/adventure/NStageSlot.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/effects/LightningBolt.h"

void NAdvWorldMap::Awake() {
    sm_Instance = eng::Ref<NAdvWorldMap>(this);
}

void NAdvWorldMap::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Gives the number of slots the lightning path runs through. On a nine-slot map of chapter 3, a
// next stage in chapter 4 gives 9, one in chapter 3 at slot 5 gives 5, and one in chapter 2 gives
// 0. A cleared difficulty gives all slots whatever the next stage is.
int NAdvWorldMap::ReachedSlots(int mapChapter, int slotCount, int nextChapter, int nextSlot, bool cleared) {
    if (cleared || mapChapter < nextChapter) {
        return slotCount;
    }
    return nextChapter == mapChapter ? nextSlot : 0;
}

void NAdvWorldMap::UpdateAdvWorldMap(NAdvStageDepth world, NLevelOfDifficulty difficulty) {
    if (m_StageSlotList.empty()) {
        return;
    }
    // The slots place the next stage's effect anew below.
    if (NSceneAdventureRootGui* root = NSceneAdventureRootGui::sm_Instance.Get()) {
        // Destroyed at once, so the old effect is already gone when the slots are updated further
        // down.
        if (eng::SceneObject* effect = root->m_AdvSlotEffObj.Get()) {
            eng::World::DestroyImmediate(effect);
        }
        root->m_AdvSlotEffObj.Reset();
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    const int progress = user ? user->GetStageDepth(NStageDepth::Adventure) : 0;
    int nextSlot = 0;
    int nextChapter = 0;
    if (data) {
        // The next stage is the one numbered right after the player's adventure progress. If there
        // is none, chapter and slot stay 0, and a chapter numbered from 1 counts no reached slots
        // unless it is cleared.
        if (const auto next = data->FindStageData(progress + 1)) {
            nextSlot = next->m_Slot;
            nextChapter = next->m_Chapter;
        }
    }
    const bool cleared = user && user->IsClearAdventure(world, difficulty);
    const int count = StageSlotCount();
    m_NextSlot = ReachedSlots(m_Chapter, count, nextChapter, nextSlot, cleared);
    // The slots and the crystal slot get the raised value too, so a finished chapter is passed on
    // as reached to its end and not only up to the next stage's slot, which lies in another
    // chapter.
    if (cleared || m_Chapter < nextChapter) {
        nextSlot = count;
    }
    const NStageInstance* attempt = NStageInstance::sm_Instance.Get();
    const int lastClearSlot = attempt ? attempt->LastClearStage() : 0;
    // Filled once and shared by all slots of the loop, since none of it depends on the slot.
    NStageSlot::MapLook look;
    look.chapter = m_Chapter;
    look.openMaterial = m_OpenMaterial;
    look.openTrMaterial = m_OpenTrMaterial;
    look.closeMaterial = m_CloseMaterial;
    look.closeTrMaterial = m_CloseTrMaterial;
    look.clearLevelOfDifficulty = cleared;
    for (int i = 0; i < count; ++i) {
        if (NStageSlot* slot = m_StageSlotList[static_cast<std::size_t>(i)].Get()) {
            slot->UpdateStageSlot(look, i, nextChapter, nextSlot, lastClearSlot);
        }
    }
    if (NStageCrystalSlot* crystal = m_StageCrystalSlot.Get()) {
        crystal->UpdateStageCrystalSlot(m_Chapter, count, nextChapter, nextSlot, lastClearSlot, difficulty);
    }
    // Restarts the path from the first slot. The index and the points must be reset together, or
    // old points would remain in front of the new ones.
    m_ThunderIdx = 0;
    if (eng::LightningBolt* path = m_ThunderLine.Get()) {
        path->PathPoints().clear();
    }
}

void NAdvWorldMap::Update() {
    eng::LightningBolt* path = m_ThunderLine.Get();
    const int count = StageSlotCount();
    // The test against count is needed besides m_NextSlot, because that number can come straight
    // from the stage data and is not limited to the slots this map has.
    if (!path || count == 0 || m_ThunderIdx >= m_NextSlot || m_ThunderIdx >= count) {
        return;
    }
    m_ThunderProcTime += eng::Time::DeltaTime();
    // With a delay of 1 second and a spawn time of 0.2, the first point comes at 1.2; the timer
    // then drops to 1.0, so later points follow every 0.2 seconds. One call adds at most one
    // point.
    if (m_ThunderProcTime < m_ThunderDelay + m_ThunderSpawnTime) {
        return;
    }
    // Only the spawn time is taken back, so after the first point the delay no longer holds the path.
    m_ThunderProcTime -= m_ThunderSpawnTime;
    if (NStageSlot* slot = m_StageSlotList[static_cast<std::size_t>(m_ThunderIdx)].Get()) {
        path->AddPathPoint(&slot->Owner());
    }
    // Advances past an empty slot reference as well, so a gap in the list costs one spawn time but
    // does not stop the path.
    ++m_ThunderIdx;
}

// Matches the numbers each slot reports, not its place in the list. Empty references are skipped,
// the first match wins, and the result is null when no slot fits.
NStageSlot* NAdvWorldMap::FindStageSlot(int chapter, int slot) const {
    for (const eng::Ref<NStageSlot>& ref : m_StageSlotList) {
        NStageSlot* stageSlot = ref.Get();
        if (stageSlot && stageSlot->ChapterIndex() == chapter && stageSlot->StageSlot() == slot) {
            return stageSlot;
        }
    }
    return nullptr;
}

void NAdvWorldMap::RegisterChapterTemplate(const std::string& path, int chapter) {
    constexpr int kStageSlots = 9;
    // Each slot's selector is 90 pixels square and the map camera shows a unit as about 30: the slots zigzag
    // two units apart between two rows a selector's height apart, so no selector lies over a neighbour's (on
    // rows 1.5 deep each covered half of the next and a tap opened the wrong stage), and the whole chapter
    // stays on the screen wherever the camera stands.
    constexpr float kMinX = -8.0f;
    constexpr float kMaxX = 8.0f;
    constexpr float kBackRowZ = 6.0f;
    // The chapter is captured by value, so the builder does not depend on this call's parameter
    // still existing when it runs.
    NObjectTemplate::Register(path, "", [chapter](eng::SceneObject& root) {
        root.SetName("AdvWorldMapChapter" + std::to_string(chapter));
        auto* map = root.AddComponent<NAdvWorldMap>();
        map->m_Chapter = chapter;
        map->m_X_MinMax = {kMinX, kMaxX};
        for (int i = 0; i < kStageSlots; ++i) {
            eng::SceneObject* object = eng::SceneObject::Create("Slot" + std::to_string(i + 1), &root);
            // Spreads the slots evenly from end to end: index 0 lies at -8, index 4 at 0 and index
            // 8 at 8. Even indexes stand on the front row, odd ones on the back row.
            const float x =
                kMinX + (kMaxX - kMinX) * static_cast<float>(i) / static_cast<float>(kStageSlots - 1);
            object->SetLocalPosition({x, 0.0f, (i % 2 == 0) ? 0.0f : kBackRowZ});
            auto* slot = object->AddComponent<NStageSlot>();
            slot->m_OpenCrystal = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("OpenCrystal", object));
            slot->m_CloseCrystal =
                eng::Ref<eng::SceneObject>(eng::SceneObject::Create("CloseCrystal", object));
            // The order of this list is the order in which Update joins the slots, so they must be
            // added from first to last.
            map->m_StageSlotList.emplace_back(slot);
        }
        eng::SceneObject* crystalObject = eng::SceneObject::Create("SlotCrystal", &root);
        // Two units past the last slot, which stands on the front row; the back row therefore
        // continues the zigzag.
        crystalObject->SetLocalPosition({kMaxX + 2.0f, 0.0f, kBackRowZ});
        auto* crystal = crystalObject->AddComponent<NStageCrystalSlot>();
        crystal->m_BossRoot = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("BossRoot", crystalObject));
        eng::SceneObject* crystalRoot = eng::SceneObject::Create("CrystalRoot", crystalObject);
        // Open, Close, the charge points and the charge line are all children of this object,
        // while BossRoot is its sibling, so the two groups can be switched separately.
        crystal->m_CrystalRoot = eng::Ref<eng::SceneObject>(crystalRoot);
        crystal->m_Open = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Open", crystalRoot));
        crystal->m_Close = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Close", crystalRoot));
        for (int p = 0; p < 3; ++p) {
            eng::SceneObject* point =
                eng::SceneObject::Create("ChargePoint" + std::to_string(p + 1), crystalRoot);
            // Stacks the three charge points upward at heights 0, 1 and 2.
            point->SetLocalPosition({0.0f, static_cast<float>(p), 0.0f});
            crystal->m_ChargePointList.emplace_back(point);
        }
        crystal->m_ThunderLine = eng::Ref<eng::LightningBolt>(
            eng::SceneObject::Create("ChargeLine", crystalRoot)->AddComponent<eng::LightningBolt>());
        map->m_StageCrystalSlot = eng::Ref<NStageCrystalSlot>(crystal);
        // Without this reference Update returns at once and no path is drawn.
        map->m_ThunderLine = eng::Ref<eng::LightningBolt>(
            eng::SceneObject::Create("ThunderLine", &root)->AddComponent<eng::LightningBolt>());
    });
}
