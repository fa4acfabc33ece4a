#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NYNMessageBoxBase.h"

#include <string_view>

namespace eng {
class GuiLabel;
}

// The yes/no box with a price in rubies; it does not test the balance, the request that follows does.
class NYNRubyMessageBox : public NYNMessageBoxBase<NYNRubyMessageBox> {
    ENG_CLASS(NYNRubyMessageBox, NGuiBase)
public:
    static constexpr const char* kPrefabPath = NConstants::NMessageBoxYNRuby_Path;

    eng::Ref<eng::GuiLabel> m_TxRuby;

    // Yes and No run the named operation of their component once.
    static void OpenMessageBox(std::string_view cationText, std::string_view contentText, int ruby,
                               eng::Component* yesCallbackObj, std::string_view yesCallbackFunc,
                               eng::Component* noCallbackObj, std::string_view noCallbackFunc);
    // The price label of the built-in template.
    static void AddTemplateParts(eng::SceneObject& root, NYNRubyMessageBox& box);
};

ENG_OPERATIONS(NYNRubyMessageBox, ENG_OP(OnClick_Yes))
