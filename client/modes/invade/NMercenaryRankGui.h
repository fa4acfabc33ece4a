#pragma once

#include "client/wire/NetMercenaryRankInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace eng {
class GuiLabel;
class GuiTable;
class SceneObject;
}  // namespace eng
class NUpdateCardInstInfo;

// One row of the mercenary ranking: rank, owner, times hired and the hero; its button visits the owner.
class NMercenaryRankGui : public eng::Component {
    ENG_CLASS(NMercenaryRankGui, eng::Component)
public:
    int m_DefaultRankFontSize = 24;
    int m_TopRankFontSize = 24;
    int m_DefaultRankDescFontSize = 24;
    int m_TopRankDescFontSize = 24;
    eng::Color m_DefaultRankFontColor;
    // Element k colours rank k + 1.
    std::vector<eng::Color> m_TopRankFontColor;
    eng::Ref<eng::GuiTable> m_RankTable;
    eng::Ref<eng::GuiLabel> m_Rank;
    eng::Ref<eng::GuiLabel> m_RankDesc;
    eng::Ref<eng::GuiLabel> m_NickName;
    eng::Ref<eng::GuiLabel> m_TotalHireCnt;
    eng::Ref<eng::GuiLabel> m_HireCnt;
    eng::Ref<eng::SceneObject> m_MyFlag;
    eng::Ref<NUpdateCardInstInfo> m_CardInfo;

    const std::optional<NetMercenaryRankInfo>& RankInfo() const { return m_RankInfo; }
    void SetRankInfo(std::optional<NetMercenaryRankInfo> info);
    int RankNum() const { return m_RankNum; }
    void SetRankNum(int rank);
    void UpdateGui(bool bForce);
    void GetRankFontInfo(int rank, eng::Color& color, int& rankSize, int& descSize) const;
    // Visits the row's owner (never oneself); the mercenary dialog reopens on its ranking tab in the lobby.
    void OnClick_Visit();

    void Update() override;

private:
    std::optional<NetMercenaryRankInfo> m_RankInfo;
    int m_RankNum = 0;
    bool m_NeedUpdate = true;
};

ENG_OPERATIONS(NMercenaryRankGui, ENG_OP(OnClick_Visit))
