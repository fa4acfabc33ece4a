#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng
struct NStageData;

// One stage row of the where-to-get dialog: its difficulty mark, its name, and a cover over a stage the
// player cannot try yet.
class NCollectStageObjGui : public eng::Component {
    ENG_CLASS(NCollectStageObjGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/etc/NCollectStageObjGui";
    // A row's size in the where-to-get list.
    static constexpr int kRowWidth = 560;
    static constexpr int kRowHeight = 70;
    using OnSelectHandler = std::function<void(NCollectStageObjGui*)>;

    std::vector<eng::Ref<eng::SceneObject>> m_LevelOfDifficultys;
    eng::Ref<eng::GuiLabel> m_StageName;
    eng::Ref<eng::SceneObject> m_Cover;
    OnSelectHandler m_SelectHandler;

    const std::shared_ptr<const NStageData>& StageData() const { return m_StageData; }

    void UpdateGui(std::shared_ptr<const NStageData> stage_data);
    // The difficulty mark shown: the adventure stage's own, Epic for a crystal dungeon, 0 otherwise.
    static int ShownDifficulty(const NStageData* stage);

    void OnClick_Select();
    // A covered stage cannot be chosen: its click does nothing.
    void OnClick_Cover() {}
    void OnClick_OpenDropItem();

    static void RegisterTemplate();

private:
    std::shared_ptr<const NStageData> m_StageData;
};

ENG_OPERATIONS(NCollectStageObjGui, ENG_OP(OnClick_Select), ENG_OP(OnClick_Cover),
               ENG_OP(OnClick_OpenDropItem))
