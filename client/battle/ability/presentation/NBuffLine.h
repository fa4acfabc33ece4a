#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/gui/GuiDumpable.h"

#include <string>
#include <vector>

namespace eng {
class LightningBolt;
class VolumetricLineStrip;
}  // namespace eng
class NAttachParent;
class NPlayer;

// Links a set of units with a lightning chain or a line strip (a whip between its victims, a chain that
// grows hit by hit). Each linked unit gets an attach point that follows it; dead units drop out.
class NBuffLine : public eng::Component, public eng::GuiDumpable {
    ENG_CLASS(NBuffLine, eng::Component)
public:
    eng::Ref<eng::LightningBolt> m_LightningBolt;
    eng::Ref<eng::VolumetricLineStrip> m_LineStrip;
    std::vector<eng::Ref<NAttachParent>> m_AttachParentList;
    std::vector<eng::Ref<NPlayer>> m_AttachPlayerList;
    std::string m_AttachNodeName;

    // Adds the unit once, with an attach point of its own; with sortDist, three units or more are kept
    // nearest first from the first unit.
    void AddPlayer(NPlayer* player, bool sortDist);

    void LateUpdate() override;
    void OnDestroy() override;

    // How many units the line links and how many points its lightning runs through.
    const char* DumpKind() const override { return "buff line"; }
    void DumpFields(std::string& out) const override;

private:
    // The attach point that follows this unit's object (the unit gone: one whose object went with it).
    std::vector<eng::Ref<NAttachParent>>::iterator FindAttachParent(const NPlayer* player);
    void DropAttachPointsOfFallenUnits();
    void UpdateLineStrip();

    bool m_PlayerListCreated = false;
};

ENG_OPERATIONS(NBuffLine)
