#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>

namespace eng {
class SceneObject;
}  // namespace eng

// What one reward holds: a hero card per hero, an item card per item and per currency; the notice when the
// reward is none.
class NGuildWarMemberRewardGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildWarMemberRewardGui, NAddScrollViewItem)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NGuildWarMemberRewardGui.prefab";
    static void RegisterTemplate();

    eng::Ref<eng::SceneObject> m_objNotice;
    std::optional<NObjectTemplate> m_TemplateItem;
    std::optional<NObjectTemplate> m_TemplateCard;

    void Awake() override;
    // Adds the reward row's contents after the rows already shown (the list is not emptied first).
    void UpdateRewardData(int rewardId);

private:
    template <class Widget>
    Widget* AddRow(const std::optional<NObjectTemplate>& prefab);
};

ENG_OPERATIONS(NGuildWarMemberRewardGui)
