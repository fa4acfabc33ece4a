#pragma once

#include "client/heroes/grade/NHeroSpecialComposeManager.h"
#include "client/wire/NetUseMaterial.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

class NCardInstance;
class NItemInstance;
class NUpdateCardInstInfo;
class NUpdateItemInfo;
namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// One material slot of a special compose recipe: the hero, item, wealth or soul it needs, how much of it
// is owned or chosen, and the picker that chooses the heroes and items. Items are counted in pieces: one
// chosen stack of 5 pays a need of 3.
class NUpdateSpecialComposeInfo : public eng::Component {
    ENG_CLASS(NUpdateSpecialComposeInfo, eng::Component)
public:
    using COMPOSE_MAT_TYPE = NHeroSpecialComposeManager::COMPOSE_MAT_TYPE;
    static constexpr const char* kPickerPath = "bundle/gui/hero/NSpecialComposeUseMaterialGui.prefab";

    int m_matIndex = 0;
    std::uint32_t m_matCount = 0;
    COMPOSE_MAT_TYPE m_ComposeType = COMPOSE_MAT_TYPE::CMT_NONE;
    bool m_bMatCompleteCheck = false;
    bool m_MatHaveCheck = false;
    eng::Ref<NUpdateCardInstInfo> m_UpdateCardInfo;
    eng::Ref<NUpdateItemInfo> m_UpdateItemInfo;
    eng::Ref<eng::GuiLabel> m_lbCount;
    eng::Ref<eng::SceneObject> m_objCover;
    eng::Ref<eng::SceneObject> m_objCompleteCheck;
    eng::Ref<eng::SceneObject> m_objMatCheck;
    eng::Ref<eng::SceneObject> m_EmptySlotGo;
    std::vector<std::shared_ptr<NCardInstance>> m_matCardList;
    std::vector<std::shared_ptr<NItemInstance>> m_matItemList;
    // The heroes or items chosen in the picker, in the order chosen.
    std::vector<std::uint64_t> m_SelectMaterial;

    void OnDestroy() override;

    void Init(int index, int count, int type);
    void Init(int index, int count, COMPOSE_MAT_TYPE type) { Init(index, count, static_cast<int>(type)); }
    // What is owned of the material, and its picture.
    void UpdateCheckMaterial();
    // The amount, the marks and the count label.
    void UpdateGui();
    bool MatComplete() const { return m_bMatCompleteCheck; }
    void OnClick_SetMaterial();

    // The amount the slot shows as had: chosen heroes, pieces of the chosen items (up to the need), or
    // the owned wealth or souls (up to the need).
    std::int64_t ChosenAmount() const;
    // The pieces each chosen item pays, in the order chosen, up to the need.
    std::vector<NetUseMaterial> ChosenItemUses() const;
    // The sequence numbers the request sends for the chosen items: each once for every piece it pays.
    std::vector<std::uint64_t> ChosenItemSeqs() const;
    // The owned item of that sequence number among the slot's items, or null.
    const NItemInstance* FindOwnedItem(std::uint64_t seq) const;
};

ENG_OPERATIONS(NUpdateSpecialComposeInfo, ENG_OP(OnClick_SetMaterial))
