/*
 * Opens a box with a caption, a text and one confirm button, in the item variant also an item
 * slot, and plays effects on it. Two static slots hold the current box and the record to run on
 * confirm, so both must change together. The open overloads hand their work down to the one that
 * takes a path, which closes the previous box before it fills the slots. Confirming takes the
 * record out, starts the base close and runs the record last.
 */
#include "client/items/dialogs/NOkCelebrationBox.h"

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/app/NZeroTimeUpdater.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/scene3d/ParticleSystem.h"

eng::SceneObject* NOkCelebrationBox::OpenMessageBox(std::string_view path, std::string_view cationText,
                                                    std::string_view contentText,
                                                    NMessageBoxSlots::Record event_delegate) {
    // Closing must come first: it works on the same static slots that are filled below, so a later
    // call would act on the new box and its record.
    CloseMessageBox();
    eng::SceneObject* box = NMessageBoxSlots::AddUnderUiCamera(path, "OpenMessageBox");
    // When the box cannot be created the record is dropped without being run, so the caller has to
    // check for null.
    if (!box) {
        return nullptr;
    }
    sm_OkCeleMessageBox = eng::Ref<eng::SceneObject>(box);
    if (auto* self = box->GetComponent<NOkCelebrationBox>()) {
        if (eng::GuiLabel* caption = self->m_Caption.Get()) {
            caption->SetText(std::string(cationText));
        }
        if (eng::GuiLabel* content = self->m_ContentText.Get()) {
            content->SetText(std::string(contentText));
        }
    }
    // The record is stored even when the object lacks this component; such a box opens without its
    // texts set.
    sm_OkCeleMessageBoxEvent = std::move(event_delegate);
    return box;
}

eng::SceneObject* NOkCelebrationBox::OpenMessageBox(std::string_view cationText, std::string_view contentText,
                                                    NMessageBoxSlots::Record event_delegate) {
    return OpenMessageBox(kPrefabPath, cationText, contentText, std::move(event_delegate));
}

eng::SceneObject* NOkCelebrationBox::OpenMessageItemBox(std::string_view cationText,
                                                        std::string_view contentText,
                                                        std::shared_ptr<NItemInstance> item_inst,
                                                        NMessageBoxSlots::Record event_delegate) {
    // Checked before anything is closed, so a call without an item leaves the current box and its
    // record as they were.
    if (!item_inst) {
        return nullptr;
    }
    eng::SceneObject* box =
        OpenMessageBox(kItemPrefabPath, cationText, contentText, std::move(event_delegate));
    if (auto* self = box ? box->GetComponent<NOkCelebrationBox>() : nullptr) {
        self->SetItemInst(std::move(item_inst));
    }
    return box;
}

eng::SceneObject* NOkCelebrationBox::OpenMessageItemBox(std::string_view cationText,
                                                        std::string_view contentText,
                                                        std::shared_ptr<const NItemData> item_data,
                                                        NMessageBoxSlots::Record event_delegate) {
    if (!item_data) {
        return nullptr;
    }
    // The data is wrapped in a new instance, so both item overloads fill the slot in the same way.
    return OpenMessageItemBox(cationText, contentText, std::make_shared<NItemInstance>(std::move(item_data)),
                              std::move(event_delegate));
}

void NOkCelebrationBox::CloseMessageBox() {
    NMessageBoxSlots::Close(sm_OkCeleMessageBox, sm_OkCeleMessageBoxEvent);
}

void NOkCelebrationBox::SetItemInst(std::shared_ptr<NItemInstance> inst) {
    // The plain variant's template sets no item slot, so an item given to it is ignored.
    if (NUpdateItemInfo* slot = m_ItemInfo.Get()) {
        slot->SetItem_Inst(std::move(inst));
    }
}

void NOkCelebrationBox::Start() {
    NGuiBase::Start();
    if (!m_EffectPaths.empty()) {
        StartTask(CelebrationCo(), "CelebrationCo");
    }
}

