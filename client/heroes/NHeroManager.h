#pragma once

#include "client/app/NManagerBase.h"
#include "client/net/NFormationType.h"
#include "client/net/NTroopsNo.h"
#include "client/net/TroopType.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <vector>

class NPlayer;
class NUpdateCardInstInfo;

// The hero screen's manager, also registered by the deck screens of the modes.
class NHeroManager : public NManagerBase {
    ENG_CLASS(NHeroManager, NManagerBase)
public:
    static inline eng::Ref<NHeroManager> sm_Instance;
    // The next camera reset of the hero detail view is skipped once.
    bool m_SkipCameraForDirectDetail = false;
    // The troop whose heroes stand in the scene.
    NTroopsNo m_SpawnTroopsNo = NTroopsNo::TroopsNo_None;

    void Awake() override;
    void OnDestroy() override;

    // Empty here; the deck managers spawn the deck's heroes in it.
    virtual void SetSpawnDeckList(NTroopsNo troopsNo, std::uint8_t deck_slot_pos);
    // The same in a given formation; the base ignores the formation.
    virtual void SetSpawnDeckList(NTroopsNo troopsNo, NFormationType formation, std::uint8_t deck_slot_pos) {
        (void)formation;
        SetSpawnDeckList(troopsNo, deck_slot_pos);
    }
    // The deck type this screen works on; the base hero screen edits the base deck.
    virtual TroopType GetTroopType() const { return TroopType::Troop_Base; }

    // Hero figures and their emotions.
    // The hero figures the screen shows.
    std::vector<eng::Ref<NPlayer>> m_PlayerList;
    // The figure of the detail view, or none.
    eng::Ref<NPlayer> m_PlayerDetail;
    NPlayer* PlayerDetail() const { return m_PlayerDetail.Get(); }
    // The deck figure showing that hero, or none.
    NPlayer* FindPlayer(std::uint64_t seq) const;
    // The selected hero card widget.
    eng::Ref<NUpdateCardInstInfo> m_selectCard;
    // The position objects of each formation (index formation - 1), in deck-slot order.
    std::vector<std::vector<eng::Ref<eng::SceneObject>>> m_CampObjList;
    // The formation's position objects; none when the scene has none for it. No formation counts as the
    // first.
    const std::vector<eng::Ref<eng::SceneObject>>* GetCampObjList(NFormationType formation) const;
    // A figure performed an emotion (its buff changed the troop's figures): the next frame takes the signal
    // and refreshes the troop's ability panel.
    void SetEmotionSignal();
    bool EmotionSignal() const { return m_EmotionSignal; }
    void Update() override;

    // Taps on the deck display's heroes.
    // Opens the detail screen of the selected card; the concrete hero screens override it.
    virtual void ChangeToDetail() { ++m_DetailRequests; }
    int DetailRequests() const { return m_DetailRequests; }

    // Scene changes of the hero screen root; needed by the hero screen root, owned by the hero scene
    // behaviour.
    void ChangeToPreStage();
    void ChangeToItem();
    void ChangeToItemEnhance();
    // Aims the camera at the detail view; a reset asked to be skipped is skipped once. The camera path
    // itself is the deck scene's.
    virtual void SetCameraForDirectDetail() { m_SkipCameraForDirectDetail = false; }
    void ChangeToGameView();

private:
    bool m_EmotionSignal = false;
    // The frame the signal came in; the signal is taken on a later one, whichever updates first.
    std::int64_t m_EmotionSignalFrame = 0;

    // Taps on the deck display's heroes.
    int m_DetailRequests = 0;

public:
    // Needed by the hero screen root: its detail and deck cameras and its costume and showcase buttons.
    // Applies the detail camera (true) or the deck camera; the camera path itself is the deck scene's.
    virtual void SetHeroDetailCamera(bool detailCam, bool backUpCam);
    void ChangeToCostume();
    void ChangeToShowcase();
    // The root opens one frame after the scene starts: Detail for a pending hero detail, else Deck.
    void Start() override;
    eng::Task OpenHeroDetailMode();
    // The selected hero's model has loaded: the root builds its detail view.
    void OnEndInstanceAssetLoad() override;
    // The hero scene as the sample bundle lists it.
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneHero";
    static void RegisterScene();
};

ENG_OPERATIONS(NHeroManager)
