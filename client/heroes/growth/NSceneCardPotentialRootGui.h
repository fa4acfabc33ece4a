#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/heroes/GameSort.h"
#include "client/resources/NObjectTemplate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace eng {
class GuiLabel;
class GuiScrollView;
class GuiSlider;
class GuiTweenAlpha;
}  // namespace eng
class NCardInstance;
class NItemInstance;
class NPanelMatInvenGui;
class NPlayer;
class NUpdateCardInstInfo;
class NUpdateItemInfo;

// The potential stage's root screen: the awakening or enhancing mode, the chosen items and heroes in twelve
// slots, the preview of points, level, bars and gold, the buttons of the request road, and the hooks through
// which the presentation moves the bars material by material.
class NSceneCardPotentialRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneCardPotentialRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneCardPotentialRootGui> sm_Instance;

    // One chosen material in choosing order: an item's or a hero's seq.
    struct NMatInfo {
        bool isItem = true;
        std::uint64_t seq = 0;
    };

    // ---- Scene settings ----
    eng::Ref<NPlayer> m_PlayerInGui;
    eng::Ref<NPanelMatInvenGui> m_ItemInven;
    // Each slot object carries one item widget and one hero widget.
    std::vector<eng::Ref<eng::SceneObject>> m_SelectMatInfo;
    eng::Ref<eng::GuiScrollView> m_MatUIScrollView;
    eng::Ref<eng::SceneObject> m_AwakeModeObj;
    eng::Ref<eng::SceneObject> m_EnhanceModeObj;
    // Shown while choosing, and during the presentation.
    std::vector<eng::Ref<eng::GuiTweenAlpha>> m_EnhanceObjects;
    std::vector<eng::Ref<eng::GuiTweenAlpha>> m_PresentObjects;
    std::optional<NObjectTemplate> m_ResultDlg;
    eng::Ref<eng::GuiLabel> m_lbSelectCount;
    eng::Ref<eng::GuiLabel> m_EnhancePersent;
    eng::Ref<eng::GuiLabel> m_Enhance;
    eng::Ref<eng::GuiLabel> m_EnhanceTo;
    eng::Ref<eng::GuiLabel> m_EnhancePresent;
    std::vector<eng::Ref<eng::GuiLabel>> m_CardEnchantPoint;
    std::vector<eng::Ref<eng::GuiSlider>> m_EnhanceSlider;
    eng::Ref<eng::GuiLabel> m_NeedAwakeGold;
    eng::Ref<eng::GuiLabel> m_NeedEnhanceGold;
    // Seconds in which the bars reach a presented material's target, and their least speed meanwhile.
    float m_SliderTime = 1.0f;
    float m_SliderMinSpeed = 0.05f;
    // Bar speed while choosing, in levels a second.
    float m_SliderSpeed = 1.2f;

    // ---- State ----
    std::vector<eng::Ref<NUpdateItemInfo>> m_ItemInfos;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_CardInfos;
    bool m_Fade = false;
    std::shared_ptr<NCardInstance> m_OwnerCard;
    // The level and fraction the bars show, and those they move toward.
    int m_FromEnhance = 0;
    float m_CurPos = 0.0f;
    int m_ToEnhance = 0;
    float m_ToPos = 0.0f;
    // Read by the manager after the presentation: the result dialog follows.
    bool m_EnhanceSuccess = false;
    // The previewed total is still below the cap.
    bool m_PotentialPosiible = true;
    float SliderSpeed = 0.0f;
    int DirectPoint = 0;
    int DirectAddPoint = 0;
    static inline const std::vector<GameSort::FilterType> PotentialFilter{GameSort::FilterType::Potential};
    std::vector<NMatInfo> m_NMatInfos;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- Called by the material slot widgets ----
    bool PossibleAddMat() const;
    void AddMat(const std::shared_ptr<NCardInstance>& inst);
    void AddMat(const std::shared_ptr<NItemInstance>& inst);
    void RemoveMat(const std::shared_ptr<NCardInstance>& inst);
    void RemoveMat(const std::shared_ptr<NItemInstance>& inst);
    // Recomputes the preview from the hero and the session's choice.
    void UpdateHerPotentialGui();
    void UpdateCount();

    // ---- Presentation hooks of the manager ----
    void DirectStart();
    float DirectProcess(const NItemInstance* mat_item, const NCardInstance* mat_card);
    void DirectEnd();
    bool EnhanceSuccess() const { return m_EnhanceSuccess; }
    // The whole screen again, for the next step.
    void UpdateEnd();

    // ---- Buttons and callbacks by name ----
    void OnClick_AwakePotential();
    void OnClick_EnhancePotential();
    void SendPacket_CardPotentialEnhance();
    virtual void OnClick_PreSceneStage();
    void OnClick_Help();
    void PushResultDlg();
    void EndFade();

    // ---- Parts of the redraw ----
    void InitModeGui();
    // The material list's filters for the mode, then its listing (defined beside the list, in the item
    // screens).
    void FilterMaterials(bool awake);
    // The scene's material list on the holder, as m_ItemInven: the panel with the item grid's parts (defined
    // beside it).
    void AddMaterialList(eng::SceneObject& holder);
    void InitHeroEnhanceGui();
    void ClearMat();
    void UpdateMatItem();
    void UpdatePotentialText(int current, int added);
    void UpdateSlider(float pos);
    // One frame of the bars toward their target.
    void UpdateSlider();
    void SetTweenFade(bool fade);

    bool IsSlideComplete() const { return m_FromEnhance == m_ToEnhance && m_CurPos == m_ToPos; }
    bool IsUpEnhanced() const { return m_FromEnhance < m_ToEnhance; }
    // Awakening: the hero's potential level is still 0.
    bool IsAwakeMode() const;

private:
    void OnClickPotential(bool awake);
    int SelectedMaterialCount() const;
    // Grade and cap of the hero (0 without one).
    std::uint16_t OwnerGrade() const;
    std::uint16_t OwnerMaxLevel() const;
};

ENG_OPERATIONS(NSceneCardPotentialRootGui, ENG_OP(OnClick_AwakePotential), ENG_OP(OnClick_EnhancePotential),
               ENG_OP(SendPacket_CardPotentialEnhance), ENG_OP(OnClick_PreSceneStage), ENG_OP(OnClick_Help),
               ENG_OP(PushResultDlg), ENG_OP(EndFade))
