#pragma once

#include "client/gui/NGuiBase.h"
#include "client/wire/NFormationType.h"

#include <string>
#include <vector>

class NGuildCampTypeGui;

// The formation panel of the saved gate: one widget per formation, the current one marked; choosing another
// asks first and sends the change, the current one opens the enhancement where the template allows.
class NPanelGuildCamp : public NGuiBase {
    ENG_CLASS(NPanelGuildCamp, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NPanelGuildCamp.prefab";
    static inline eng::Ref<NPanelGuildCamp> sm_Instance;

    std::vector<eng::Ref<NGuildCampTypeGui>> m_CampTypeGui;
    eng::Ref<eng::SceneObject> m_SelectBox;
    bool m_ShotCutEnhance = false;
    std::string m_GuildCampEnhanceGuiTemplate;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateForcus();
    // The saved gate's formation is t (a gate without one counts as 32); false without the own castle.
    bool IsCurrentCampType(NFormationType t) const;
    void OnClick_CampType32() { OnClick_CampType(NFormationType::FormationType_32); }
    void OnClick_CampType23() { OnClick_CampType(NFormationType::FormationType_23); }
    void OnClick_CampType41() { OnClick_CampType(NFormationType::FormationType_41); }
    void OnClick_CampType14() { OnClick_CampType(NFormationType::FormationType_14); }
    void SetCampType32() { SetCampType(NFormationType::FormationType_32); }
    void SetCampType23() { SetCampType(NFormationType::FormationType_23); }
    void SetCampType41() { SetCampType(NFormationType::FormationType_41); }
    void SetCampType14() { SetCampType(NFormationType::FormationType_14); }
    void OpenGuildCampEnhance(NFormationType t);

    static void RegisterTemplate();

private:
    void OnClick_CampType(NFormationType t);
    void SetCampType(NFormationType t);
};

ENG_OPERATIONS(NPanelGuildCamp, ENG_OP(OnClick_CampType32), ENG_OP(OnClick_CampType23),
               ENG_OP(OnClick_CampType41), ENG_OP(OnClick_CampType14), ENG_OP(SetCampType32),
               ENG_OP(SetCampType23), ENG_OP(SetCampType41), ENG_OP(SetCampType14))
