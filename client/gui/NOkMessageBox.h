#pragma once

#include "client/gui/NOkMessageBoxBase.h"

#include <functional>
#include <string_view>

// The standard one-button box: a caption, a content text and a confirm button whose callback record runs
// once. At most one is open; opening another closes it at once with its record unrun. While the package-offer
// dialog is open the four-argument open shows the V4 box instead.
class NOkMessageBox : public NOkMessageBoxBase<NOkMessageBox> {
    ENG_CLASS(NOkMessageBox, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/MsgBox/NOkMessageBoxPreFab.prefab";

    static inline eng::Ref<eng::GuiLabel> sm_ContentText;
    // Whether the shop's package-offer dialog is open; not when unset.
    static inline std::function<bool()> sm_PackageDlgOpenQuery;

    static void OpenMessageBox(std::string_view cationText, std::string_view contentText,
                               eng::Component* callbackObj, std::string_view callbackFunc);
    static void OpenMessageBox(std::string_view cationText, std::string_view contentText,
                               std::string_view buttonText, eng::Component* callbackObj,
                               std::string_view callbackFunc);
    // The common notice: the "Label_Common_Notify" caption over the localised term, with no callback.
    static void OpenNotice(std::string_view contentTerm);
    static void CloseMessageBox();
    // Replaces the content text of the open box.
    static void SetText(std::string_view text);
};

ENG_OPERATIONS(NOkMessageBox, ENG_OP(Execute))
