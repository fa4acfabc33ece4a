#pragma once

#include "client/gui/NGuiBase.h"
#include "client/wire/NetRewardData.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <string_view>
#include <vector>

class NCardInstance;
class NUpdateCardInstInfo;
namespace eng {
class GuiLabel;
}

// The hero screen's decomposition panel: the heroes picked to dismantle, sent in batches of 15 whose rewards
// are merged per kind and shown once the last batch is answered.
class NHeroDecompositionGui : public NGuiBase {
    ENG_CLASS(NHeroDecompositionGui, NGuiBase)
public:
    static inline eng::Ref<NHeroDecompositionGui> sm_Instance;
    // The panel's template, opened by the hero list's decomposition button.
    static constexpr const char* kPrefabPath = "bundle/gui/hero/NHeroDecompositionGui.prefab";

    std::vector<std::uint64_t> m_SelectedHeroList;
    std::vector<std::uint64_t> m_splitheroList;
    eng::Ref<eng::GuiLabel> m_lbDecompositionCount;
    eng::Ref<NUpdateCardInstInfo> m_AddDecompositionCardInfo;
    std::vector<NetRewardData> m_Rewards;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // True when the hero is (or already was) selected.
    bool AddDecompositionHeroInfo(const NCardInstance* card_inst);
    void RemoveDecompositionHeroInfo(std::uint64_t cardSeq);
    bool IsSelectedCard(std::uint64_t heroSeq) const;
    bool IsEmptySelect() const { return m_SelectedHeroList.empty(); }
    void UnSelectedHeroListAll();
    void OnAddDecompositionHeroInfo();
    void OnClick_SelectGrade();
    void OnClick_StartHeroDecomposition();
    // Sends the next batch after the wait message and a second.
    void StartCardDecomposition();
    void AddReward(const std::vector<NetRewardData>& packages);
    void OpenReward();
    void OnClick_Close() override;
    void UpdateCount();

private:
    eng::Task StartCardDecompositionCo();
};

ENG_OPERATIONS(NHeroDecompositionGui, ENG_OP(OnAddDecompositionHeroInfo), ENG_OP(OnClick_SelectGrade),
               ENG_OP(OnClick_StartHeroDecomposition), ENG_OP(StartCardDecomposition), ENG_OP(OnClick_Close))
