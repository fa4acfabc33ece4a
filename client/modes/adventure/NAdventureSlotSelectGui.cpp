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
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/input/Gesture.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/text/TextFormat.h"

const char* NAdventureSlotSelectGui::SlotNameFormat(NLevelOfDifficulty difficulty) {
    switch (difficulty) {
        case NLevelOfDifficulty::Easy:
            return "[FFFFFF]{0} - {1}";
        case NLevelOfDifficulty::Normal:
            return "[FFFF00]{0} - {1}";
        case NLevelOfDifficulty::Epic:
            return "[FF7F00]{0} - {1}";
        default:
            return nullptr;
    }
}

void NAdventureSlotSelectGui::OnEnable() {
    StopListening();
    using Move = void (NCameraDragGui::*)(const eng::Gesture&);
    auto forward = [this](eng::GestureType type, Move move) {
        m_Subscriptions.push_back(eng::GestureRecognizer::Subscribe(
            type, [ref = eng::Ref<NAdventureSlotSelectGui>(this), move](const eng::Gesture& gesture) {
                NAdventureSlotSelectGui* self = ref.Get();
                NCameraDragGui* drag = NCameraDragGui::sm_Instance.Get();
                if (self && drag && self->BeganOverMe(gesture)) {
                    (drag->*move)(gesture);
                }
            }));
    };
    forward(eng::GestureType::DragStart, &NCameraDragGui::CamMoveStart);
    forward(eng::GestureType::Drag, &NCameraDragGui::CamMove);
    forward(eng::GestureType::DragEnd, &NCameraDragGui::CamMoveEnd);
}

void NAdventureSlotSelectGui::OnDisable() {
    StopListening();
}

void NAdventureSlotSelectGui::OnDestroy() {
    StopListening();
    NGuiAttachment::OnDestroy();
}

void NAdventureSlotSelectGui::StopListening() {
    for (int id : m_Subscriptions) {
        eng::GestureRecognizer::Unsubscribe(id);
    }
    m_Subscriptions.clear();
}

bool NAdventureSlotSelectGui::BeganOverMe(const eng::Gesture& gesture) const {
    if (!eng::GuiCamera::Raycast(gesture.startPosition)) {
        return false;
    }
    const eng::SceneObject* hit = eng::GuiCamera::LastHitObject();
    return hit && (hit == &Owner() || hit->IsChildOf(&Owner()));
}

void NAdventureSlotSelectGui::SetSlotName(int chapter, int slot, int stageIndex) {
    m_Chapter = chapter;
    m_Slot = slot;
    m_StageIndex = stageIndex;
    RefreshGui();
}

void NAdventureSlotSelectGui::RefreshGui() {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const NLevelOfDifficulty difficulty = user ? user->LastLevelOfDifficulty() : NLevelOfDifficulty::Easy;
    if (eng::GuiLabel* label = m_SlotName.Get()) {
        if (const char* format = SlotNameFormat(difficulty)) {
            label->SetText(eng::TextFormat::Format(format, m_Chapter, m_Slot));
        }
    }
    bool cleared = false;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (data && user) {
        if (const auto stage = data->FindStageData(m_Chapter, m_Slot, difficulty)) {
            m_StageIndex = stage->m_StageIndex;
            cleared = user->GetStageDepth(NStageDepth::Adventure) >= m_StageIndex;
        }
    }
    const int stars = user ? user->GetStageClearStar(m_StageIndex) : 0;
    for (std::size_t j = 0; j < m_ClearStars.size(); ++j) {
        eng::GuiSprite* star = m_ClearStars[j].Get();
        if (!star) {
            continue;
        }
        star->Owner().SetActive(cleared);
        if (cleared) {
            star->SetColor(static_cast<int>(j) + 1 <= stars ? eng::Color(1.0f, 1.0f, 1.0f, 1.0f)
                                                            : eng::Color(0.0f, 0.0f, 0.0f, 1.0f));
        }
    }
}

void NAdventureSlotSelectGui::OnClick_SelectSlot() {
    if (NAdventureManager* manager = NAdventureManager::sm_Instance.Get()) {
        manager->OpenStartAdventureGameDlg(m_Chapter, m_Slot);
    }
}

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
        star->SetLocalPosition({-24.0f + 24.0f * static_cast<float>(j), 50.0f, 0.0f});
        auto* sprite = star->AddComponent<eng::GuiSprite>();
        sprite->SetSpriteName("icon_star");
        selector.m_ClearStars.emplace_back(sprite);
    }
}

void NAdventureSlotSelectGui::RegisterTemplate() {
    NObjectTemplate::Register(NSceneAdventureRootGui::kSlotSelectPath, "UI", [](eng::SceneObject& root) {
        BuildTemplate(root, *root.AddComponent<NAdventureSlotSelectGui>(), "OnClick_SelectSlot");
    });
}
