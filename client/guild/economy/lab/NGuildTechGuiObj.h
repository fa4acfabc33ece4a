#pragma once

#include "client/resources/NObjectTemplate.h"
#include "client/wire/NetGuildLabInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class GuiButton;
class GuiGrid;
class GuiLabel;
class GuiSlider;
class GuiSprite;
class GuiToggle;
class SceneObject;
}  // namespace eng

// One laboratory row of the research screen: name and level, picture, what the level gives now and next, the
// research's countdown and bar, and its research, assist and shortcut buttons.
class NGuildTechGuiObj : public eng::Component {
    ENG_CLASS(NGuildTechGuiObj, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NGuildTechGuiObj.prefab";
    static void RegisterTemplate();

    struct LapOption {
        std::string current;
        bool next_flag = true;
        std::string next;
    };

    eng::Ref<eng::GuiLabel> m_TxTechName;
    eng::Ref<eng::GuiSprite> m_SpTechPic;
    eng::Ref<eng::GuiSlider> m_SlReserch;
    eng::Ref<eng::GuiLabel> m_TxReserch;
    float m_ReserchProcTime = 0.0f;
    eng::Ref<eng::GuiToggle> m_TgSelected;
    eng::Ref<eng::SceneObject> m_BtnShotcut;
    std::vector<eng::Ref<eng::SceneObject>> m_ShotCutImg;
    eng::Ref<eng::SceneObject> m_BtnDev;
    eng::Ref<eng::SceneObject> m_BtnAssi;
    // The row's stop button, shown only while its laboratory researches: idle, it would stop nothing.
    eng::Ref<eng::SceneObject> m_BtnDevCancel;
    eng::Ref<eng::GuiGrid> m_OptionGrid;
    std::optional<NObjectTemplate> m_OptionPrefab;
    eng::Ref<eng::SceneObject> m_StateObj;
    eng::Ref<eng::GuiLabel> m_StateText;
    std::optional<NetGuildLabInfo> m_LabInfo;

    const std::optional<NetGuildLabInfo>& LabInfo() const { return m_LabInfo; }
    void SetLabInfo(const NetGuildLabInfo& lab);

    void Start() override;
    void Update() override;

    void UpdateGuildTechGuiObj();
    // The option lines of the row's laboratory at its level.
    std::vector<LapOption> GetLabOption() const;
    static std::vector<LapOption> GetLabOption(NGuildLaboratory lab, std::uint16_t level);

    void OnClick_SelectLab();
    void OnClick_Dev();
    void OnClick_DevCancle();
    void SendLabDevelopCancel();
    void OnClick_Assist();
    void OnClick_ShotCut();
};

ENG_OPERATIONS(NGuildTechGuiObj, ENG_OP(OnClick_SelectLab), ENG_OP(OnClick_Dev), ENG_OP(OnClick_DevCancle),
               ENG_OP(SendLabDevelopCancel), ENG_OP(OnClick_Assist), ENG_OP(OnClick_ShotCut))
