#pragma once

#include "client/app/NManagerBase.h"
#include "client/gui/NGuiBase.h"
#include "engine/core/SceneObject.h"

namespace testsupport {

// The top dialog of the current manager's dialog stack when it is one of T; null otherwise.
template <class T>
T* TopDialog() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    NGuiBase* top = manager && !manager->m_DialogList.empty() ? manager->m_DialogList.back().Get() : nullptr;
    return top ? top->Owner().GetComponent<T>() : nullptr;
}

}  // namespace testsupport
