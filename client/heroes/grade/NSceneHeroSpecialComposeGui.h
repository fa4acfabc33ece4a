#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/wire/NetUseMaterial.h"

#include <array>
#include <memory>
#include <vector>

struct NCardData;
struct NCardSpecialRebirth;
class NUpdateCardInstInfo;
class NUpdateSpecialComposeInfo;
namespace eng {
class GuiButton;
class GuiGrid;
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// The special compose stage's root screen: the chosen target with its display, grade, name, attribute and
// price, the recipe's material slots in the normal or the soul form, and the compose road.
class NSceneHeroSpecialComposeGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneHeroSpecialComposeGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneHeroSpecialComposeGui> sm_Instance;

    eng::Ref<NUpdateCardInstInfo> m_selectCardInfo;
    // False: heroes, items and wealth; true: souls.
    bool m_useSoulMaterial = true;
    eng::Ref<eng::GuiGrid> m_selectHeroGrade;
    eng::Ref<eng::GuiLabel> m_lbComposeGold;
    eng::Ref<eng::GuiButton> m_btnCompose;
    eng::Ref<eng::GuiLabel> m_lbSelectName;
    eng::Ref<eng::GuiSprite> m_spSelectAtt;
    std::vector<eng::Ref<NUpdateSpecialComposeInfo>> m_matInfos;
    // Shown by the form: 0 normal, 1 souls.
    std::array<eng::Ref<eng::SceneObject>, 2> m_SelectRecipeIcon;
    eng::Ref<eng::SceneObject> m_btnSkillInfo;
    // The item uses sent with the request: the souls, or the goods entry.
    std::vector<NetUseMaterial> netUseRebornMaterialList;
    eng::Ref<eng::SceneObject> m_objEffect;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The hero row chosen to compose, or none; choosing loads its model first.
    const std::shared_ptr<const NCardData>& SelectCardData() const { return m_SelectCardData; }
    void SetSelectCardData(std::shared_ptr<const NCardData> row);
    void LoadBundleCard(const std::shared_ptr<const NCardData>& cardData);

    void Init();
    void RefreshGui() { Init(); }
    void SetSelectCard(const std::shared_ptr<const NCardData>& cardData);
    void UpdateGui(const std::shared_ptr<const NCardData>& cardData);
    // The button takes touches exactly while a target is chosen and every slot is complete.
    void UpdateComposeBtn();
    bool MatCompleteCheck() const;
    void SetShader(bool isRecover);
    void SetDirectionEffect(bool bShow);
    void InitMaterial();

    void OnClick_PreSceneStage();
    void OnClick_CardCompose();
    void SendPacketSpecialCompose();
    void OnClick_SkillInfo();
    void OnClick_ChangeMaterial();

private:
    std::shared_ptr<const NCardData> m_SelectCardData;
    void ShowRecipeIcon();
    void FillSlots(const NCardSpecialRebirth* recipe);
};

ENG_OPERATIONS(NSceneHeroSpecialComposeGui, ENG_OP(OnClick_PreSceneStage), ENG_OP(OnClick_CardCompose),
               ENG_OP(SendPacketSpecialCompose), ENG_OP(OnClick_SkillInfo), ENG_OP(OnClick_ChangeMaterial),
               ENG_OP(UpdateComposeBtn))
