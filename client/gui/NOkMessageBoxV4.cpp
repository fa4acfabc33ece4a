/*
 * Opens and closes the V4 box through the shared Show, which calls CloseMessageBox here before
 * pushing.
 */
#include "client/gui/NOkMessageBoxV4.h"

#include "client/base/NUtil.h"
#include "engine/core/SceneObject.h"

void NOkMessageBoxV4::OpenMessageBox(std::string_view cationText, std::string_view contentText,
                                     eng::Component* callbackObj, std::string_view callbackFunc) {
    OpenMessageBox(cationText, contentText, NUtil::Localize("Tag_Confirm"), callbackObj, callbackFunc);
}

void NOkMessageBoxV4::OpenMessageBox(std::string_view cationText, std::string_view contentText,
                                     std::string_view buttonText, eng::Component* callbackObj,
                                     std::string_view callbackFunc) {
    // The content label that Show returns is dropped.
    Show(cationText, contentText, buttonText, callbackObj, callbackFunc);
}

void NOkMessageBoxV4::CloseMessageBox() {
    // Slot and record belong to this class alone, so a standard box that is open stays open.
    NMessageBoxSlots::Close(sm_OkMessageBox, sm_OkMessageBoxEvent);
}
