#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace eng {
class GuiLabel;
class GuiTable;
class GuiToggle;
class SceneObject;
}  // namespace eng
struct NCollectData;
class NCollectObjGui;

// One collection set's row: its name, a slot per hero and per job it asks for, and its takeable and taken
// marks.
class NCollectGroupGui : public eng::Component {
    ENG_CLASS(NCollectGroupGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/collection/NCollectGroupGui";
    static constexpr int kSlots = 6;

    eng::Ref<eng::GuiTable> m_NameTable;
    eng::Ref<eng::GuiLabel> m_CollectGroupName;
    eng::Ref<eng::SceneObject> m_TakeAble;
    std::vector<eng::Ref<NCollectObjGui>> m_CollectObject;
    eng::Ref<eng::GuiToggle> m_TgSelected;
    eng::Ref<eng::SceneObject> m_Clear;

    const std::shared_ptr<const NCollectData>& Data() const { return m_Data; }
    void Set(std::shared_ptr<const NCollectData> data);
    void UpdateGui();
    // The first slot not in use (its own object inactive, so that a row being filled while pooled still
    // takes each slot once); null when every slot is.
    NCollectObjGui* GetEmptyCollect() const;
    void OnClick_SelectGroup();

    static void RegisterTemplate();

private:
    std::shared_ptr<const NCollectData> m_Data;
};

ENG_OPERATIONS(NCollectGroupGui, ENG_OP(OnClick_SelectGroup))
