#pragma once

#include "client/gui/NManagerBase.h"
#include "client/wire/NFormationType.h"
#include "client/base/NTroopsNo.h"
#include "client/base/TroopType.h"
#include "engine/core/Task.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <vector>

class NMainCamera;
class NPlayer;
class NUpdateCardInstInfo;
namespace eng {
class CutScene;
}

// The hero scene's manager, and the base of every scene that stands a troop of hero models on formation
// positions and shows one hero in a close-up: it acts on the session's pending action at entry, runs the
// scene's cameras (intro framing, troop edit, deck and detail, the look-at that follows the zoom) and its
// scene changes. It spawns nothing itself: the display manager below fills the spawning operations.
class NHeroManager : public NManagerBase {
    ENG_CLASS(NHeroManager, NManagerBase)
public:
    static inline eng::Ref<NHeroManager> sm_Instance;

    // Scene content.
    // The hero model of each deck slot: element i stands for slot i + 1.
    std::vector<eng::Ref<NPlayer>> m_PlayerList;
    // The troop of the last spawn request, also when that spawn was skipped.
    NTroopsNo m_SpawnTroopsNo = NTroopsNo::TroopsNo_None;
    // The hero card widget tapped last; cleared at the end of the entry.
    eng::Ref<NUpdateCardInstInfo> m_selectCard;
    // The intro camera presentation; may be absent.
    eng::Ref<eng::CutScene> m_PresentCutScene;
    // The next camera hand-back to the cut-scene is skipped once.
    bool m_SkipCameraForDirectDetail = false;
    eng::Ref<NMainCamera> m_MainCamera;
    // Camera position anchor of the detail view; look-at anchor of the troop-edit, intro and deck cameras.
    eng::Ref<eng::SceneObject> m_CamPosDetail;
    eng::Ref<eng::SceneObject> m_CamTarDetail;
    // The maximum zoom distance: x in the deck view, y in the detail view.
    eng::Vector2 m_MainCamMax{20.0f, 10.0f};
    // The parent of the detail hero model.
    eng::Ref<eng::SceneObject> m_PlayerDetailObj;
    // The group holding the formation layouts; hidden while the detail view shows.
    eng::Ref<eng::SceneObject> m_CampGroupObj;
    // One layout per formation (element i for formation i + 1), each with an NGameObjList of the stand
    // positions of slots 1, 2, ...
    std::vector<eng::Ref<eng::SceneObject>> m_CampTypeList;
    // Offset added to the detail hero's points to give the detail look-at.
    eng::Vector3 m_CamTarOffset{0.0f};

    // State.
    // The next troop spawn shows no spawn effects.
    bool m_SkipSpawnEff = false;
    // The scene was entered straight on a hero's detail from the invasion or item scene: back leaves it.
    bool m_DirectDetail = false;
    // The camera position saved when the detail camera took over; the deck camera returns to it.
    eng::Vector3 m_CamPosBackup{0.0f};
    // The hero model of the detail view, or none.
    eng::Ref<NPlayer> m_PlayerDetail;
    // The intro framing has been done, or the detail camera superseded it.
    bool m_InitCamera = false;
    // The camera set-up applied last: 0 none yet, 1 deck, 2 detail; the root writes -1 to force the next.
    int m_DetailMode = 0;

    bool DirectDetail() const { return m_DirectDetail; }
    void SetDirectDetail(bool directDetail) { m_DirectDetail = directDetail; }
    NPlayer* PlayerDetail() const { return m_PlayerDetail.Get(); }
    int DetailMode() const { return m_DetailMode; }
    void SetDetailMode(int detailMode) { m_DetailMode = detailMode; }

    void Awake() override;
    // The scene entry: the pending session action, the troop shown, the root's mode one frame later.
    void Start() override;
    // The intro framing once the intro cut-scene has ended, and the deck power after an emotion.
    void Update() override;
    void OnDestroy() override;
    // The detail look-at follows the zoom from the view height to the hit height.
    void OnNotify_CameraZoom() override;
    void OnEndInstanceAssetLoad() override;

    // The operations the display managers fill in.
    // Back: out of the detail mode, else out of the scene.
    virtual void ChangeToPreStage();
    // The selected hero's detail; here the detail scene.
    virtual void ChangeToDetail();
    // Empty here: the deck managers spawn the troop's heroes, in its saved formation or in a given one.
    virtual void SetSpawnDeckList(NTroopsNo troopsNo, std::uint8_t deck_slot_pos);
    virtual void SetSpawnDeckList(NTroopsNo troopsNo, NFormationType formationType,
                                  std::uint8_t deck_slot_pos);
    virtual void RemovePlayerList() {}
    // The troop set the scene shows and edits.
    virtual TroopType GetTroopType() const { return TroopType::Troop_Base; }

    // Cameras.
    void SetTroopEditCamera();
    // The detail camera (true) or the deck camera (false); with backUpCam the detail camera first saves the
    // camera position the deck camera returns to. A set-up already applied is not applied again.
    void SetHeroDetailCamera(bool detailCam, bool backUpCam);
    // Hands the camera back to the intro cut-scene, so that the formation is framed again when it ends.
    virtual void SetCameraForDirectDetail();
    // Opens the root in the detail or deck mode at the end of the entry frame.
    eng::Task OpenHeroDetailMode();

    // Scene changes.
    void ChangeToItem();
    void ChangeToCostume();
    void ChangeToItemEnhance();
    void ChangeToShowcase();
    // A preview battle with the shown troop, or with the detail hero in the detail mode.
    void ChangeToGameView();

    // Look-ups.
    NPlayer* FindPlayerByGroup(int group) const;
    NPlayer* FindPlayer(std::uint64_t cardSeq) const;
    // The stand positions of a formation (none counts as the first layout); none without that layout.
    const std::vector<eng::Ref<eng::SceneObject>>* GetCampObjList(NFormationType campType) const;

    // A hero's emotion ended: the deck power is shown again on the next frame.
    void SetEmotionSignal();
    bool EmotionSignal() const { return m_EmotionSignal; }

    // Calls of the detail opening, counted for the screens that only record the tap.
    int DetailRequests() const { return m_DetailRequests; }

protected:
    void CountDetailRequest() { ++m_DetailRequests; }
    // The scene change to a stage: the session's target, then the load.
    void ChangeTo(NSceneStage stage);
    // The root shows the hero detail mode.
    static bool RootShowsDetail();

private:
    void FrameIntroOnce();

    bool m_EmotionSignal = false;
    // The frame the signal came in; it is taken on a later one.
    std::int64_t m_EmotionSignalFrame = 0;
    int m_DetailRequests = 0;
};

ENG_OPERATIONS(NHeroManager, ENG_OP(ChangeToPreStage), ENG_OP(ChangeToDetail), ENG_OP(ChangeToItem),
               ENG_OP(ChangeToCostume), ENG_OP(ChangeToItemEnhance), ENG_OP(ChangeToShowcase),
               ENG_OP(ChangeToGameView), ENG_OP(SetEmotionSignal))
