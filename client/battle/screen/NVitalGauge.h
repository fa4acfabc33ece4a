#pragma once

#include "client/gui/NGuiAttachment.h"
#include "client/resources/NObjectTemplate.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace eng {
class GuiGrid;
class GuiLabel;
class GuiSprite;
class GuiTweener;
}  // namespace eng
class NAbilityBase;
class NBuffIcon;
class NBuffInstance;
class NCardInstance;
struct NCardData;
class NFillSpring;
class NPlayer;

// The head-up gauge that floats over a unit on the battle field (and the base of the deck bar's cards):
// level, portrait and element, the action bar, the HP and mana bars with their falling trails, and the
// grid of the unit's buff icons.
class NVitalGauge : public NGuiAttachment {
    ENG_CLASS(NVitalGauge, NGuiAttachment)
public:
    static constexpr const char* kEnemyPath = "bundle/gui/ingame/NEnemyVitalGaugePreFab.prefab";
    // The player's units' gauge: portrait, element, level, HP, mana and turn bars and buffs (registered with
    // the battle screen's templates, whose gauge frame it shares).
    static constexpr const char* kUserPath = "bundle/gui/ingame/NVitalGaugePreFab.prefab";
    // The enemy units' gauge: a frame with the HP bar that fades in and out.
    static void RegisterTemplates();
    // The gauge's grid of buff icons on its frame at (x, y): one icon's width apart, a line of eight, so
    // that the icons stand on their own gauge; the icon template with it.
    void AddBuffGrid(eng::SceneObject& frame, float x, float y);

    // The gauge's frame object and the alpha tween that fades it, set in the gauge template; either may be
    // missing.
    eng::Ref<eng::SceneObject> m_Frame;
    eng::Ref<eng::GuiTweener> m_FrameTween;

    // Binds the gauge to the unit and follows its object: level, portrait and element are drawn, the damage
    // and healing totals hidden; nothing for none.
    virtual void SetAttachPlayer(NPlayer* nPlayer);
    NPlayer* AttachPlayer() const { return m_AttachPlayer.Get(); }
    // Shows or hides the frame and fades it, restarting its tween, as far as the gauge has them.
    virtual void ShowVitalGauge(bool show);
    // What the last ShowVitalGauge asked for (the gauge starts shown).
    bool IsShowVitalGauge() const { return m_ShowVitalGauge; }
    // Redraws the element of the bound unit (its own, or the one its mode gave it since).
    void UpdateElement();
    // Redraws the level: the bound unit's hero level plus the bonus, and the buffs' added levels on top
    // when no bonus is given; a hero below level 1 shows 1 (0 when no hero is bound).
    void UpdateLevel(int levelBonus);
    int Level() const { return m_Level; }
    // The level label, set in the gauge template; may be missing.
    eng::Ref<eng::GuiLabel> m_TxLevel;

    // The bars and the buff grid follow the unit each frame while the gauge is enabled.
    void Update() override;
    void UpdateActiveBar();
    void UpdateHpBar();
    void UpdateManaBar();
    // Adds an icon per shown buff kind and state, drops the icons of buffs that left.
    void UpdateBuffBar();
    // Below 1 empties the grid; otherwise removes the first icon of that buff kind.
    void ClearBuffGrid(int buffTypeIndex);

