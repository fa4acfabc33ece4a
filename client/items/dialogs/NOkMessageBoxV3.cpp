/*
 * Shows a message with an item slot as a dialog pushed through the manager, and keeps a callback
 * for its Ok button. The box and the callback's record live in two static slots, which
 * OpenMessageBox fills and CloseMessageBox hands to the shared close. Ok goes through Execute,
 * which runs the record and then closes; the close button goes straight to OnClick_Close. The
 * item's type decides whether the slot prints a name, a count or both.
 */
#include "client/items/dialogs/NOkMessageBoxV3.h"

#include "client/gui/NManagerBase.h"
#include "client/data/NItemType.h"
#include "client/gui/NTemplateMissing.h"
#include "client/model/items/NItemInstance.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTable.h"

#include <optional>
#include <string>

void NOkMessageBoxV3::OpenMessageBox(std::string_view cationText, std::string_view contentText,
                                     std::shared_ptr<NItemInstance> item, eng::Component* callbackObj,
                                     std::string_view callbackFunc) {
    // Comes before the checks, so an open that fails further down has already closed the earlier
    // box.
    CloseMessageBox();
    if (!eng::World::Get().Find("UI Camera")) {
        eng::Log::Error("OpenMessageBox::UI Camera found failed.");
        return;
    }
    auto resObj =
        AssetLoader::LoadAsset<NObjectTemplate>(kPrefabPath, true, GameLoad::CachingType::Mortality_LoadStep);
    if (!resObj) {
        eng::Log::Error(std::string("OpenMessageBox:: ") + kPrefabPath + " not found.");
        NTemplateMissing::Tell(kPrefabPath);
        return;
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        sm_OkMessageBox =
            eng::Ref<eng::SceneObject>(manager->PushDialog(std::optional<NObjectTemplate>(*resObj)));
    }
    eng::SceneObject* box = sm_OkMessageBox.Get();
    // Reached with no box when there is no manager or the push gave none; the callback is then not
    // stored and will not run.
    if (!box) {
        return;
    }
    if (auto* self = box->GetComponent<NOkMessageBoxV3>()) {
        if (eng::GuiLabel* caption = self->m_Caption.Get()) {
            caption->SetText(std::string(cationText));
        }
        if (eng::GuiLabel* message = self->m_Message.Get()) {
            message->SetText(std::string(contentText));
        }
        if (NUpdateItemInfo* slot = self->m_ItemInfo.Get()) {
            // The type has to be read before the next line moves the item away. Setting it first
            // also means the slot knows how to print the name when the item arrives.
            slot->m_NameType = NameTypeOf(item.get());
            slot->SetItem_Inst(std::move(item));
        }
        if (eng::GuiTable* table = self->m_Table.Get()) {
            // Laid out only after the labels and the slot are filled, so that the rows are placed
            // for their new content.
            table->Reposition();
        }
    }
    sm_OkMessageBoxEvent = NMessageBoxSlots::MakeRecord(callbackObj, callbackFunc);
}

void NOkMessageBoxV3::CloseMessageBox() {
    NMessageBoxSlots::Close(sm_OkMessageBox, sm_OkMessageBoxEvent);
}

NUpdateItemInfo::NamePrintType NOkMessageBoxV3::NameTypeOf(const NItemInstance* item) {
    // A missing item is judged as NItemType::None, so the ranges below can be tested without
    // another null check.
    const auto type = static_cast<std::int32_t>(item ? item->GetItemType() : NItemType::None);
    // Compares numeric values with both ends included, so the result depends on the order of the
    // enumerators: a type added between two bounds joins that range and changes how its name is
    // printed.
    const auto in = [type](NItemType first, NItemType last) {
        return type >= static_cast<std::int32_t>(first) && type <= static_cast<std::int32_t>(last);
    };
    if (in(NItemType::HighCardLottery, NItemType::NorItemLottery) ||
        in(NItemType::PeriodCardLottery, NItemType::PeriodItemLottery)) {
        return NUpdateItemInfo::NamePrintType::NameOnly;
    }
    if (in(NItemType::Crystal, NItemType::Scales3)) {
        return NUpdateItemInfo::NamePrintType::Count;
    }
    return NUpdateItemInfo::NamePrintType::NameCount;
}

void NOkMessageBoxV3::Execute() {
    // The record gets its turn before the close starts, the reverse of the celebration box, so the
    // callback must cope with this dialog still being open.
    NMessageBoxSlots::RunOnce(sm_OkMessageBox, Owner(), sm_OkMessageBoxEvent);
    OnClick_Close();
}

void NOkMessageBoxV3::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* box = root.AddComponent<NOkMessageBoxV3>();
        NMessageBoxSlots::BuildFrame(root, *box, 600, 400);
        NMessageBoxSlots::HoldTouches(root);
        eng::SceneObject* content = eng::SceneObject::Create("Table", &root);
        content->SetLocalPosition({0.0f, 150.0f, 0.0f});
        box->m_Table = content->AddComponent<eng::GuiTable>();
        // One column stacks the caption, the text and the item slot; they are created without
        // offsets of their own because the table places them.
        box->m_Table->SetColumns(1);
        box->m_Caption = NMessageBoxSlots::AddLabel(*content, "spCaptionText", 0.0f);
        box->m_Message = NMessageBoxSlots::AddLabel(*content, "spContentText", 0.0f);
        eng::SceneObject* slot = eng::SceneObject::Create("ItemInfo", content);
        box->m_ItemInfo = slot->AddComponent<NUpdateItemInfo>();
        box->m_ItemInfo->m_TxName = NMessageBoxSlots::AddLabel(*slot, "Label_Name", 0.0f);
        // Handlers are bound by name, so renaming Execute or OnClick_Close means changing these
        // strings too.
        NMessageBoxSlots::AddButton(root, "Btn_Ok", 0.0f, -140.0f, box, "Execute", "Label_Ok");
        NMessageBoxSlots::AddButton(root, "Btn_Close", 260.0f, 170.0f, box, "OnClick_Close", "Label_Close");
    });
}
