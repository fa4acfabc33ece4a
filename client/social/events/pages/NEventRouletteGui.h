#pragma once

#include "client/wire/NAttribute.h"
#include "client/social/events/NEventPage.h"

#include <memory>
#include <vector>

namespace eng {
class AudioClip;
class GuiLabel;
class GuiSprite;
class GuiToggle;
class GuiTweenRotation;
}  // namespace eng

class NUpdateCardInstInfo;
class NUpdateItemInfo;

// The roulette event's page: a wheel of element and void sections laid out by the current level's chances,
// the level rewards and the spin and take buttons. The server decides each spin's outcome and the level;
// the page turns the wheel to a section that matches the answered outcome and shows it when the turn ends.
class NEventRouletteGui : public NEventPage {
    ENG_CLASS(NEventRouletteGui, NEventPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventRouletteGui.prefab";
    // A layout needs more sections than this.
    static constexpr std::size_t kMinSections = 12;

    eng::Ref<eng::GuiLabel> m_TxEventTime;
    std::vector<eng::Ref<eng::GuiSprite>> m_SpSectionList;
    eng::Ref<eng::GuiTweenRotation> m_TwRot;
    eng::Ref<eng::GuiSprite> m_SpPromoteElement;
    std::vector<eng::Ref<eng::GuiToggle>> m_TgLevelList;
    eng::Ref<eng::GuiLabel> m_TxRoulette;
    std::shared_ptr<eng::AudioClip> m_RouletteSound;
    bool m_InitRoulette = false;
    bool m_FirstRoulette = false;
    std::vector<NAttribute> m_SectionList;
    NAttribute m_SelectAtt = NAttribute::None;
    int m_MaxLevel = 4;

    bool IsRewardState() const { return m_IsRewardState; }

    void Start() override;
    void UpdateGui() override;
    void SetRouletteTable(int rewardLevel);
    static NAttribute GetAttributeRand(NAttribute exceptAtt);
    void OnNotify_Roulette();
    void OnClick_Roulette();
    void OnClick_GetReward();
    void GetReward();

    // The section a spin stops on for an outcome (1 promote, 2 nothing, 3 another element): the first that
    // matches, 0 when none does.
    static std::size_t TargetSection(const std::vector<NAttribute>& sections, NAttribute promote,
                                     int outcome);
    // The wheel's end angle for that section: two full turns and the section's share of a turn.
    static float EndAngle(std::size_t section, std::size_t sections);
    // The promote and other-element sections of a layout of `sections` at those percentages.
    static int PromoteSections(int promote, std::size_t sections);
    static int OtherSections(int promote, int other, std::size_t sections);
    // A spin is on its way to the server.
    bool IsRequesting() const { return m_Requesting; }

    static void RegisterTemplates();

private:
    void Spin(int outcome);
    void ShowLevel(int level);

    // Each level toggle's reward widgets, parallel to the toggles.
    std::vector<eng::Ref<NUpdateItemInfo>> m_LevelItems;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_LevelCards;
    bool m_IsRewardState = false;
    bool m_Requesting = false;
    // The page's own spin was answered and its outcome not yet turned to: only then does a refresh spin
    // (every other event's reply also refreshes the page, and would spin the last outcome again).
    bool m_SpinDue = false;
};

ENG_OPERATIONS(NEventRouletteGui, ENG_OP(UpdateGui), ENG_OP(OnNotify_Roulette), ENG_OP(OnClick_Roulette),
               ENG_OP(OnClick_GetReward), ENG_OP(GetReward))
