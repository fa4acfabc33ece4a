/*
 * Builds the object trees of four buff effects in code and registers one builder for each path. A
 * builder puts the driving component on the root, creates the child objects it draws with and
 * stores references to them in the component's fields. No unit or buff is known at this stage; the
 * components receive theirs later through their own Init methods or AddPlayer.
 */
#include "client/battle/ability/presentation/NBuffPresentations.h"

#include "client/battle/ability/presentation/NBuffBakara.h"
#include "client/battle/ability/presentation/NBuffLine.h"
#include "client/battle/ability/presentation/NBuffSkeinOfProphecy.h"
#include "client/battle/ability/presentation/NBuffSoulFragments.h"
#include "client/gui/NAttachParent.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/effects/LightningBolt.h"
#include "engine/effects/VolumetricLine.h"
#include "engine/effects/VolumetricLineStrip.h"
#include "engine/gui/GuiLabel.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/Renderer.h"

#include <memory>
#include <string>

namespace {

// One side of the duel: a place that follows its unit, and two cards over it, each with its number.
NAttachParent* BuildDuelSide(eng::SceneObject& root, const char* name,
                             std::vector<eng::Ref<eng::SceneObject>>& cards,
                             std::vector<eng::Ref<eng::GuiLabel>>& labels) {
    eng::SceneObject* side = eng::SceneObject::Create(name, &root);
    // The object to follow is left unset here, as the template has no unit; only the way of
    // following is fixed.
    auto* attach = side->AddComponent<NAttachParent>();
    attach->m_AttachPos = true;
    attach->m_Offset = eng::Vector3{0.0f, 2.5f, 0.0f};
    for (int i = 0; i < 2; ++i) {
        eng::SceneObject* card = eng::SceneObject::Create("Card" + std::to_string(i + 1), side);
        // The pair sits evenly about the middle: x is -0.3 for the first card and 0.3 for the
        // second.
        card->SetLocalPosition({i == 0 ? -0.3f : 0.3f, 0.0f, 0.0f});
        eng::SceneObject* number = eng::SceneObject::Create("Number", card);
        // Both lists grow together, so one slot number means the same card and label in each.
        cards.emplace_back(card);
        labels.emplace_back(number->AddComponent<eng::GuiLabel>());
    }
    return attach;
}

void BuildBetting(eng::SceneObject& root) {
    auto* duel = root.AddComponent<NBuffBakara>();
    // The component has to exist before its sides are built, because BuildDuelSide fills the
    // component's own lists.
    duel->m_MyAttach =
        eng::Ref<NAttachParent>(BuildDuelSide(root, "Mine", duel->m_MyCardList, duel->m_MyLabelList));
    duel->m_EnemyAttach =
        eng::Ref<NAttachParent>(BuildDuelSide(root, "Theirs", duel->m_EnemyCardList, duel->m_EnemyLabelList));
}

void BuildSkeinOfProphecy(eng::SceneObject& root) {
    auto* skein = root.AddComponent<NBuffSkeinOfProphecy>();
    eng::SceneObject* orb = eng::SceneObject::Create("Fate", &root);
    orb->SetLocalPosition({0.0f, 2.5f, 0.0f});
    skein->m_Renderer = eng::Ref<eng::Renderer>(orb->AddComponent<eng::Renderer>());
    for (int i = 0; i < NBuffPresentations::kFates; ++i) {
        // The place in this list is the fate's index, which the component draws and reports, so
        // the order must not change. Names count from one: index 0 is "Fate1".
        skein->m_MtrlList.push_back(
            std::make_shared<eng::Material>("Fate" + std::to_string(i + 1), "Particles/Additive"));
    }
}

void BuildSoulFragments(eng::SceneObject& root) {
    auto* soul = root.AddComponent<NBuffSoulFragments>();
    // No attach node name is set here. While it stays empty, the line runs between the units' hit
    // positions.
    soul->m_TargetObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("TargetMark", &root));
    soul->m_CasterObj = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("CasterMark", &root));
    eng::SceneObject* line = eng::SceneObject::Create("Line", &root);
    soul->m_Line = eng::Ref<eng::VolumetricLine>(line->AddComponent<eng::VolumetricLine>());
}

void BuildLine(eng::SceneObject& root) {
    auto* line = root.AddComponent<NBuffLine>();
    // The bolt sits on the root and the strip on a child. NBuffLine drives them independently and
    // skips one that is missing.
    line->m_LightningBolt = eng::Ref<eng::LightningBolt>(root.AddComponent<eng::LightningBolt>());
    // The strip under the bolt: the line the plain kinds draw, and the glow along the whip's units.
    eng::SceneObject* strip = eng::SceneObject::Create("Strip", &root);
    line->m_LineStrip = eng::Ref<eng::VolumetricLineStrip>(strip->AddComponent<eng::VolumetricLineStrip>());
}

}  // namespace

// Ties each path to its builder; a further kind needs both a path constant in the header and a
// line here.
void NBuffPresentations::RegisterTemplates() {
    NObjectTemplate::Register(kBettingPath, "", BuildBetting);
    NObjectTemplate::Register(kSkeinOfProphecyPath, "", BuildSkeinOfProphecy);
    NObjectTemplate::Register(kSoulFragmentsPath, "", BuildSoulFragments);
    NObjectTemplate::Register(kLinePath, "", BuildLine);
}
