#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <cstdint>
#include <optional>

// The league deck scene's screen: the hero screen's machinery edits the league troop; this screen only adds
// the scene's way back and its hero sale and seal dialogs.
class NSceneChallengeDeckRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneChallengeDeckRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneChallengeDeckRootGui> sm_Instance;

    std::optional<NObjectTemplate> m_HeroSellPrefab;
    std::optional<NObjectTemplate> m_HeroSealPrefab;
    std::optional<NObjectTemplate> m_HeroSealRewardGui;
    std::optional<NObjectTemplate> m_HeroSellRewardGui;

    void Awake() override;
    void OnDestroy() override;

    void OnClick_PreStage();
    void OnClick_OpenHeroSellDlg();
    void OnClick_OpenHeroSealDlg();
    // The sale result panel on the hero manager's dialog stack, told both amounts.
    void OpenSellRewardGui(std::int64_t oldGold, std::int64_t newGold);
};

ENG_OPERATIONS(NSceneChallengeDeckRootGui, ENG_OP(OnClick_PreStage), ENG_OP(OnClick_OpenHeroSellDlg),
               ENG_OP(OnClick_OpenHeroSealDlg))
