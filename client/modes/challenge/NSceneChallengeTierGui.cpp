/*
 * Shows a tier's name over its group emblem for a short time and then removes itself.
 * RegisterTemplate has to run before a presentation can be built from its path; each template's
 * builder adds this component, the emblem and the label that UpdateTier later fills. Start then
 * sets the removal going.
 */
#include "client/modes/challenge/NSceneChallengeTierGui.h"

#include "client/data/TierGroup.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

namespace {

// Shown over a paused game as much as a running one.
eng::Task RemoveAfter(eng::SceneObject* owner, float seconds) {
    co_await eng::RealSeconds(seconds);
    eng::World::Destroy(owner);
}

}  // namespace

void NSceneChallengeTierGui::Start() {
    // The time is passed by value, so changing m_ShowTime after Start has no effect. The whole
    // owner object is destroyed, emblem and label included, not just this component.
    StartTask(RemoveAfter(&Owner(), m_ShowTime));
}

void NSceneChallengeTierGui::UpdateTier(const std::string& tier) {
    if (eng::GuiLabel* label = m_TxTierName.Get()) {
        label->SetText(tier);
    }
}

void NSceneChallengeTierGui::RegisterTemplate() {
    struct Emblem {
        TierGroup group;
        const char* sprite;
    };
    static constexpr Emblem kEmblems[] = {
        {TierGroup::Brons, "challenge_bronze"},    {TierGroup::Silver, "challenge_silver"},
        {TierGroup::Gold, "challenge_gold"},       {TierGroup::Platinum, "challenge_platinum"},
        {TierGroup::Diamond, "challenge_diamond"}, {TierGroup::Champion, "challenge_challenge"},
    };
    for (const Emblem& emblem : kEmblems) {
        // The builder captures this pointer by value. It points at a string literal, which lives
        // as long as the program, so the name is still valid when the template is built long after
        // this loop.
        const char* sprite = emblem.sprite;
        NObjectTemplate::Register(
            NChallengeInven::TierEffectPath(emblem.group), "UI", [sprite](eng::SceneObject& root) {
                auto* tier = root.AddComponent<NSceneChallengeTierGui>();
                eng::SceneObject* icon = eng::SceneObject::Create("Emblem", &root);
                icon->AddComponent<eng::GuiSprite>()->SetSpriteName(sprite);
                tier->m_TxTierName =
                    eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxTierName", -80.0f));
            });
    }
}
