/*
 * Shows the clear grade as stars that light one after another, and builds the template the panel
 * is made from. Start launches the grade view, which waits, asks the stage for the grade and then
 * switches on the hidden stars in list order. Closing first enables the attached effects and then
 * runs the base close, while the end of the presentation destroys the panel's object. The shared
 * instance is set in Awake and given up in OnDestroy.
 */
#include "client/battle/screen/results/NPanelGameClearGui.h"

#include "client/battle/NGameManager.h"
#include "client/battle/NcAutoDestruct.h"
#include "client/data/NStageData.h"
#include "client/gui/NLocalize.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/battle/NStageInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

#include <fmt/format.h>

namespace {

constexpr int kStarCount = 3;

}  // namespace

void NPanelGameClearGui::Awake() {
    sm_Instance = eng::Ref<NPanelGameClearGui>(this);
}

void NPanelGameClearGui::Start() {
    NGuiBase::Start();
    StartTask(GameClearGradeView(1.0f));
}

void NPanelGameClearGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer panel may have taken the reference in its own Awake; the older one must not clear
    // it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

eng::Task NPanelGameClearGui::GameClearGradeView(float waitTime) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    // Battle and stage are read after the wait, so a stage that went away meanwhile gives grade 0
    // and no stars.
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    const NGameMode mode = battle ? battle->GetGameMode() : NGameMode::None;
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    const auto& tried = stage ? stage->TryGameData().TryStageData() : nullptr;
    const NLevelOfDifficulty difficulty = tried ? tried->m_LevelOfDifficulty : NLevelOfDifficulty::Easy;
    const int grade = stage ? stage->CalculationGameClear(mode, difficulty) : 0;
    // Grade 2 lights stars 0 and 1 half a second apart. A grade above the list's size still waits
    // its steps but lights nothing more.
    for (int i = 0; i < grade; ++i) {
        if (i < static_cast<int>(m_StarList.size())) {
            if (eng::SceneObject* star = m_StarList[static_cast<std::size_t>(i)].Get()) {
                star->SetActive(true);
            }
        }
        co_await eng::Seconds(kStarSeconds);
    }
}

void NPanelGameClearGui::OnClick_Close() {
    for (const eng::Ref<NcAutoDestruct>& effect : m_AutoDestructList) {
        if (NcAutoDestruct* target = effect.Get()) {
            target->SetEnabled(true);
        }
    }
    NGuiBase::OnClick_Close();
}

void NPanelGameClearGui::EndOfPresent() {
    StartTask(EndOfPresentCo(0.0f));
}

eng::Task NPanelGameClearGui::EndOfPresentCo(float waitTime) {
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    eng::World::Destroy(&Owner());
}

void NPanelGameClearGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelGameClearGui>();
        // The clear word over the stars, as the dungeons' clear panel shows it: without it and the stars'
        // icons the won battle's banner showed nothing.
        NMessageBoxSlots::AddLabel(root, "lbClear", 120.0f)->Owner().AddComponent<NLocalize>()->key =
            "Label_StateClear";
        eng::SceneObject* stars = eng::SceneObject::Create("StarList", &root);
        for (int i = 0; i < kStarCount; ++i) {
            eng::SceneObject* star = eng::SceneObject::Create(fmt::format("Star_{}", i), stars);
            star->AddComponent<eng::GuiSprite>()->SetSpriteName("icon_star");
            // The three stars stand at x -80, 0 and 80, so list order lights them from left to
            // right.
            star->SetLocalPosition({(static_cast<float>(i) - 1.0f) * 80.0f, 40.0f, 0.0f});
            star->SetActive(false);
            panel->m_StarList.emplace_back(star);
        }
    });
}
