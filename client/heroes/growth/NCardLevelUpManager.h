#pragma once

#include "client/heroes/growth/NHeroDirectionManager.h"

#include <cstdint>
#include <memory>
#include <vector>

class NCardInstance;

// The level-up stage's manager: the target's figure, the presentation of the consumed heroes on the level-up
// screen, its result dialog and the way back; and the level-up rules the screen previews and the server
// applies: a material's experience, the gold, the level and gauge fraction of an experience total.
class NCardLevelUpManager : public NHeroDirectionManager {
    ENG_CLASS(NCardLevelUpManager, NHeroDirectionManager)
public:
    static constexpr const char* kResultDlgPath = "bundle/gui/herolevelup/NCardLevelUpResultDlg";
    static inline eng::Ref<NCardLevelUpManager> sm_Instance;
    // The sample bundle's scene and what it builds from templates (NLevelUpScene.cpp).
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneLevelUp";
    static void RegisterScene();
    // The target's experience before and after the last level-up, and that of the material being presented.
    static inline std::int32_t sm_LastSelectExpPoint = 0;
    static inline std::int32_t sm_NextSelectExpPoint = 0;
    static inline std::int32_t sm_LastPersentPoint = 0;

    NCardLevelUpManager() { m_MatWaitDuration = 0.05f; }

    // ---- The rules ----
    // The experience the material gives the owner: grade³ × 60 times its row's experience multiplier, which a
    // material of the owner's own family raises to 5 when it is not above 1 (the bonuses do not stack); 0
    // without either hero or either row.
    static int GetHeroLevelUpPoint(const NCardInstance* owner, const NCardInstance* mat);
    // The same from the material's grade and multiplier and whether it is of the owner's family.
    static int GetHeroLevelUpPoint(int matGrade, float matExpAmp, bool sameGroup);
    static int GetHeroLevelUpPoint(const NCardInstance* owner,
                                   const std::vector<std::shared_ptr<NCardInstance>>& matList);
    // 100 + (grade − 1)² × 50 per material, whatever the owner; 0 without an owner or materials.
    static int GetHeroLevelUpNeedGold(const NCardInstance* owner,
                                      const std::vector<std::shared_ptr<NCardInstance>>& matList);
    // One material's share of that gold, before the sum is rounded.
    static double GetHeroLevelUpGold(int matGrade);
    // The level an experience total gives the owner and the fraction of the way to the next level; the
    // fraction is left as it was at the grade's ceiling (30, 40 from grade 6) or for an empty span.
    static void LevelUpCalculator(const NCardInstance* owner, std::uint32_t point, int& toLevel,
                                  float& percent);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetCurrentStage(NSceneStage curStage) override;

protected:
    void PresentStart() override;
    void PresentMaterial(int index) override;
    void PresentEnd() override;
    bool PresentSucceeded() const override;
    NGuiBase* PushResult() override;
};

ENG_OPERATIONS(NCardLevelUpManager)