// The effects play in real time while the game's time is stopped.
eng::Task NOkCelebrationBox::CelebrationCo() {
    co_await eng::EndOfFrame{};
    for (const std::string& path : m_EffectPaths) {
        if (path.empty()) {
            continue;
        }
        auto resObj =
            AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Mortality_LoadStep);
        eng::SceneObject* effect = resObj ? NGuiBase::AddChild(m_Frame.Get(), *resObj, false) : nullptr;
        // The limit itself counts as stopped: at a scale of 0.02 the effect gets the updater, at
        // 0.03 it runs on game time. An effect that did not load is passed over and the next path
        // is tried.
        if (!effect || NSession::TimeScale() > kStoppedTimeScale) {
            continue;
        }
        // With the game's time stopped the effect would stand still; it plays in real time instead.
        auto* updater = effect->GetComponent<NZeroTimeUpdater>();
        // An updater already on the effect is used again, so the effect does not get a second one.
        if (!updater) {
            updater = effect->AddComponent<NZeroTimeUpdater>();
        }
        updater->StartZeroTimeUpdater();
    }
    co_await eng::NextFrame{};
}

// The record is taken first, so a second press during the close runs nothing.
void NOkCelebrationBox::OnClick_Close() {
    NMessageBoxSlots::Record taken = std::move(sm_OkCeleMessageBoxEvent);
    // Moving alone does not promise an empty source, as a moved-from std::optional still counts as
    // set; the reset empties the slot in any case.
    sm_OkCeleMessageBoxEvent.reset();
    NGuiBase::OnClick_Close();
    if (taken) {
        // Runs from the local copy, so the record may open another celebration box and store a new
        // record without the one running here being overwritten.
        taken->Execute();
    }
}

// A box already replaced leaves its successor's slots alone.
void NOkCelebrationBox::OnNotify_Close() {
    // An empty slot takes the shared close path just as this box's own entry does. Only a slot
    // that holds a different box makes this one destroy itself directly, which keeps the newer box
    // and its record.
    if (sm_OkCeleMessageBox && sm_OkCeleMessageBox.Get() != &Owner()) {
        eng::World::Destroy(&Owner());
    } else {
        CloseMessageBox();
    }
    PlayCloseSound();
}

void NOkCelebrationBox::RegisterTemplate() {
    for (bool withItem : {false, true}) {
        NObjectTemplate::Register(
            withItem ? kItemPrefabPath : kPrefabPath, "UI", [withItem](eng::SceneObject& root) {
                auto* box = root.AddComponent<NOkCelebrationBox>();
                // The item variant is 80 taller and its button sits 40 lower, at -140 instead of
                // -100, which makes room for the item slot at -50.
                NMessageBoxSlots::BuildFrame(root, *box, 600, withItem ? 400 : 320);
                // CelebrationCo adds the effects under this object, apart from the labels and the
                // button.
                box->m_Frame = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Frame", &root));
                box->m_EffectPaths.emplace_back(kEffectPath);
                box->m_Caption = NMessageBoxSlots::AddLabel(root, "spCaptionText", 120.0f);
                box->m_ContentText = NMessageBoxSlots::AddLabel(root, "spContentText", 20.0f);
                if (withItem) {
                    eng::SceneObject* slot = eng::SceneObject::Create("ItemInfo", &root);
                    slot->SetLocalPosition({0.0f, -50.0f, 0.0f});
                    box->m_ItemInfo = slot->AddComponent<NUpdateItemInfo>();
                    box->m_ItemInfo->m_TxName = NMessageBoxSlots::AddLabel(*slot, "Label_Name", 0.0f);
                }
                NMessageBoxSlots::AddButton(root, "Btn_Ok", 0.0f, withItem ? -140.0f : -100.0f, box,
                                            "OnClick_Close", "Label_Ok");
            });
    }
    // The effect: one looping particle system.
    NObjectTemplate::Register(kEffectPath, "UI", [](eng::SceneObject& root) {
        root.AddComponent<eng::ParticleSystem>()->SetLoop(true);
    });
}
