#pragma once

#include "client/data/NRowRef.h"
#include "client/wire/NetRaidDetailInfo.h"
#include "client/wire/NetRaidInfo.h"
#include "client/wire/RaidRankingInfo.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class NRaidInstance;
class NUpdateCardInstInfo;
struct NCardData;
struct NRaidInfoData;
namespace eng {
class GuiLabel;
class GuiProgressBar;
class GuiSprite;
class SceneObject;
}  // namespace eng

// One boss row of the raid list (a component of the row template): the raid's record (shared with the raid
// store), the player's standing and the damage ranking once asked for, what the row shows, and the
// 5-second windows of its two asks. Rows are pooled: a row that takes another raid forgets everything of
// the raid it showed before.
class NUpdateRaidBossInfo : public eng::Component {
    ENG_CLASS(NUpdateRaidBossInfo, eng::Component)
public:
    static constexpr double kReflashSeconds = 5.0;
    static constexpr int kAttackMarks = 3;

    eng::Ref<eng::GuiLabel> m_lbLevel;
    eng::Ref<eng::GuiLabel> m_lbHp;
    eng::Ref<eng::GuiLabel> m_lbTime;
    eng::Ref<eng::GuiProgressBar> m_sliderHp;
    eng::Ref<NUpdateCardInstInfo> m_CardInfo;
    eng::Ref<eng::SceneObject> m_spNew;
    std::vector<eng::Ref<eng::SceneObject>> m_spAttack;
    eng::Ref<eng::GuiSprite> m_Attribute;
    eng::Ref<eng::GuiLabel> m_TxDifficult;
    eng::Ref<eng::GuiLabel> m_lbEndTime;
    eng::Ref<eng::SceneObject> m_objSelect;
    eng::Ref<eng::SceneObject> m_objEnd;
    eng::Ref<eng::SceneObject> m_objReady;

    // A new row starts empty.
    void Awake() override;
    // The per-frame countdown: rewrites the time and redraws when it reaches 0.
    void Update() override;

    const std::shared_ptr<NetRaidInfo>& RaidInfo() const { return m_RaidInfo; }
    // Stores the record and redraws; a record of another raid first drops the old raid's standing,
    // ranking and ask windows.
    void SetRaidInfo(std::shared_ptr<NetRaidInfo> record);
    const NRowRef<NRaidInfoData>& RaidInfoData() const { return m_RaidInfoData; }
    NRaidInstance* RaidInst() const { return m_RaidInst; }

    // Empties what the row shows.
    void InitCardInfo();
    // Finds the raid's instance and table row and the boss's picture, then redraws.
    void InitRaidBossInfo();
    // Redraws from the record; moves a raid whose time ran out on (Ready to Progress, Progress to End).
    void UpdateGui();
    // The row's tap: the info panel opens its raid and the list marks it selected.
    void OnClick_BossSelect();
    void ShowSelect(bool show);
    bool Selected() const { return m_Selected; }

    // Whether the detail record or the ranking may be asked for now; a yes opens that 5-second window.
    bool CheckInfoReflashTime();
    bool CheckRankReflashTime();
    bool InfoWindowOpen() const { return m_InfoAskedAt.has_value() && WindowOpen(*m_InfoAskedAt); }
    bool RankWindowOpen() const { return m_RankAskedAt.has_value() && WindowOpen(*m_RankAskedAt); }

    // The hit points left as a share of the full; 0 for a boss without full hit points.
    static float HpRatio(const NetRaidInfo& raid);

    // The boss's hero row, the raid-class card of the first troop of the raid stage's first wave; none
    // without a raid table row or stage row.
    std::shared_ptr<const NCardData> m_BossCard;

    std::optional<NetRaidDetailInfo> RaidDetailInfo;
    std::optional<std::vector<RaidRankingInfo>> RankList;

    bool m_bRaidAct = true;
    double m_Time = 0.0;
    // What the row shows, also written to its widgets when they are set.
    std::string m_LevelText;
    std::string m_HpText;
    float m_HpBar = 0.0f;
    std::string m_TimeText;
    std::string m_DifficultText;
    std::string m_AttributeSprite;
    bool m_NewShown = false;
    bool m_ReadyShown = false;
    bool m_EndShown = false;
    int m_AttackMarksShown = 0;

private:
    static bool WindowOpen(double askedAt);
    double RemainingSeconds() const;
    // Whether the row object is active (a pooled row waits hidden).
    bool RowActive() const;
    // Writes what the row shows into its widgets.
    void Draw();
    void DrawTime();

    std::shared_ptr<NetRaidInfo> m_RaidInfo;
    NRaidInstance* m_RaidInst = nullptr;
    NRowRef<NRaidInfoData> m_RaidInfoData;
    std::optional<double> m_InfoAskedAt;
    std::optional<double> m_RankAskedAt;
    bool m_Selected = false;
};

ENG_OPERATIONS(NUpdateRaidBossInfo, ENG_OP(OnClick_BossSelect))
