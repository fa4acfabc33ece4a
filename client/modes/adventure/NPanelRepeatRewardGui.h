#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>

namespace eng {
class GuiLabel;
class GuiScrollView;
}  // namespace eng

// What an adventure endless battle gathered, shown when the run ends: the gold total, the items and the
// heroes with their counts.
class NPanelRepeatRewardGui : public NGuiBase {
    ENG_CLASS(NPanelRepeatRewardGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/ingame/NPanelRepeatRewardGui.prefab";
    static inline eng::Ref<NPanelRepeatRewardGui> sm_Instance;

    eng::Ref<eng::GuiLabel> m_lbGetGold;
    eng::Ref<eng::GuiScrollView> m_ItemScrollView;
    eng::Ref<eng::SceneObject> m_ItemGrid;
    std::optional<NObjectTemplate> m_ItemPrefab;
    eng::Ref<eng::GuiScrollView> m_CardScrollView;
    eng::Ref<eng::SceneObject> m_CardGrid;
    std::optional<NObjectTemplate> m_CardPrefab;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateGui();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelRepeatRewardGui, ENG_OP(UpdateGui))
