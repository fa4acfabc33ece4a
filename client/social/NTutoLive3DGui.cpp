/*
 * Fades a portrait's models by writing alpha into their materials, and lights the one that speaks.
 * Update moves m_Alpha from m_FadeFrom to m_FadeTo, and ApplyAlpha passes it on to the materials.
 * With a fade time, CloseLive3DGui only sets up the reverse fade and a countdown; Update plays
 * both and then destroys the object.
 */
#include "client/social/NTutoLive3DGui.h"

#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene3d/Renderer.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr eng::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// The colour property a model's material is lit by, or none.
const char* ColorProperty(const eng::Material& material) {
    if (material.HasProperty("_Color")) {
        return "_Color";
    }
    return material.HasProperty("_TintColor") ? "_TintColor" : nullptr;
}

void ForEachMaterial(eng::SceneObject& object, const std::function<void(eng::Material&)>& visit) {
    for (eng::Renderer* renderer : object.GetComponentsInChildren<eng::Renderer>(true)) {
        for (const auto& material : renderer->Materials()) {
            if (material) {
                visit(*material);
            }
        }
    }
}

}  // namespace

void NTutoLive3DGui::Start() {
    // The models start fully transparent (whatever light they were given) and fade in.
    m_Alpha = 0.0f;
    m_FadeFrom = 0.0f;
    m_FadeElapsed = 0.0f;
    ForEachMaterial(Owner(), [](eng::Material& material) {
        // ApplyAlpha skips a material that has neither colour property, so such a material is
        // given a transparent white _Color first.
        if (!ColorProperty(material)) {
            material.SetColor("_Color", {1.0f, 1.0f, 1.0f, 0.0f});
        }
    });
    ApplyAlpha();
}

void NTutoLive3DGui::Update() {
    const float dt = eng::Time::UnscaledDeltaTime();
    if (m_Alpha != m_FadeTo) {
        m_FadeElapsed += dt;
        // Capped at 1 so the fade ends exactly on its target. With 0.3 s, a fade in stands at
        // alpha 0.5 after 0.15 s.
        const float t = m_FadeTime > 0.0f ? std::min(1.0f, m_FadeElapsed / m_FadeTime) : 1.0f;
        m_Alpha = m_FadeFrom + (m_FadeTo - m_FadeFrom) * t;
        ApplyAlpha();
    }
    if (m_Life) {
        m_LifeTime -= dt;
        if (m_LifeTime <= 0.0f) {
            m_Life = false;
            // Kept as the last step, so nothing here touches the object after its destruction is
            // requested.
            eng::World::Destroy(&Owner());
        }
    }
}

void NTutoLive3DGui::ApplyAlpha() {
    const float alpha = m_Alpha;
    ForEachMaterial(Owner(), [alpha](eng::Material& material) {
        if (const char* property = ColorProperty(material)) {
            eng::Color color = material.GetColor(property);
            color.a = alpha;
            material.SetColor(property, color);
        }
    });
}

void NTutoLive3DGui::SetLive3D(int selectIdx) {
    // An empty slot is refused like a bad index; otherwise all models would turn grey with none
    // lit.
    if (selectIdx < 0 || selectIdx >= static_cast<int>(m_TutoLive3DList.size()) ||
        !m_TutoLive3DList[static_cast<std::size_t>(selectIdx)]) {
        return;
    }
    for (std::size_t i = 0; i < m_TutoLive3DList.size(); ++i) {
        eng::SceneObject* model = m_TutoLive3DList[i].Get();
        if (!model) {
            continue;
        }
        eng::Color lit = static_cast<int>(i) == selectIdx ? eng::Color::White() : kGrey;
        ForEachMaterial(*model, [&lit, this](eng::Material& material) {
            if (const char* property = ColorProperty(material)) {
                // Uses the current alpha, so changing the speaker in the middle of a fade does not
                // make a model jump to opaque.
                lit.a = m_Alpha;
                material.SetColor(property, lit);
            }
        });
    }
}

void NTutoLive3DGui::CloseLive3DGui() {
    if (m_FadeTime <= 0.0f) {
        eng::World::Destroy(&Owner());
        return;
    }
    // Starts from the present alpha, so closing during the fade in causes no jump. The fade out
    // still takes the full m_FadeTime: from 0.5 it reaches 0.25 halfway.
    m_FadeFrom = m_Alpha;
    m_FadeTo = 0.0f;
    m_FadeElapsed = 0.0f;
    m_Life = true;
    m_LifeTime = m_FadeTime;
}

void NTutoLive3DGui::RegisterTemplates() {
    // One speaking model each; the look is the bundle's.
    for (const char* path : kLobbyPortraitPaths) {
        NObjectTemplate::Register(path, "UI", [](eng::SceneObject& root) {
            auto* portrait = root.AddComponent<NTutoLive3DGui>();
            eng::SceneObject* model = eng::SceneObject::Create("Model0");
            model->SetParent(&root);
            auto* renderer = model->AddComponent<eng::Renderer>();
            renderer->SetSharedMaterial(std::make_shared<eng::Material>("Live3D", "Unlit/Transparent"));
            renderer->GetMaterial()->SetColor("_Color", eng::Color::White());
            portrait->m_TutoLive3DList.emplace_back(model);
            // Before Start m_Alpha is 0, so this also makes the white model transparent.
            portrait->SetLive3D(0);
        });
    }
}
