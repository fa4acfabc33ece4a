#pragma once

#include "client/gui/NManagerBase.h"
#include "client/data/NJobType.h"
#include "client/net/session/NSessionAction.h"
#include "engine/core/Task.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class NCardInstance;
class NMainCamera;
class NPlayer;

// The detail stage's manager: one hero (the player's own, or one sent to the guild castle) as a unit among
// its job props, read from the server first when its details are stale, framed per detail mode; every scene
// change the stage's screen asks for, the troop actions handed back to the previous screen and the random
// level-up.
class NDetailManager : public NManagerBase {
    ENG_CLASS(NDetailManager, NManagerBase)
public:
    // A mode's value is its index in the camera marker lists.
    ENG_ENUM_IN_CLASS(DetailMode, std::int32_t, (DetailMode_Def)(DetailMode_Item))

    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneDetail";
    // The random level stages are the detail stage again: its hero, camera marks and root screen, with the
    // random level-up and its result dialog.
    static constexpr const char* kRandLevelScenePath = "bundle/scene/inlobby/sceneRandLevel";
    static constexpr const char* kRandLevelPresentScenePath = "bundle/scene/inlobby/sceneRandLevelPresent";
    static inline eng::Ref<NDetailManager> sm_Instance;

    // Scene data.
    eng::Ref<NPlayer> m_DetailPlayer;
    // Entry i shows for job i + 1: Warrior, Mage, Hunter, Core, Fairy.
    std::vector<eng::Ref<eng::SceneObject>> m_PropList;
    std::vector<eng::Ref<eng::SceneObject>> m_CameraPosList;
    std::vector<eng::Ref<eng::SceneObject>> m_CameraTarList;
    eng::Ref<NMainCamera> m_MainCamera;
    DetailMode m_DetailMode = DetailMode::DetailMode_Def;
    std::string m_cineRandomLevelUp;
    std::string m_RandLevelDlgPath;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnNotify_CameraZoom() override;

    // The hero the stage is about, found as the context says: in the guild castle's heroes while editing
    // the castle, nowhere while watching a guild, in the player's collection otherwise.
    static std::shared_ptr<NCardInstance> FindDetailCard();
    // Shows the selected hero: a hero whose details are stale is read first (the answer calls this again);
    // nothing without a session, while watching a guild, or when the hero is not found.
    void UpdatePlayer();
    // The details of the hero with that sequence number were read: that hero, when it is the one shown here,
    // counts as read even outside the player's collection (a guild castle's hero), then it is shown.
    void OnCardDetailInfo(std::uint64_t seq);
    void SetDetailMode(DetailMode detailMode);
    // Restarts the framing (the mode given is not used).
    void SetDetailCamera(DetailMode detailMode);
    // Moves the camera onto the unit once its model has loaded; several running copies each move it once.
    eng::Task WaitForPlayerChestLookCo();
    // 0 at the closest zoom in front of the mode's target mark, up to 1 at the length of the mode's two
    // marks; 1 without usable marks, 0 without a camera or when the marks coincide.
    float GetMainCameraZoomRatio() const;
    void ShowProps(NJobType jobType);
    eng::Task UpdateSceneDetail(std::shared_ptr<NCardInstance> cardInst);

    // Scene changes.
    void ChangeToLobby();
    // Back to the stage under this one in the history (the hero screen when the history is empty); nothing
    // during a screen fade.
    void ChangeToPreSceneStage();
    void ChangeToRandLevel();
    void ChangeToRandLevelPresent();
    void ChangeToHeroItem();
    void ChangeToEnhance();
    void ChangeToCompose();
    void ChangeToSpecialCompose();
    void ChangeToSkillEnhance();
    void ChangeToStructCastle();
    void ChangeToHeroSeal();
    void ChangeToHeroEvolution();
    void ChangeToItemCombine();
    void ChangeToTranscend();
    void ChangeToDevilCrystal();
    void ChangeToDevilCrystalEnhance();
    void ChangeToItemEnhance();
    void ChangeToGameView();

    // The troop change is the previous screen's: the session action tells it which, and the stage goes back.
    void CurrentCardTroopIn();
    void CurrentCardTroopOut();
    void CurrentCardTroopMove();

    // Random level-up: the checks and the price dialog, the request, and the presentation of the gain (the
    // hero holds afterExp already; the result dialog's "before" figures are those of beforeExp).
    void OpenRandLevel();
    void SendRandLevelUp();
    eng::Task RandomLevelPresent(std::shared_ptr<NCardInstance> cardInst, int afterExp, int beforeExp);

    void OnClick_YesStructCastle();

    // The hero the unit was last built for.
    const std::shared_ptr<NCardInstance>& ShownCard() const { return m_ShownCard; }

    // The sample scene with its screen and dialog templates (NDetailScene.cpp).
    static void RegisterScene();

private:
    void ChangeTo(NSceneStage stage);
    void TroopAction(NSessionAction action);
    // The mode's two camera marks, when the mode indexes both lists and both exist.
    bool MarkersUsable() const;
    eng::Vector3 CameraPos() const;
    // The look-at point for a zoom ratio: across from the mode's target mark, height and depth between the
    // unit's hit position (framed) and its view position (zoomed in).
    eng::Vector3 CameraTarget(float ratio) const;

    std::shared_ptr<NCardInstance> m_ShownCard;
};

ENG_OPERATIONS(NDetailManager, ENG_OP(UpdatePlayer), ENG_OP(ChangeToLobby), ENG_OP(ChangeToPreSceneStage),
               ENG_OP(ChangeToRandLevel), ENG_OP(ChangeToRandLevelPresent), ENG_OP(ChangeToHeroItem),
               ENG_OP(ChangeToEnhance), ENG_OP(ChangeToCompose), ENG_OP(ChangeToSpecialCompose),
               ENG_OP(ChangeToSkillEnhance), ENG_OP(ChangeToStructCastle), ENG_OP(ChangeToHeroSeal),
               ENG_OP(ChangeToHeroEvolution), ENG_OP(ChangeToItemCombine), ENG_OP(ChangeToTranscend),
               ENG_OP(ChangeToDevilCrystal), ENG_OP(ChangeToDevilCrystalEnhance), ENG_OP(ChangeToItemEnhance),
               ENG_OP(ChangeToGameView), ENG_OP(CurrentCardTroopIn), ENG_OP(CurrentCardTroopOut),
               ENG_OP(CurrentCardTroopMove), ENG_OP(OpenRandLevel), ENG_OP(SendRandLevelUp),
               ENG_OP(OnClick_YesStructCastle))
