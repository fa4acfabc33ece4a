#pragma once

#include "client/heroes/NHeroManager.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <memory>
#include <vector>

class NCardInstance;
class NItemInstance;
class NPlayerSelectGui;

// The troop screen's hero manager: the hero screen whose root can show one hero in detail.
class NRtHeroManager : public NHeroManager {
    ENG_CLASS(NRtHeroManager, NHeroManager)
public:
    static inline eng::Ref<NRtHeroManager> sm_RtInstance;

    void Awake() override;
    void OnDestroy() override;

    // The screen's root shows one hero in its detail view.
    bool IsDetailMode() const { return m_DetailMode; }
    void SetDetailMode(bool detail) { m_DetailMode = detail; }

    // The drop targets over the deck slots, one per slot, following the figure standing there.
    std::vector<eng::Ref<NPlayerSelectGui>> m_PlayerSelectGuiList;
    // Makes the drop target of one deck slot (counted from 1) with the hero standing there.
    NPlayerSelectGui* CreatePlayerSelectGui(int deckSlot, std::shared_ptr<NCardInstance> hero,
                                            eng::SceneObject* followed);
    // Shows or hides every drop target.
    void SetActivePlayerSelectGui(bool active);
    // Records the deck edit mode and shows or hides the root's deck edit part; leaving it takes the deck
    // panel's slot widgets away.
    void SetDeckEditMode(bool editMode);
    bool DeckEditMode() const { return m_DeckEditMode; }
    // Rebuilds the stats of every shown figure that has a hero, and of the detail figure.
    void UpdateDeckAbility();
    // Rebuilds the root's detail view and aims the camera for its mode.
    void UpdateDetailPlayer();
    // The detail figure, and then the deck figure showing the hero, take what the hero wears now (an item
    // taken off ends its buffs first); nothing while the detail figure has no ability.
    void RebuildWearer(const NCardInstance& hero, const NItemInstance* removed);
    // The same for the selected hero (NSession::SelectCardGuid).
    void RebuildSelectedHero();
    // A random level step's presentation: touches wait a second, then the hero takes its new experience
    // and the hero screens redraw.
    eng::Task RandomLevelPresent(std::shared_ptr<NCardInstance> cardInst, int afterExp);

private:
    bool m_DetailMode = false;
    bool m_DeckEditMode = false;

public:
    // Needed by the hero screen root: the troop's models fading for the detail view, the detail model and
    // the deck models' tap colliders. The models themselves are the display manager's own work.
    // Fades the troop out (fade) or in over the time; the drop targets go and come with it.
    void FadeDeckModel(bool fade, float fadeTime);
    // The detail model for the hero; none takes it away.
    void SpawnPlayerDetail(std::shared_ptr<NCardInstance> cardInst);
    void SetHeroDeckCollision(bool collision);
};

ENG_OPERATIONS(NRtHeroManager)
