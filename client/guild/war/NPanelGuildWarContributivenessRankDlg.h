#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "client/wire/NetGuildWarRankInfo.h"

#include <optional>
#include <vector>

namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// One member of a war contribution ranking; the player's own row is marked (found by user number: nicknames
// change and repeat).
class NGuildWarContributivenessRankObj : public eng::Component {
    ENG_CLASS(NGuildWarContributivenessRankObj, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NGuildWarContributivenessRankObj.prefab";

    std::optional<NetGuildWarRankInfo> _Net;
    eng::Ref<eng::GuiLabel> m_Rank;
    eng::Ref<eng::GuiLabel> m_LvGrade;
    eng::Ref<eng::GuiLabel> m_NickName;
    eng::Ref<eng::GuiLabel> m_Point;
    eng::Ref<eng::GuiSprite> m_Icon;
    eng::Ref<eng::SceneObject> m_IsMine;

    void InitGui();
    void UpdateGui();
    static void AddTemplate(eng::SceneObject& root, NGuildWarContributivenessRankObj& row);
};

ENG_OPERATIONS(NGuildWarContributivenessRankObj)

// The rows of a contribution ranking, sorted by rank, as the contribution dialog and the result dialog
// show them; true when at least one row was filled.
bool FillContributivenessRows(NAddScrollViewItem& list, std::vector<NetGuildWarRankInfo>* ranks);

// The members' contribution ranking of the current war, with the player's own entry.
class NPanelGuildWarContributivenessRankDlg : public NAddScrollViewItem {
    ENG_CLASS(NPanelGuildWarContributivenessRankDlg, NAddScrollViewItem)
public:
    static inline eng::Ref<NPanelGuildWarContributivenessRankDlg> sm_Instance;
    static void RegisterTemplate();

    eng::Ref<NGuildWarContributivenessRankObj> m_MyRank;
    eng::Ref<eng::SceneObject> m_NoneRank;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateGui();
};

ENG_OPERATIONS(NPanelGuildWarContributivenessRankDlg)
