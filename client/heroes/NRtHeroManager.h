#pragma once

#include "client/heroes/NHeroManager.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class NRtDeckPickManager;

class NCardInstance;
class NItemInstance;
class NPlayerHeadUpGui;
class NPlayerSelectGui;

// The hero scene's display manager, and the base of the deck managers of the modes: it stands one troop's
// heroes on the stand positions of its formation, one after another, reusing a model that already shows the
// same hero; it gives every occupied slot a head-up label and a drop target and every empty slot a drop
// target on its stand position; and it shows one hero alone in the detail view.
class NRtHeroManager : public NHeroManager {
    ENG_CLASS(NRtHeroManager, NHeroManager)
public:
    static inline eng::Ref<NRtHeroManager> sm_RtInstance;
    // Seconds between two rebuilt heroes of a spawn, and the fades of the detail view.
    static constexpr float kSpawnInterval = 0.2f;
    static constexpr float kDetailFadeIn = 0.3f;
    static constexpr float kDetailFadeOut = 0.5f;
    // The hero scene and what it builds from templates (NHeroScene.cpp).
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneHero";
    static constexpr const char* kRootGuiPath = "bundle/gui/hero/NSceneHeroV3RootGui.prefab";
    static constexpr const char* kPlayerSelectGuiPath = "bundle/gui/hero/NPlayerSelectGui";
    static constexpr const char* kSpawnEffPath = "bundle/effect/hero/SpawnEff";
    static constexpr const char* kUnSpawnEffPath = "bundle/effect/hero/UnSpawnEff";
    static void RegisterScene();
    // Builds the hero scene's objects around the manager that addManager puts on the manager object, so
    // that the deck scenes of the modes share the hero scene's stage; the deck's picker is the one addPicker
    // puts on its object (the hero screen's own, NRtDeckPickManager, when none is given).
    static void BuildScene(const std::function<NRtHeroManager*(eng::SceneObject&)>& addManager,
                           const std::function<NRtDeckPickManager*(eng::SceneObject&)>& addPicker = {});

    // Scene content.
    std::string m_SpawnEffPath;
    std::string m_UnSpawnEffPath;
    std::optional<NObjectTemplate> m_PlayerHeadUpCampGuiPrefab;
    std::optional<NObjectTemplate> m_PlayerSelectGuiPrefab;
    std::string m_cineRandomLevelUp;
    std::string m_RandLevelDlgPath;

    // The head-up labels of the spawned heroes and the drop targets of the deck slots.
    std::vector<eng::Ref<NPlayerHeadUpGui>> m_PlayerHeadUpCampGuiList;
    std::vector<eng::Ref<NPlayerSelectGui>> m_PlayerSelectGuiList;

    void Awake() override;
    // The scene entry, then the detail menu tab saved last and the first-visit milestone; no spawn here.
    void Start() override;
    void OnDestroy() override;

    // Spawning.
    // A spawn of the troop in its saved formation; skipped (the troop only recorded) while the scene opens on
    // one hero's detail.
    void SetSpawnDeckList(NTroopsNo troopsNo, std::uint8_t deck_slot_pos) override;
    // A spawn in a given formation: stops a running spawn, clears the models the troop left, starts the task.
    void SetSpawnDeckList(NTroopsNo troopsNo, NFormationType formationType,
                          std::uint8_t deck_slot_pos) override;
    // Removes every deck model with the unspawn effect; the heroes stay assigned.
    void RemovePlayerList() override;
    bool IsDeckSpawn() const { return m_IsDeckSpawn; }
    const eng::TaskHandle& DeckSpawnCo() const { return m_DeckSpawnCo; }

