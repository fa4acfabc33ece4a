#pragma once

#include "client/tutorial/NTutoStepGui.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace testsupport {

// A step screen of `elements` objects of one element class, each with a next pointer of its own, begun at its
// first element: the elements' tests need no overlay.
template <class Element>
NTutoStepGui* MakeElementStep(int elements) {
    eng::SceneObject* root = eng::SceneObject::Create("Step");
    auto* step = root->AddComponent<NTutoStepGui>();
    for (int i = 0; i < elements; ++i) {
        auto* element = eng::SceneObject::Create("Element" + std::to_string(i), root)->AddComponent<Element>();
        element->m_ShowTalkFrame = -1;
        element->m_BtnNextObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Pointer", root));
        element->Owner().SetActive(false);
        step->m_TutoElementList.emplace_back(element);
    }
    step->SetTutoElement(0);
    return step;
}

}  // namespace testsupport
