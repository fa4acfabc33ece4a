#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

// A panel of a loading screen that shows one of its entries and changes it every few seconds: ordinary
// panels after the forced tutorial, tutorial panels during it, and a template chosen from a list.
class NAdvRolling : public eng::Component {
    ENG_CLASS(NAdvRolling, eng::Component)
public:
    std::vector<std::string> m_AdvPathList;
    std::vector<eng::Ref<eng::SceneObject>> m_AdvList;
    std::vector<eng::Ref<eng::SceneObject>> m_AdvTuto;
    float m_RollingTime = 5.0f;
    float m_ProcTime = 0.0f;
    eng::Ref<eng::SceneObject> m_AdvObj;

    void Start() override;
    void Update() override;

    void ShowAdv();

private:
    // Shows one entry chosen at random and hides the others, or hides them all.
    static void ShowOneOf(const std::vector<eng::Ref<eng::SceneObject>>& list, bool showOne);
};

ENG_OPERATIONS(NAdvRolling, ENG_OP(ShowAdv))