    // The template's widgets; each may be missing and its step is then skipped.
    eng::Ref<eng::GuiSprite> m_Pic;
    eng::Ref<eng::GuiSprite> m_Element;
    eng::Ref<eng::GuiSprite> m_ActiveBar;
    eng::Ref<eng::GuiSprite> m_SpHp;
    eng::Ref<eng::GuiSprite> m_SpMana;
    eng::Ref<NFillSpring> m_ManaBar;
    eng::Ref<NFillSpring> m_HpBar;
    eng::Ref<eng::GuiGrid> m_BuffGrid;
    std::optional<NObjectTemplate> m_Buffprefab;
    // Readiness marks of the deck card, by skill kind value minus 1.
    std::vector<eng::Ref<eng::GuiSprite>> m_SpSkillEnableList;
    eng::Ref<eng::GuiLabel> m_TxTotalDmg;
    eng::Ref<eng::GuiLabel> m_TxTotalRecover;

protected:
    // What the buff grid was last built from: each buff with its activation state and stacks, and the age
    // its icon was last drawn at. A steady list leaves the grid alone, so a frame without buff changes costs
    // no icon search, and one where no buff aged either visits no icon.
    struct BuffMark {
        const NBuffInstance* buff = nullptr;
        bool active = false;
        int stacks = 0;
        float procTime = 0.0f;
    };
    static BuffMark MarkOf(const NBuffInstance* buff);
    std::vector<BuffMark> m_BuffMarks;
    // The buffs' shown revision (NBuffInstance::ShownRevision) and the ability the marks were last compared
    // with: while neither moved, no buff of any unit changed what an icon shows, so the list is not walked.
    // kUnchecked asks for the walk on the next frame (a new unit, a grid emptied, an icon removed).
    static constexpr std::uint64_t kUnchecked = ~std::uint64_t{0};
    std::uint64_t m_CheckedRevision = kUnchecked;
    eng::Ref<NAbilityBase> m_CheckedAbility;
    // The bound unit's HP over its total, 0 to 1; 0 without a unit or a total.
    double HpRatio() const;
    static double ShareOf(std::int64_t hp, std::int64_t total);
    // The icons' time fills and stack numbers, one pass for the gauge.
    void RefreshBuffIcons();
    std::vector<eng::Ref<NBuffIcon>> m_BuffIcons;
    // The fills the bars were last drawn with (below 0: not drawn yet), and the values and totals they were
    // worked out from; a unit whose HP, mana and turn stand still leaves its bar widgets untouched, and the
    // shares are not divided out again. Nothing but the gauge writes them.
    struct ShownBars {
        float active = -1.0f;
        // The attack rate the turn bar was last measured against; 0 for none read.
        float interval = 0.0f;
        float hp = -1.0f;
        float mana = -1.0f;
        std::int64_t hpValue = 0;
        std::int64_t hpTotal = 0;
        int manaValue = 0;
        int manaTotal = 0;
    };
    ShownBars m_ShownBars;
    // What the turn, HP and mana bars were last drawn from: the ability, its gauge revision
    // (NAbilityBase::GaugeRevision) and its hero with the hero's row and level. While none of them moved
    // and no buff of the list changed, the totals the bars measure against (the attack rate, life and mana,
    // which fold the hero's rows and the buffs) are not read again. kUnchecked reads them on the next frame.
    struct StatsSource {
        std::uint64_t revision = kUnchecked;
        const NCardInstance* hero = nullptr;
        const NCardData* row = nullptr;
        int level = 0;
    };
    StatsSource m_StatsDrawnFrom;
    eng::Ref<NAbilityBase> m_StatsAbility;
    // Whether the stats were last read from the unit's ability as it stands; else takes it as read now.
    bool StatsDrawnFrom(const NPlayer* unit, const NAbilityBase* ability);
    // The steps of one frame, given the bound unit and its ability (either may be missing): each reads the
    // unit once.
    // With statsDrawn the attack rate last read is taken again.
    void DrawActiveBar(const NPlayer* unit, bool statsDrawn);
    void DrawHpBar(const NAbilityBase* ability);
    void DrawManaBar(const NAbilityBase* ability);
    // True when the walk over the buffs found one listed, taken off, or in another form or stack count.
    bool DrawBuffBar(const NPlayer* unit, const NAbilityBase* ability);

    eng::Ref<NPlayer> m_AttachPlayer;
    int m_Level = 0;
    bool m_ShowVitalGauge = true;
};

ENG_OPERATIONS(NVitalGauge)
