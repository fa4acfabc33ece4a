#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>
#include <vector>

class NItemInstance;
struct NPostInstance;
class NUpdateItemInfo;
namespace eng {
class GuiLabel;
}

// The mail item choice: the player picks one of the items a mail offers by touching its slot.
class NPostItemChoiceGui : public NGuiBase {
    ENG_CLASS(NPostItemChoiceGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/post/Post_ItemChoice.prefab";
    static inline eng::Ref<NPostItemChoiceGui> sm_Instance;

    eng::Ref<eng::SceneObject> m_Grid;
    // One slot per item the post offers.
    std::vector<eng::Ref<NUpdateItemInfo>> m_Slots;

    eng::Ref<NUpdateItemInfo> m_SelectSlot;
    std::shared_ptr<NItemInstance> m_SelectItem;
    // The line that names the choice.
    eng::Ref<eng::GuiLabel> m_TxChoice;

    void Awake() override;
    void OnDestroy() override;

    // Takes the touched slot as the choice; the post box model keeps its item row.
    void SetSelectItem(NUpdateItemInfo* slot);
    // Sends the choice: the post box model's waiting post with the chosen item row. Nothing before a choice;
    // the answer closes the dialog.
    void OnClick_Choice();

    // Opens the choice of an item choice post: the post waits in the post box model for the pick, the slots
    // show the items of its box's chance table. Null without a manager or a template.
    static NPostItemChoiceGui* Open(std::shared_ptr<const NPostInstance> post);
    static void RegisterTemplate();
};

ENG_OPERATIONS(NPostItemChoiceGui, ENG_OP(OnClick_Choice))
