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

    // The template's "txRuby" label.
    eng::Ref<eng::GuiLabel> m_TxRuby;

    // Closes an open ruby box first; nothing opens without the scene's "UI Camera" or the template (both
    // logged). Yes and No run their callback once.
    static void OpenMessageBox(std::string_view cationText, std::string_view contentText, int ruby,
                               NMessageBoxSlots::Record eventYes, NMessageBoxSlots::Record eventNo);
    static void OpenMessageBox(std::string_view cationText, std::string_view contentText, int ruby,
                               eng::Component* yesCallbackObj, std::string_view yesCallbackFunc,
                               eng::Component* noCallbackObj, std::string_view noCallbackFunc);
    void OnNotify_Close() override;
    // The price label of the built-in template.
    static void AddTemplateParts(eng::SceneObject& root, NYNRubyMessageBox& box);
};

ENG_OPERATIONS(NYNRubyMessageBox, ENG_OP(OnClick_Yes))
