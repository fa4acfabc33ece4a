#include "client/shop/screens/NYNRubyMessageBox.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NYNRubyMessageBox::OpenMessageBox(std::string_view cationText, std::string_view contentText, int ruby,
                                       eng::Component* yesCallbackObj, std::string_view yesCallbackFunc,
                                       eng::Component* noCallbackObj, std::string_view noCallbackFunc) {
    NYNMessageBoxBase::OpenMessageBox(cationText, contentText, yesCallbackObj, yesCallbackFunc, noCallbackObj,
                                      noCallbackFunc);
    eng::SceneObject* object = sm_YNMessageBox.Get();
    NYNRubyMessageBox* box = object ? object->GetComponent<NYNRubyMessageBox>() : nullptr;
    if (eng::GuiLabel* price = box ? box->m_TxRuby.Get() : nullptr) {
        price->SetText(eng::TextFormat::Format("{0:n0}", ruby));
    }
}

void NYNRubyMessageBox::AddTemplateParts(eng::SceneObject& root, NYNRubyMessageBox& box) {
    box.m_TxRuby = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "txRuby", -40.0f));
}
