#pragma once

#include "client/gui/NManagerBase.h"
#include "client/data/NItemType.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <memory>

class NCardInstance;
class NPlayer;
struct NItemData;

// The skill enhance stage's scene manager: it finds the selected hero, the skill stone its attribute takes,
// and fills the root screen one frame after the scene starts.
class NSkillEnhanceManager : public NManagerBase {
    ENG_CLASS(NSkillEnhanceManager, NManagerBase)
public:
    static inline eng::Ref<NSkillEnhanceManager> sm_Instance;
    // The sample bundle's scene and what it builds from templates (NSkillEnhanceScene.cpp).
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneSkillEnhance";
    static constexpr const char* kRootPath = "bundle/gui/skillenhance/NSceneSkillEnhanceRootGui";
    static void RegisterScene();

    // Scene setting: the figure whose stats the skill texts use.
    eng::Ref<NPlayer> m_Player;
    NItemType m_SkillStoneType = NItemType::None;
    std::shared_ptr<const NItemData> m_SkillStoneData;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void SetCurrentStage(NSceneStage curStage) override;

    // The held count of the hero's stone; 0 without a stone type.
    std::int64_t SkillStoneCount() const { return UpdateSkillStoneCount(); }
    std::int64_t UpdateSkillStoneCount() const;
    // The grade of the devil crystal the hero wears; 0 when it wears none.
    static int WornDevilCrystalGrade(const NCardInstance* card);

    // One frame later the root screen shows the hero with that skill selected.
    eng::Task UpdateScene(std::shared_ptr<NCardInstance> cardInst, int skillIdx);
    // Back to the stage before, with the hero-detail action; not during a fade.
    void ChangeToPreSceneStage();
    void ChangeToLobby();
};

ENG_OPERATIONS(NSkillEnhanceManager, ENG_OP(ChangeToPreSceneStage), ENG_OP(ChangeToLobby))
