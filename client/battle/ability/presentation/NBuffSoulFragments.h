#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/gui/GuiDumpable.h"

#include <string>

namespace eng {
class VolumetricLine;
}
class NPlayer;

// A line from a buff's target to its caster, with a marker kept on each of them.
class NBuffSoulFragments : public eng::Component, public eng::GuiDumpable {
    ENG_CLASS(NBuffSoulFragments, eng::Component)
public:
    eng::Ref<eng::SceneObject> m_TargetObj;
    eng::Ref<eng::SceneObject> m_CasterObj;
    std::string m_AttachNodeName;
    eng::Ref<eng::VolumetricLine> m_Line;
    eng::Ref<eng::SceneObject> m_TargetAttach;
    eng::Ref<eng::SceneObject> m_CasterAttach;
    eng::Ref<NPlayer> m_TargetPlayer;
    eng::Ref<NPlayer> m_CasterPlayer;
    bool m_Init = false;

    void InitSoulFragments(NPlayer* caster, NPlayer* target);

    void Start() override;
    void LateUpdate() override;

    // Whether the line is drawn; a unit that is its own caster shows none.
    const char* DumpKind() const override { return "soul line"; }
    void DumpFields(std::string& out) const override;
};

ENG_OPERATIONS(NBuffSoulFragments)
