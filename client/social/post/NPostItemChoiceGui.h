#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

class NItemInstance;
class NUpdateItemInfo;

// The mail item choice: the player picks one of the items a mail offers by touching its slot.
class NPostItemChoiceGui : public NGuiBase {
    ENG_CLASS(NPostItemChoiceGui, NGuiBase)
public:
    static inline eng::Ref<NPostItemChoiceGui> sm_Instance;

    eng::Ref<NUpdateItemInfo> m_SelectSlot;
    std::shared_ptr<NItemInstance> m_SelectItem;

    void Awake() override;
    void OnDestroy() override;

    // Takes the touched slot as the choice; the post box model keeps its item row.
    void SetSelectItem(NUpdateItemInfo* slot);
    // Sends the choice: the post box model's waiting post with the chosen item row. Nothing before a choice;
    // the answer closes the dialog.
    void OnClick_Choice();
};

ENG_OPERATIONS(NPostItemChoiceGui, ENG_OP(OnClick_Choice))
