#pragma once

#include "client/gui/NOkMessageBoxBase.h"

#include <string_view>

// The one-button box of its own template, shown over the package-offer dialog and used directly by the
// lost-connection and result-code messages. Behaves as the standard box but remembers no content label.
class NOkMessageBoxV4 : public NOkMessageBoxBase<NOkMessageBoxV4> {
    ENG_CLASS(NOkMessageBoxV4, NGuiBase)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/MsgBox/NOkMessageBoxV4PreFab.prefab";

    static void OpenMessageBox(std::string_view cationText, std::string_view contentText,
                               eng::Component* callbackObj, std::string_view callbackFunc);
    static void OpenMessageBox(std::string_view cationText, std::string_view contentText,
                               std::string_view buttonText, eng::Component* callbackObj,
                               std::string_view callbackFunc);
    static void CloseMessageBox();
};

ENG_OPERATIONS(NOkMessageBoxV4, ENG_OP(Execute))
