#pragma once

#include "engine/core/Component.h"

#include <array>
#include <string>
#include <vector>

namespace eng {
class SceneObject;
}

// A live 3D portrait beside a talk frame: one or more character models, the speaking one lit and the others
// greyed. The models start transparent and fade in; closing fades them out in unscaled time before the
// portrait's object goes. The fade is the portrait's own: it drives the models' material alpha itself.
class NTutoLive3DGui : public eng::Component {
    ENG_CLASS(NTutoLive3DGui, eng::Component)
public:
    // The portraits the lobby's notification popup shows: the level-up speaker, the news speaker
    // (achievements, school missions and new heroes) and the item-make speaker.
    static constexpr std::array<const char*, 3> kLobbyPortraitPaths = {
        "bundle/gui/tutorial/NTutoLive3D_LevelUp.prefab", "bundle/gui/tutorial/NTutoLive3D_News.prefab",
        "bundle/gui/tutorial/NTutoLive3D_ItemMake.prefab"};

    std::vector<eng::Ref<eng::SceneObject>> m_TutoLive3DList;
    // Seconds of the fade in and of the fade out (the template's).
    float m_FadeTime = 0.3f;
    // The portrait is fading out; m_LifeTime is what is left of it.
    bool m_Life = false;
    float m_LifeTime = 0.0f;

    void Start() override;
    void Update() override;
    // Lights model selectIdx and greys the others; an index outside the list changes nothing.
    void SetLive3D(int selectIdx);
    // Fades the portrait out and destroys it (at once without a fade time).
    void CloseLive3DGui();
    // The models' alpha now (0 transparent to 1).
    float Alpha() const { return m_Alpha; }

    static void RegisterTemplates();

private:
    void ApplyAlpha();

    float m_Alpha = 0.0f;
    float m_FadeFrom = 0.0f;
    float m_FadeTo = 1.0f;
    float m_FadeElapsed = 0.0f;
};

ENG_OPERATIONS(NTutoLive3DGui, ENG_OP(CloseLive3DGui))
