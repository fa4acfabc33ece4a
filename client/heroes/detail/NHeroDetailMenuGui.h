#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Hooks.h"

#include <cstdint>
#include <memory>
#include <vector>

class NCardInstance;
class NItemInvenGui;
class NPlayer;
class NSkillInvenGui;
namespace eng {
class GuiButton;
class GuiSprite;
class GuiToggle;
}  // namespace eng

// The menu pane of a hero's detail view: growth, equipment and skill tabs. Each growth button checks the
// hero before it leaves for its growth stage, opens a dialog or starts the random level-up; a failed check
// answers with a one-button box. Init decides which buttons show and which are enabled.
class NHeroDetailMenuGui : public NGuiBase {
    ENG_CLASS(NHeroDetailMenuGui, NGuiBase)
public:
    // The hero screen's menu turned to another page: an open item action dialog closes (the item room's,
    // filled by client/content).
    static inline eng::Hooks<> sm_OnMenuPageChanged;
    enum class eMenu : std::int32_t { Grow = 0, Item = 1, Skill = 2, Max = 3 };

    // The text of the question asked before a core hero transcends.
    static constexpr const char* kTranscendCoreKey = "Message_Transcend_Core";
    // The pane's template, as the hero screen's detail view places it.
    static constexpr const char* kPrefabPath = "bundle/gui/hero/NHeroDetailMenuGui";

    // Indexed by eMenu.
    std::vector<eng::Ref<eng::GuiToggle>> m_TgMenuList;
    std::vector<eng::Ref<eng::SceneObject>> m_DetailFrameList;
    eng::Ref<NItemInvenGui> m_ItemInvenGui;
    // The menu's skill list, or none when its template has no skill part.
    eng::Ref<NSkillInvenGui> m_SkillInvenGui;
    eng::Ref<eng::GuiButton> m_BtnRandLv;
    eng::Ref<eng::GuiButton> m_BtnLevelUp;
    eng::Ref<eng::GuiButton> m_BtnEnhance;
    eng::Ref<eng::GuiButton> m_BtnTranscend;
    eng::Ref<eng::GuiButton> m_BtnPromote;
    eng::Ref<eng::GuiButton> m_BtnCompose;
    eng::Ref<eng::GuiButton> m_BtnDevil;
    eng::Ref<eng::GuiButton> m_BtnPotential;
    eng::Ref<eng::GuiButton> m_BtnSkillExtra;
    eng::Ref<eng::GuiButton> m_BtnSuccessor;
    // Tells that another hero could be composed with this one.
    eng::Ref<eng::SceneObject> m_objComposeCheck;
    // Over the menu while the hero's rental has ended.
    eng::Ref<eng::GuiSprite> m_PeriodFrame;

    void Start() override;

    // Binds the hero and its unit and sets every button; a null hero only clears the hero.
    void Init(std::shared_ptr<NCardInstance> cardInst, NPlayer* nPlayer);
    const std::shared_ptr<NCardInstance>& CardInst() const { return m_CardInst; }
    bool IsActiveMenu(eMenu menu) const;
    // The tab toggles' change callback; menuNo counts from 1 (1 is Grow).
    void OnToggle_DetailMenu(int menuNo);
    void SetPeriodFrame(bool bShow);
    void PeriodCheck(const std::shared_ptr<NCardInstance>& cardInst);
    // Enables the extraction button when the hero's skills hold any stones to give back.
    void UpdateSkillExtra();
    int SkillExtraRedraws() const { return m_SkillExtraRedraws; }
    // The skill stones the hero's raised extraction-type skills would give back.
    static int SkillExtraStones(const NCardInstance& hero);
    // Builds the pane on the object: the three tabs with their frames, the growth buttons in the first, the
    // item list in the second and the skill bar in the third.
    static NHeroDetailMenuGui* Build(eng::SceneObject& object);
    static void RegisterTemplate();

    // Button handlers.
    void OnClick_Enhance();
    void OnClick_HeroPromote();
    void OnClick_Transcend();
    void OnClick_RandLevel();
    void OnClick_Successor();
    void OnClick_LevelUp();
    void OnClick_CardPotential();
    void OnClick_CardCompose();
    void OnClick_DevilCrystal();
    void OnClick_RecommendGears();
    void OnClick_PeriodUnLock();
    void OnClick_SkillStoneExtraction();
    // Called back by name by the dialogs.
    void GotoTranscend();
    void SendRandLevelUp();
    void TroopInCheck();

    // The tab toggles call OnToggle_DetailMenu with their own number (named operations take no argument).
    void OnToggle_Grow() { OnToggle_DetailMenu(1); }
    void OnToggle_Item() { OnToggle_DetailMenu(2); }
    void OnToggle_Skill() { OnToggle_DetailMenu(3); }

private:
    void ShowFrame(std::size_t index, bool show);
    void UpdateButtons(const NCardInstance& hero);

    std::shared_ptr<NCardInstance> m_CardInst;
    int m_SkillExtraRedraws = 0;
};

ENG_OPERATIONS(NHeroDetailMenuGui, ENG_OP(OnClick_Enhance), ENG_OP(OnClick_HeroPromote),
               ENG_OP(OnClick_Transcend), ENG_OP(OnClick_RandLevel), ENG_OP(OnClick_Successor),
               ENG_OP(OnClick_LevelUp), ENG_OP(OnClick_CardPotential), ENG_OP(OnClick_CardCompose),
               ENG_OP(OnClick_DevilCrystal), ENG_OP(OnClick_RecommendGears), ENG_OP(OnClick_PeriodUnLock),
               ENG_OP(OnClick_SkillStoneExtraction), ENG_OP(GotoTranscend), ENG_OP(SendRandLevelUp),
               ENG_OP(TroopInCheck), ENG_OP(UpdateSkillExtra), ENG_OP(OnToggle_Grow), ENG_OP(OnToggle_Item),
               ENG_OP(OnToggle_Skill))
