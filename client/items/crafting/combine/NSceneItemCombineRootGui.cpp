/*
 * Links the combine screen's buttons to the manager. Back is passed straight on; combine first
 * asks, and only a yes hands over the recipe held by the tree.
 */
#include "client/items/crafting/combine/NSceneItemCombineRootGui.h"

#include "client/base/NUtil.h"
#include "client/gui/NYNMessageBox.h"
#include "client/items/crafting/NItemCombineManager.h"
#include "client/items/crafting/tree/NItemCombineFrame.h"

void NSceneItemCombineRootGui::ChangeToPreSceneStage() {
    if (NItemCombineManager* manager = NItemCombineManager::sm_Instance.Get()) {
        manager->ChangeToPreSceneStage();
    }
}

void NSceneItemCombineRootGui::OnClick_ItemCombine() {
    // The yes handler is passed by name, so renaming Notify_ItemCombine means changing this string
    // and its ENG_OP entry too.
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Message_Combine_UseWarning_Name"),
                                  NUtil::Localize("Message_Combine_UseWarning"), this, "Notify_ItemCombine",
                                  nullptr, "");
}

void NSceneItemCombineRootGui::Notify_ItemCombine() {
    NItemCombineManager* manager = NItemCombineManager::sm_Instance.Get();
    NItemCombineFrame* tree = NItemCombineFrame::sm_Instance.Get();
    if (manager && tree) {
        manager->ItemCombine(tree->ItemCombineData());
    }
}
