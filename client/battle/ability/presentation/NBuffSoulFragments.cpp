/*
 * Draws a line from a buff's target to its caster and keeps a marker on each. InitSoulFragments
 * stores the two units and, if a node name is set, looks that node up on both; LateUpdate then
 * moves the markers and the line's ends every frame.
 */
#include "client/battle/ability/presentation/NBuffSoulFragments.h"

#include "client/base/NUtil.h"
#include "client/battle/units/NPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/VolumetricLine.h"

void NBuffSoulFragments::Start() {
    // Hidden until LateUpdate finds the line initialised and turns it on.
    if (eng::VolumetricLine* line = m_Line.Get()) {
        line->SetEnabled(false);
    }
}

void NBuffSoulFragments::InitSoulFragments(NPlayer* caster, NPlayer* target) {
    m_CasterPlayer = eng::Ref<NPlayer>(caster);
    m_TargetPlayer = eng::Ref<NPlayer>(target);
    // The nodes are looked up only here, so the name must be set before this call.
    if (!m_AttachNodeName.empty()) {
        if (target != nullptr) {
            m_TargetAttach = eng::Ref<eng::SceneObject>(
                NUtil::FindGameObjectInChild(&target->Owner(), m_AttachNodeName, false));
        }
        if (caster != nullptr) {
            m_CasterAttach = eng::Ref<eng::SceneObject>(
                NUtil::FindGameObjectInChild(&caster->Owner(), m_AttachNodeName, false));
        }
    }
    m_Init = true;
}

void NBuffSoulFragments::LateUpdate() {
    NPlayer* target = m_TargetPlayer.Get();
    NPlayer* caster = m_CasterPlayer.Get();
    eng::SceneObject* targetMark = m_TargetObj.Get();
    eng::SceneObject* casterMark = m_CasterObj.Get();
    // Markers follow even before the init flag is set or when no line is drawn; one whose unit is
    // gone stays where it last was.
    if (targetMark != nullptr && target != nullptr) {
        targetMark->SetPosition(target->Owner().Position());
    }
    if (casterMark != nullptr && caster != nullptr) {
        casterMark->SetPosition(caster->Owner().Position());
    }
    eng::VolumetricLine* line = m_Line.Get();
    if (!m_Init || line == nullptr) {
        return;
    }
    // Also true when both units are gone, as both are then null, so the line disappears in that
    // case too.
    if (target == caster) {
        line->SetEnabled(false);
        return;
    }
    line->SetEnabled(true);
    const eng::SceneObject* targetNode = m_TargetAttach.Get();
    const eng::SceneObject* casterNode = m_CasterAttach.Get();
    eng::Vector3 start{0.0f};
    eng::Vector3 end{0.0f};
    // The nodes count only as a pair. If either is missing, both ends use the units themselves.
    if (targetNode != nullptr && casterNode != nullptr) {
        start = targetNode->Position();
        end = casterNode->Position();
    } else {
        // One of the two may be gone: its end stays where the line's object is.
        start = target != nullptr ? target->GetHitPosition() : line->Owner().Position();
        end = caster != nullptr ? caster->GetHitPosition() : line->Owner().Position();
    }
    // The line takes its ends as offsets from its own object, so the end of a missing unit comes
    // out as zero.
    const eng::Vector3 origin = line->Owner().Position();
    line->SetStartPos(start - origin);
    line->SetEndPos(end - origin);
}

void NBuffSoulFragments::DumpFields(std::string& out) const {
    const eng::VolumetricLine* line = m_Line.Get();
    out += line != nullptr && line->Enabled() ? " line=drawn" : " line=none";
    // Two missing units are equal as well, so the null test keeps them from being reported as a
    // unit's own line.
    out += m_TargetPlayer.Get() != nullptr && m_TargetPlayer.Get() == m_CasterPlayer.Get() ? " own" : "";
}
