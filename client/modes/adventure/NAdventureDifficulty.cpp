/*
 * Builds the difficulty dialog, highlights the user's last difficulty on it, and passes a choice
 * on to the user instance and the map screen. AddChoices fills the toggle and effect lists side by
 * side and ShowCurrent later walks them by index, so a list position stands for the numeric
 * difficulty. The highlight is read from the user instance at the start and again after a choice.
 * Both helpers are static and work on lists passed in, so they need no dialog of this type.
 */
#include "client/modes/adventure/NAdventureDifficulty.h"

#include "client/data/NStageData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NTermCaption.h"
#include "client/model/NUserInstance.h"
#include "client/modes/adventure/NSceneAdventureRootGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/text/EnumTable.h"

#include <algorithm>

void NAdventureDifficulty::Start() {
    NGuiBase::Start();
    UpdateAdventureDifficulty();
}

void NAdventureDifficulty::UpdateAdventureDifficulty() {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // With no user instance, index 0 is shown as the current difficulty.
    const int current = user ? static_cast<int>(user->LastLevelOfDifficulty()) : 0;
    ShowCurrent(m_TgList, m_DifficultyEffect, current);
}

void NAdventureDifficulty::ShowCurrent(const std::vector<eng::Ref<eng::GuiToggle>>& toggles,
                                       const std::vector<eng::Ref<eng::SceneObject>>& effects, int current) {
    const std::size_t count = std::min(toggles.size(), effects.size());
    for (std::size_t i = 0; i < count; ++i) {
        eng::GuiToggle* toggle = toggles[i].Get();
        // A missing toggle leaves its effect untouched as well, while a missing effect still lets
        // its toggle be set.
        if (!toggle) {
            continue;
        }
        const bool on = static_cast<int>(i) == current;
        toggle->Set(on);
        if (eng::SceneObject* effect = effects[i].Get()) {
            effect->SetActive(on);
        }
    }
}

void NAdventureDifficulty::OnClick_SelectDifficulty(int difficulty) {
    const auto asked = static_cast<NLevelOfDifficulty>(difficulty);
    // Pressing the difficulty already in use sends no request, but the steps below still run and
    // the dialog still closes.
    if (NUserInstance* user = NUserInstance::sm_Instance.Get();
        user && asked != user->LastLevelOfDifficulty()) {
        // Asked even when the map then refuses the difficulty: the answer is kept for a later visit.
        user->Request_AdventureCrystalInfo(user->LastChapter(), asked);
    }
    if (NSceneAdventureRootGui* root = NSceneAdventureRootGui::sm_Instance.Get()) {
        root->UpdateLevelOfDifficulty(asked);
    }
    // Reads the difficulty back from the user instance instead of taking the pressed one, so the
    // highlight follows what is in force there after the map screen has answered.
    UpdateAdventureDifficulty();
    OnClick_Close();
}

void NAdventureDifficulty::RegisterTemplate() {
    NObjectTemplate::Register(NSceneAdventureRootGui::kDifficultyPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NAdventureDifficulty>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 600, 320);
        AddChoices(
            root, 41, static_cast<int>(NLevelOfDifficulty::Epic),
            [ref = eng::Ref<NAdventureDifficulty>(dialog)](int d) {
                // The choice callback holds a Ref, not a raw pointer, and looks the dialog up
                // again at each press.
                if (NAdventureDifficulty* self = ref.Get()) {
                    self->OnClick_SelectDifficulty(d);
                }
            },
            dialog->m_TgList, dialog->m_DifficultyEffect);
    });
}

void NAdventureDifficulty::AddChoices(eng::SceneObject& root, int group, int last,
                                      const std::function<void(int)>& choose,
                                      std::vector<eng::Ref<eng::GuiToggle>>& toggles,
                                      std::vector<eng::Ref<eng::SceneObject>>& effects) {
    for (int d = 0; d <= last; ++d) {
        const auto difficulty = static_cast<NLevelOfDifficulty>(d);
        const std::string name = "Tg_" + eng::EnumToString(difficulty);
        eng::SceneObject* object = eng::SceneObject::Create(name, &root);
        // Centres lie 180 apart from -180 on: d = 0, 1, 2 gives x = -180, 0, 180, and boxes 150
        // wide leave gaps of 30.
        object->SetLocalPosition({-180.0f + 180.0f * static_cast<float>(d), 0.0f, 0.0f});
        auto* box = object->AddComponent<eng::GuiSprite>();
        box->SetDimensions(150, 60);
        box->SetCollider(true);
        auto* toggle = object->AddComponent<eng::GuiToggle>();
        toggle->SetGroup(group);
        object->AddComponent<eng::GuiButton>()->onClick.emplace_back([choose, d] { choose(d); });
        // Captioned with the difficulty's name, as the stage titles name it.
        const std::string term(NStageData::LevelOfDifficultyNameKey(difficulty, false));
        eng::GuiLabel* caption = NMessageBoxSlots::AddLabel(*object, "Label", 0.0f);
        caption->SetDimensions(140, 40);
        caption->Owner().AddComponent<NTermCaption>()->Show(term);
        // Both lists grow by one in the same pass, which keeps index i equal to difficulty i for
        // ShowCurrent.
        toggles.emplace_back(toggle);
        effects.emplace_back(eng::SceneObject::Create("Effect", object));
    }
}
