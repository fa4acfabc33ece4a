#pragma once

#include "client/gui/NManagerBase.h"
#include "client/wire/NetUseMaterial.h"

#include <cstdint>
#include <vector>

// The transcend stage's scene manager: the checks of the transcend button, the stones chosen and the
// request, and the moves to the presentation and back.
class NTranscendManager : public NManagerBase {
    ENG_CLASS(NTranscendManager, NManagerBase)
public:
    static inline eng::Ref<NTranscendManager> sm_Instance;
    // The sample bundle's scene and what it builds from templates (NTranscendScene.cpp).
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneHeroTranscend";
    static void RegisterScene();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Back to the stage below on the stack; nothing while a screen fade runs.
    void ChangeToPreSceneStage();
    // The next stage is the transcendence presentation, loaded now; nothing while a screen fade runs.
    void ChangeToTranscendPresent();
    // The transcend button: material, level and stones are checked, then a confirmation sends.
    void Transcend();
    // The confirmed step: sent when the gold covers it, else the ruby exchange, whose completion calls this
    // again by name.
    void SendPacketHeroTranscend();

    // The stones owned, over every stack of the stone type: the stacks the request takes from, whatever
    // their item row.
    static std::int64_t OwnedStones();
    // The stacks paying `need` stones, smallest first, the last one only in part; empty for a need of 0.
    static std::vector<NetUseMaterial> TakeStones(int need);
};

ENG_OPERATIONS(NTranscendManager, ENG_OP(ChangeToPreSceneStage), ENG_OP(ChangeToTranscendPresent),
               ENG_OP(Transcend), ENG_OP(SendPacketHeroTranscend))
