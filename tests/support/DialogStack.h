#pragma once

#include "client/gui/NManagerBase.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NOkMessageBox.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>

namespace testsupport {

// The top dialog of the current manager's dialog stack when it is one of T; null otherwise.
template <class T>
T* TopDialog() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    NGuiBase* top = manager && !manager->m_DialogList.empty() ? manager->m_DialogList.back().Get() : nullptr;
    return top ? top->Owner().GetComponent<T>() : nullptr;
}

// The text of the one-button box on show; empty when none is.
inline std::string OkBoxText() {
    return NOkMessageBox::sm_OkMessageBox && NOkMessageBox::sm_ContentText ? NOkMessageBox::sm_ContentText->Text()
                                                                           : std::string();
}

}  // namespace testsupport
