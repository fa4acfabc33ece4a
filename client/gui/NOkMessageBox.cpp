/*
 * Opens, rewrites and closes the standard box, with the shared work done by Show in the base
 * class. Show calls CloseMessageBox before it pushes the new box, so the old slot, record and
 * content label are given up first.
 */
#include "client/gui/NOkMessageBox.h"

#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBoxV4.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

void NOkMessageBox::OpenMessageBox(std::string_view cationText, std::string_view contentText,
                                   eng::Component* callbackObj, std::string_view callbackFunc) {
    // An unset query counts as closed. OpenNotice comes through here too, so it can also end up as
    // a V4 box.
    if (sm_PackageDlgOpenQuery && sm_PackageDlgOpenQuery()) {
        NOkMessageBoxV4::OpenMessageBox(cationText, contentText, callbackObj, callbackFunc);
        return;
    }
    OpenMessageBox(cationText, contentText, NUtil::Localize("Tag_Confirm"), callbackObj, callbackFunc);
}

void NOkMessageBox::OpenMessageBox(std::string_view cationText, std::string_view contentText,
                                   std::string_view buttonText, eng::Component* callbackObj,
                                   std::string_view callbackFunc) {
    eng::GuiLabel* content = Show(cationText, contentText, buttonText, callbackObj, callbackFunc);
    // On a failed push the label reference stays empty, as the close inside Show has reset it.
    if (content) {
        sm_ContentText = eng::Ref<eng::GuiLabel>(content);
    }
}

void NOkMessageBox::OpenNotice(std::string_view contentTerm) {
    OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(contentTerm), nullptr, "");
}

void NOkMessageBox::CloseMessageBox() {
    NMessageBoxSlots::Close(sm_OkMessageBox, sm_OkMessageBoxEvent);
    sm_ContentText.Reset();
}

void NOkMessageBox::SetText(std::string_view text) {
    // This looks at the slot of this class only; a V4 box has its own and is not changed.
    if (!sm_OkMessageBox) {
        return;
    }
    if (eng::GuiLabel* label = sm_ContentText.Get()) {
        label->SetText(std::string(text));
    }
}
