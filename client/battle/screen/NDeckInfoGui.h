#pragma once

#include "client/battle/screen/NVitalGauge.h"
#include "client/data/NSKillInstType.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace eng {
class GuiSprite;
class GuiTweener;
}  // namespace eng
class NAiBase;
class NOnPressSkillGui;
class NSkillCoolGui;
class NSkillInstance;
class NSkillInven;
struct NSkillData;

// A hero's card on the battle screen's deck bar (also the boss gauge): the vital gauge with the portrait,
// the element frame and up to four skill buttons (two active skills, the ultimate, the successor skill). A
// tap asks the hero's AI to reserve the skill; a refusal is a line of the battle log.
class NDeckInfoGui : public NVitalGauge {
    ENG_CLASS(NDeckInfoGui, NVitalGauge)
public:
    // The deck slot (1-based) the card stands for.
    std::uint8_t m_DeckSlot = 0;
    eng::Ref<eng::SceneObject> m_SelectFrame;
    // Shown for a hero whose ultimate needs a higher grade.
    eng::Ref<eng::SceneObject> m_objSkillLock;
    // One press handler per skill icon.
    std::vector<eng::Ref<NOnPressSkillGui>> m_OnPorcessSkillList;
    // The skill icons by slot; an icon's parent object is its button. A gauge without them shows no skills.
    std::vector<eng::Ref<eng::SceneObject>> m_IconSkillList;
    eng::Ref<eng::GuiSprite> m_spAttribute;
    eng::Ref<eng::GuiSprite> m_spPic;
    float m_HpWarnRatio = 0.2f;
    eng::Ref<eng::GuiTweener> m_TwWarnningColor;
    eng::Ref<eng::GuiTweener> m_TwOnHitPos;
    std::int64_t m_LastHp = 0;
    std::optional<NObjectTemplate> m_SkillCoolGuiPrefab;
    std::vector<eng::Ref<NSkillCoolGui>> m_SkillCoolGuiList;
    eng::Color m_DisableSkillColor{0.5f, 0.5f, 0.5f, 1.0f};
    // One tint per element, by the element's value.
    std::vector<eng::Color> m_ColorAttributeList;
    // The lock mark of button i at index i.
    std::vector<eng::Ref<eng::SceneObject>> m_SkillLockList;
    std::vector<std::shared_ptr<const NSkillData>> m_ActiveSkillDataList;
    std::shared_ptr<const NSkillData> m_UltimateSkillData;
    std::shared_ptr<const NSkillData> m_SuccessorSkillData;

    // A card takes its place in the bar: no attachment start-up.
    void Start() override {}
    // Bars, then portrait, readiness marks and cool-downs.
    void Update() override;

    // Binds the card to the unit and builds it, overlays included; without a unit it takes the deck
    // manager's unit of its slot, and hides without one.
    virtual void InitDeckInfoGui(NPlayer* deckPlayer);
    virtual void TryUseSkill(const NSkillData* skillData);
    virtual void TryUseSkill(int skillSlotIdx);

    void ShowSelectFrame(bool show);
    void ShowSkillEnable(NSKillInstType sKillInstType, bool show);
    void UpdateSkillLockList();
    // White icons for a unit that fights, gray for a fallen one.
    void EnableSkillGui(bool enableFalg);
    void OnClickSkill1() { TryUseSkill(0); }
    void OnClickSkill2() { TryUseSkill(1); }
    void OnClickSkill3() { TryUseSkill(2); }
    void OnClickSkill4() { TryUseSkill(3); }
    NSKillInstType FindSkillSlot(const NSkillData* skillData) const;
    static int GetSkillSlotIdx(NSKillInstType slot);
    int GetSkillSlotIdx(const NSkillData* skillData) const {
        return GetSkillSlotIdx(FindSkillSlot(skillData));
    }
    void ShowUltimateSkill(bool show);
    eng::GuiSprite* FindSkillSprite(const NSkillData* skillData) const;
    void SetSkipSkillUse(bool skip) { m_SkipSkillUse = skip; }

    void UpdatePic();
    void UpdateShowSkillEnable();
    void UpdateCooling();
    void UpdateCoolingGui(const NSkillInstance* skillInst);

protected:
    bool m_SkipSkillUse = false;
    // Whether the portrait's colour was drawn, and for a fallen unit or not.
    bool m_PicDrawn = false;
    bool m_PicFallen = false;

private:
    // What the last pass over the cool-downs visited: the skill records with their rows, the overlays with
    // theirs, and the brain's skill under way. It was at rest when it found no skill cooling, nothing
    // reserved and none of the card's skills under way, and so left every overlay it visited disabled. The
    // card is its overlays' only writer: while all of that stands, a pass would draw nothing, and none is
    // made.
    struct CoolPass {
        std::vector<std::pair<const NSkillInstance*, const NSkillData*>> skills;
        std::vector<std::pair<const NSkillCoolGui*, const NSkillData*>> overlays;
        const NSkillData* underWay = nullptr;
        bool atRest = false;
    };
    CoolPass m_CoolPass;
    bool CoolingAtRest(const NSkillInven& inven, const NAiBase& ai) const;
    // One skill's overlay drawn; true when it is left disabled or the skill has none.
    bool DrawCooling(const NSkillInstance* skillInst, const NPlayer& unit, const NAiBase& ai);
    // The readiness mark of the skill kind, or none.
    eng::GuiSprite* SkillEnableMark(NSKillInstType sKillInstType) const;
    // The icon sprite of slot i, or none.
    eng::GuiSprite* IconSprite(std::size_t i) const;
    void BuildSkillCoolGuis();
};

ENG_OPERATIONS(NDeckInfoGui, ENG_OP(OnClickSkill1), ENG_OP(OnClickSkill2), ENG_OP(OnClickSkill3),
               ENG_OP(OnClickSkill4))
