#pragma once

#include "client/heroes/growth/NHeroDirectionManager.h"

#include <cstdint>

// The enhance stage's manager: the target hero and the material figures, the enhance road from the enhance
// button (checks, confirmation, gold or the ruby exchange, the request) and the presentation of the consumed
// heroes on the enhance panel, followed by the result dialog. The server applies the enhance.
class NEnhanceManager : public NHeroDirectionManager {
    ENG_CLASS(NEnhanceManager, NHeroDirectionManager)
public:
    static inline eng::Ref<NEnhanceManager> sm_Instance;
    // The sample bundle's scene and what it builds from templates (NEnhanceScene.cpp).
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneEnhance";
    static void RegisterScene();
    // The target's enhance points before and after the last confirmed enhance, and the points of the
    // material being presented; they outlive the scene.
    static inline std::int32_t sm_LastSelectEnhancePoint = 0;
    static inline std::int32_t sm_LastPersentPoint = 0;
    static inline std::int32_t sm_NextSelectEnhancePoint = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The stage is the enhance stage whatever the argument, pushed on the session's stage history.
    void SetCurrentStage(NSceneStage curStage) override;
    void ChangeToHeroItem();

    // The enhance points a material gives: its grade's level points times its row's enhance multiplier; 0
    // for none or a hero without a row.
    static int GetMaterialEnhancePoint(const NCardInstance* mat);
    // The target's grade as the enhance rules take it.
    static std::uint16_t EnhanceGrade(const NCardInstance& target);

    // The enhance button: the target must be below +5 and materials chosen; a confirmation then sends.
    void Enhance();
    // The confirmed enhance: sent when the gold covers the materials' price, else the ruby exchange, whose
    // completion calls this again by name.
    void SendPacketHeroEnhance();

protected:
    void PresentStart() override;
    void PresentMaterial(int index) override;
    void PresentEnd() override;
    bool PresentSucceeded() const override;
    void OnPresentSucceeded() override;
    NGuiBase* PushResult() override;
};

ENG_OPERATIONS(NEnhanceManager, ENG_OP(Enhance), ENG_OP(SendPacketHeroEnhance), ENG_OP(ChangeToHeroItem))
