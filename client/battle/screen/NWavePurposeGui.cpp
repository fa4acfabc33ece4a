/*
 * Drives the banner that tells the player the goal of the current wave. SetEnableWavePurpose and
 * DestroyAfterPresent both go through SetPresent, which aims the fade and the slide and starts
 * them; the slide's end calls OnNotify_EndOfPresent, which hides the frame or destroys the banner
 * according to the two flags. In between, Update rewrites the text from the stage's wave list and
 * the enemy manager's wave index and progress. The component sits on the root and switches a child
 * frame on and off, so hiding the frame does not hide the component's own object.
 */
#include "client/battle/screen/NWavePurposeGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NSpawnTroopData.h"
#include "client/data/NStageData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NCardInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/text/TextFormat.h"

#include <vector>

namespace {

const NStageData* TriedStage() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    return stage ? stage->TryGameData().TryStageData().get() : nullptr;
}

// While the root gui holds a boss gauge the goal gives way to it. SetPresent asks this when a
// slide is about to start, not on every frame.
bool BossGaugeShown() {
    const NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get();
    return root && root->m_BossVitalGaugeObj;
}

std::string Localized(const char* key) {
    return NUtil::Localize(key);
}

}  // namespace

void NWavePurposeGui::Awake() {
    sm_Instance = eng::Ref<NWavePurposeGui>(this);
}

void NWavePurposeGui::OnDestroy() {
    // A banner told to go lives on until its slide ends, and a newer one may have taken the
    // instance by then, so it is cleared only when it is still this one.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NWavePurposeGui::Update() {
    if (m_EnableWavePurpose) {
        UpdateWavePurpose();
    }
}

void NWavePurposeGui::SetEnableWavePurpose(bool enable) {
    // Without this check a repeated call would restart both tweens from their beginning.
    if (enable == m_EnableWavePurpose) {
        return;
    }
    // Stored before the slide starts, because OnNotify_EndOfPresent reads it to decide whether the
    // frame stays.
    m_EnableWavePurpose = enable;
    SetPresent(enable);
}

void NWavePurposeGui::SetPresent(bool showWavePurpose) {
    eng::SceneObject* frame = m_WavePurposeFrame.Get();
    const NStageData* stage = TriedStage();
    // Without a stage, without waves or beside a boss gauge no tween is started, so no end of
    // slide follows from here; DestroyAfterPresent relies on the frame being inactive to notice
    // that.
    if (!stage || stage->SpawnWaveTroopList().empty() || BossGaugeShown()) {
        if (frame) {
            frame->SetActive(false);
        }
        return;
    }
    if (frame) {
        frame->SetActive(true);
    }
    // Both directions play forward with their ends swapped: in runs alpha 0 to 1 and position
    // m_FromPos to m_ToPos, out the reverse. The ends are set before the reset.
    if (eng::GuiTweenAlpha* alpha = m_PresentAlpha.Get()) {
        alpha->SetFrom(showWavePurpose ? 0.0f : 1.0f);
        alpha->SetTo(showWavePurpose ? 1.0f : 0.0f);
        alpha->ResetToBeginning();
        alpha->PlayForward();
    }
    if (eng::GuiTweenPosition* slide = m_PresentPos.Get()) {
        slide->SetFrom(showWavePurpose ? m_FromPos : m_ToPos);
        slide->SetTo(showWavePurpose ? m_ToPos : m_FromPos);
        slide->ResetToBeginning();
        slide->PlayForward();
    }
}

