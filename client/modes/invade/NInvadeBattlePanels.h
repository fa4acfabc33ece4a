#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NPanelGuiBase.h"

#include "engine/core/Task.h"

#include <string>
#include <vector>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// The panels that frame an invasion battle.

// The banner of each invasion wave: which of the opponent's three troops the player now fights.
class NPanelInvadeIntroGui : public NPanelGuiBase {
    ENG_CLASS(NPanelInvadeIntroGui, NPanelGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelInvadeIntroGui_Path;

    eng::Ref<eng::GuiLabel> m_txInvadeIntro;

    void UpdatePanelGuiText() override;
    // The banner's key at an enemy wave index (waves passed, from 0).
    static std::string IntroKey(int waveIndex);
    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelInvadeIntroGui)

// The clear banner: one mark per beaten troop and the caption of the result, then the reward state.
class NPanelInvadeClearGui : public eng::Component {
    ENG_CLASS(NPanelInvadeClearGui, eng::Component)
public:
    static constexpr const char* kPath = NConstants::NPanelInvadeClearGui_Path;

    std::vector<eng::Ref<eng::SceneObject>> m_GradeObjList;
    std::vector<eng::Ref<eng::SceneObject>> m_GradeLabelObjList;
    // Seconds of game time the sample template's presentation stands before it ends.
    float m_PresentTime = 4.5f;

    void Start() override;
    void UpdatePanelInvadeClearGui();
    // The end of the banner's presentation: it goes, and the battle moves to its reward state.
    void DestroySelf();
    static void RegisterTemplate();

private:
    eng::Task Present();
};

ENG_OPERATIONS(NPanelInvadeClearGui, ENG_OP(DestroySelf))

// A panel whose OK moves the battle on.
class NPanelInvadeOver : public NGuiBase {
    ENG_CLASS(NPanelInvadeOver, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelInvadeOver_Path;

    void OnClick_Ok();
    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelInvadeOver, ENG_OP(OnClick_Ok))