    // Layouts and slot widgets.
    void ShowCampType(NFormationType campType);
    // The stand position of a deck slot in the shown layout; none below slot 1 or without one.
    eng::SceneObject* GetCampTypeObj(int deckSlot) const;
    // The head-up label and the drop target of a slot; with no model the target stands on the slot's stand
    // position. Nothing when a target already follows the model.
    void BuildHeroGui(NPlayer* nPlayer, bool initActive, int deckSlot);
    // Destroys the label and the drop target that follow the object.
    void DestroyPlayerGui(const eng::SceneObject* obj);
    // Makes the drop target of one deck slot (counted from 1) with the hero standing there.
    NPlayerSelectGui* CreatePlayerSelectGui(int deckSlot, std::shared_ptr<NCardInstance> hero,
                                            eng::SceneObject* followed);
    void CreateSpawnEff(const eng::Vector3& pos);
    void CreateUnSpawnEff(const eng::Vector3& pos);

    // Fading and taps.
    // The troop fades out (true) or in over the seconds, its widgets and layouts hidden or shown with it.
    void FadeDeckModel(bool fade, float fadeTime);
    // Shows or hides every drop target and head-up label; widgets built later take the value.
    void SetActivePlayerSelectGui(bool active);
    bool ActivePlayerSelectGui() const { return m_ActivePlayerSelectGui; }
    void SetHeroDeckCollision(bool collision);

    // The detail hero.
    // Replaces the detail hero model: the shown one fades out and goes; a hero fades in. None only removes.
    void SpawnPlayerDetail(std::shared_ptr<NCardInstance> cardInst);
    // The root is the hero root and shows its detail mode.
    bool IsDetailMode() const;
    // Rebuilds the root's detail view and applies its camera again.
    void UpdateDetailPlayer();
    // A tap on a hero: the deck edit dialog in the deck edit mode, else the root's detail mode.
    void ChangeToDetail() override;

    // Records the deck edit mode and shows or hides the root's deck edit part; leaving it takes the deck
    // panel's slot widgets away.
    void SetDeckEditMode(bool deckEdit);
    bool DeckEditMode() const { return m_DeckEditMode; }
    // The tab of the hero detail menu opened last; writing it saves it.
    int SelectedDetailMenuIndex() const { return m_SelectedDetailMenuIndex; }
    void SetSelectedDetailMenuIndex(int index);

    // Rebuilds the stats of every shown hero, and of the detail hero.
    void UpdateDeckAbility();
    // The detail hero, and then the deck model showing the hero, take what the hero wears now (an item taken
    // off ends its buffs first); nothing while the detail hero has no ability.
    void RebuildWearer(const NCardInstance& hero, const NItemInstance* removed);
    // The same for the selected hero (NSession::SelectCardGuid).
    void RebuildSelectedHero();
    // A random level step's presentation: the cinematic on the detail hero, a second later the result dialog,
    // then the hero screens redraw; touches wait throughout. The hero holds afterExp already: the dialog's
    // "before" figures are those of beforeExp.
    eng::Task RandomLevelPresent(std::shared_ptr<NCardInstance> cardInst, int afterExp, int beforeExp);

private:
    eng::Task SetSpawnDeckListCo(NTroopsNo troopsNo, NFormationType formationType);
    // A model and its slot's widgets go; its hero is taken off it.
    void ClearDeckModel(NPlayer& model, bool destroyWidgets);
    // Builds the hero on the model as a spawn and a detail view do.
    static void BuildShownHero(NPlayer& model, const std::shared_ptr<NCardInstance>& hero);
    void CreateEffect(const std::string& path, const eng::Vector3& pos);

    eng::TaskHandle m_DeckSpawnCo;
    bool m_IsDeckSpawn = false;
    bool m_ActivePlayerSelectGui = true;
    bool m_DeckEditMode = false;
    int m_SelectedDetailMenuIndex = 2;
};

ENG_OPERATIONS(NRtHeroManager, ENG_OP(ChangeToDetail), ENG_OP(RemovePlayerList), ENG_OP(UpdateDeckAbility),
               ENG_OP(UpdateDetailPlayer))
