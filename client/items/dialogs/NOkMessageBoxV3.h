#pragma once

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NMessageBoxSlots.h"

#include <memory>
#include <string_view>

class NItemInstance;
namespace eng {
class GuiLabel;
class GuiTable;
}  // namespace eng

// The one-button box that also shows one item in an item slot (the clear-star reward of the adventure
// map). It is pushed on the dialog stack; confirming runs its record once and closes it; it has no event.
class NOkMessageBoxV3 : public NGuiBase {
    ENG_CLASS(NOkMessageBoxV3, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/MsgBox/NOkMessageBoxV3PreFab.prefab";

    static inline eng::Ref<eng::SceneObject> sm_OkMessageBox;
    static inline NMessageBoxSlots::Record sm_OkMessageBoxEvent;

    eng::Ref<eng::GuiLabel> m_Caption;
    eng::Ref<eng::GuiLabel> m_Message;
    eng::Ref<eng::GuiTable> m_Table;
    eng::Ref<NUpdateItemInfo> m_ItemInfo;

    static void OpenMessageBox(std::string_view cationText, std::string_view contentText,
                               std::shared_ptr<NItemInstance> item, eng::Component* callbackObj,
                               std::string_view callbackFunc);
    static void CloseMessageBox();
    // How the slot prints an item of this kind: lotteries by name, currencies by count, the rest both.
    static NUpdateItemInfo::NamePrintType NameTypeOf(const NItemInstance* item);

    // The confirm button; the close button is the base close, which runs nothing.
    void Execute();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NOkMessageBoxV3, ENG_OP(Execute))
