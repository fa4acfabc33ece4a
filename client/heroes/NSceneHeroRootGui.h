#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <memory>
#include <optional>

class NCardInstance;
namespace eng {
class GuiLabel;
class GuiWidget;
class SceneObject;
}  // namespace eng

// What the hero screen shows.
ENG_ENUM(NHeroDetailMode, std::int32_t, (None)(Deck)(Detail))

// The base of the hero screen's root: the shared handlers and the operations the live root overrides.
class NSceneHeroRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneHeroRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneHeroRootGui> sm_Instance;

    NHeroDetailMode m_HeroDetailMode = NHeroDetailMode::None;
    std::optional<NObjectTemplate> m_HeroCampPrefab;
    std::optional<NObjectTemplate> m_HeroSellRewardGui;
    eng::Ref<eng::SceneObject> m_DetailModeCollider;
    eng::Ref<eng::SceneObject> m_FrameObj;
    eng::Ref<eng::GuiLabel> m_HeroCampType;
    eng::Ref<eng::GuiLabel> m_HeroCampLevel;
    eng::Ref<eng::GuiWidget> m_WgCamCenter;

    NHeroDetailMode HeroDetailMode() const { return m_HeroDetailMode; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Overridden by the live hero screen root; nothing here.
    virtual void OpenDeckEditdlg() {}
    virtual void SetHeroDetailMode(NHeroDetailMode /*openDetailMode*/, bool /*heroInven*/,
                                   bool /*twoToggle*/) {}
    virtual void SetHeroDetailMode_Detail() {}
    virtual void BuildDetailGui() {}
    virtual void UpdateGui() {}
    virtual void ToggleAbility() {}
    virtual void OpenItemInven() {}
    virtual void UpdateUnLockGui() {}
    virtual void UpdateCampType() {}
    virtual bool CheckOpenInven() { return false; }
    virtual void HeroLock(bool /*show*/, const std::shared_ptr<NCardInstance>& /*cardInst*/) {}

    void ChangeToLobby();
    void ChangeToItem();
    void OnClick_Recommend();
    void OnClick_OpenCampSelectDlg();
    void OnClick_GameView();
    void OnClick_GameView_troop();
    // The sale result dialog, when the screen has one.
    eng::SceneObject* OpenSellRewardGui(std::int64_t oldGold, std::int64_t newGold);
};

ENG_OPERATIONS(NSceneHeroRootGui, ENG_OP(ChangeToLobby), ENG_OP(ChangeToItem), ENG_OP(OnClick_Recommend),
               ENG_OP(OnClick_OpenCampSelectDlg), ENG_OP(OnClick_GameView), ENG_OP(OnClick_GameView_troop))
