#pragma once

#include "client/gui/NGuiBase.h"
#include "client/wire/NFormationType.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>
#include <vector>

class NHeroCampTypeGui;

// The formation dialog: one card per formation, the focus on the troop's current formation, and the change
// of formation after a question.
class NPanelHeroCamp : public NGuiBase {
    ENG_CLASS(NPanelHeroCamp, NGuiBase)
public:
    static inline eng::Ref<NPanelHeroCamp> sm_Instance;
    static constexpr const char* kEnhancePath = "bundle/gui/hero/NPanelHeroCampEnhance.prefab";

    // The formation cards, index = formation - 1.
    std::vector<eng::Ref<NHeroCampTypeGui>> m_CampTypeGui;
    // The focus frame, moved onto the current formation's card.
    eng::Ref<eng::SceneObject> m_SelectBox;

    // The enhancement dialog's template.
    std::optional<NObjectTemplate> m_HeroCampEnhanceGuiPrefab;
    // Tapping the current formation opens its enhancement instead of saying it is already chosen.
    bool m_ShotCutEnhance = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The troop in use's formation, none counting as 3-2.
    static NFormationType CurrentCampType();
    static bool IsCurrentCampType(NFormationType campType);
    // Redraws the cards and the focus; the replies of formation changes call it.
    void UpdateForcus();

    void OnClick_CampType32() { OnClickCampType(NFormationType::FormationType_32); }
    void OnClick_CampType23() { OnClickCampType(NFormationType::FormationType_23); }
    void OnClick_CampType41() { OnClickCampType(NFormationType::FormationType_41); }
    void OnClick_CampType14() { OnClickCampType(NFormationType::FormationType_14); }
    void SetCampType32() { SetCampType(NFormationType::FormationType_32); }
    void SetCampType23() { SetCampType(NFormationType::FormationType_23); }
    void SetCampType41() { SetCampType(NFormationType::FormationType_41); }
    void SetCampType14() { SetCampType(NFormationType::FormationType_14); }
    // Opens the enhancement of a formation below the highest level.
    void OpenHeroCampEnhance(int type);
    // The formations' help page (the invasion's own in the invasion scene).
    void OnClick_OpenHelp();

    static void RegisterTemplate();

private:
    void OnClickCampType(NFormationType type);
    void SetCampType(NFormationType type);
};

ENG_OPERATIONS(NPanelHeroCamp, ENG_OP(UpdateForcus), ENG_OP(OnClick_CampType32), ENG_OP(OnClick_CampType23),
               ENG_OP(OnClick_CampType41), ENG_OP(OnClick_CampType14), ENG_OP(SetCampType32),
               ENG_OP(SetCampType23), ENG_OP(SetCampType41), ENG_OP(SetCampType14), ENG_OP(OnClick_OpenHelp))
