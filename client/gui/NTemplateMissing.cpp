#include "client/gui/NTemplateMissing.h"

#include "client/gui/NOkMessageBox.h"

void NTemplateMissing::Tell(std::string_view path) {
    sm_OnMissing.Run(std::string(path));
    // The box itself loads a template: a missing box template must not ask for itself again.
    static bool telling = false;
    if (!telling) {
        telling = true;
        NOkMessageBox::OpenNotice("Message_Screen_Missing");
        telling = false;
    }
}