void NWavePurposeGui::UpdateWavePurpose() {
    eng::SceneObject* frame = m_WavePurposeFrame.Get();
    eng::GuiLabel* label = m_TxPurpose.Get();
    // A banner on its way out keeps its last text while it slides.
    if (!frame || !frame->ActiveSelf() || m_WillDestroy || !label) {
        return;
    }
    const NStageData* stage = TriedStage();
    const std::vector<NSpawnTroopData> waves =
        stage ? stage->SpawnWaveTroopList() : std::vector<NSpawnTroopData>{};
    // An absent stage yields an empty list too, so past this point the stage is known to exist.
    if (waves.empty()) {
        frame->SetActive(false);
        return;
    }
    const NEnemyManager* enemies = NEnemyManager::sm_Instance.Get();
    int wave = enemies ? enemies->m_WaveIndex : -1;
    // This mode reads the first wave's entry whatever the enemy manager's index, even without a
    // manager.
    if (stage->m_GameMode == NGameMode::DeathTemple) {
        wave = 0;
    }
    // The meaning depends on the goal: a card group for Protect, the number put in the text for
    // the survival times, the wave count reached for the survival waves.
    const int progress = enemies ? enemies->m_PurposeValue : 0;
    if (wave < 0 || wave >= static_cast<int>(waves.size())) {
        return;
    }
    const NSpawnTroopData& entry = waves[static_cast<std::size_t>(wave)];
    const int target = entry.m_PurposeValue;
    using P = NWavePurpose;
    switch (entry.m_WavePurpose) {
        case P::Eliminate:
            label->SetText(Localized("Message_InGame_WavePurpose_0001"));
            // Hiding the frame makes the next Update stop at the ActiveSelf check, until
            // SetPresent shows it again.
            frame->SetActive(false);
            break;
        case P::Protect: {
            const NDeckManager* deck = NDeckManager::sm_Instance.Get();
            const NPlayer* guarded = deck ? deck->FindPlayerByCardGroup(progress) : nullptr;
            const NCardInstance* hero = guarded ? guarded->CardInst() : nullptr;
            const NCardData* row = hero ? hero->CardData().get() : nullptr;
            // Falls back to the eliminate text while the guarded unit, its hero or the hero's row
            // cannot be found.
            label->SetText(row ? eng::TextFormat::Format(Localized("Message_InGame_WavePurpose_0002"),
                                                         row->GetCardNameNS())
                               : Localized("Message_InGame_WavePurpose_0001"));
            break;
        }
        case P::SurvivalTime:
        case P::SurvivalTimeWave10s:
        case P::SurvivalTimeWave5s:
            label->SetText(eng::TextFormat::Format(Localized("Message_InGame_WavePurpose_0003"), progress));
            break;
        case P::SurvivalWave:
        case P::SurvivalWave10s:
        case P::SurvivalWave5s: {
            const char* key = entry.m_WavePurpose == P::SurvivalWave      ? "Message_InGame_WavePurpose_0004"
                              : entry.m_WavePurpose == P::SurvivalWave10s ? "Message_InGame_WavePurpose_0005"
                                                                          : "Message_InGame_WavePurpose_0006";
            // Counts down with the current wave included: for a target of 5, progress 1 shows 5
            // left and progress 5 shows 1.
            label->SetText(eng::TextFormat::Format(Localized(key), target - progress + 1, target));
            break;
        }
        default:
            break;
    }
}

void NWavePurposeGui::OnNotify_EndOfPresent() {
    // The slide in ends here as well; the flag is then still set and the frame stays up.
    if (!m_EnableWavePurpose) {
        if (eng::SceneObject* frame = m_WavePurposeFrame.Get()) {
            frame->SetActive(false);
        }
    }
    if (m_WillDestroy) {
        eng::World::Destroy(&Owner());
    }
}

void NWavePurposeGui::DestroyAfterPresent() {
    // The flags are set directly rather than through SetEnableWavePurpose, which would return
    // early for a banner already disabled and skip the slide.
    m_EnableWavePurpose = false;
    m_WillDestroy = true;
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    SetPresent(false);
    // Without a slide that could end, or with the frame not shown, nothing would ever finish it.
    const eng::GuiTweenPosition* slide = m_PresentPos.Get();
    const eng::SceneObject* frame = m_WavePurposeFrame.Get();
    if (!slide || !frame || !frame->ActiveSelf()) {
        eng::World::Destroy(&Owner());
    }
}

void NWavePurposeGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* banner = root.AddComponent<NWavePurposeGui>();
        eng::SceneObject* frame = eng::SceneObject::Create("WavePurposeFrame", &root);
        banner->m_WavePurposeFrame = eng::Ref<eng::SceneObject>(frame);
        banner->m_TxPurpose = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(*frame, "txPurpose", 0.0f));
        // The goal slides down into its place, and up out of it at the wave's end: the slide's end lets the
        // banner go.
        banner->m_ToPos = eng::Vector3(0.0f);
        // With the values from the header, the frame starts 60 above its place and arrives in 0.3
        // seconds.
        banner->m_FromPos = eng::Vector3(0.0f, kSlideHeight, 0.0f);
        auto* slide = frame->AddComponent<eng::GuiTweenPosition>();
        slide->SetDuration(kSlideSeconds);
        slide->SetEnabled(false);
        // Bound by name, so the method's name, this text and the ENG_OPERATIONS entry have to
        // change together. The fade has the same duration but no such call; the slide alone
        // reports the end.
        slide->onFinished.emplace_back(banner, "OnNotify_EndOfPresent");
        banner->m_PresentPos = eng::Ref<eng::GuiTweenPosition>(slide);
        // It fades in and out with its slide.
        frame->AddComponent<eng::GuiPanel>();
        auto* fade = frame->AddComponent<eng::GuiTweenAlpha>();
        fade->SetDuration(kSlideSeconds);
        fade->SetEnabled(false);
        banner->m_PresentAlpha = eng::Ref<eng::GuiTweenAlpha>(fade);
        frame->SetActive(false);
    });
}
