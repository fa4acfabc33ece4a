#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <memory>
#include <vector>

class NGuildTrainingGui;
struct NGuildDungeonData;
namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

ENG_ENUM(NGuildDungeonMode, std::int32_t, (Training, 0)(Dungeon, 1))
ENG_ENUM(NGuildDungeonStep, std::int32_t, (NeedLevel, 0)(Create, 1)(Open, 2))

// The guild's dungeon slots: one row per slot the guild's level opens (a slot every 3 levels, 1 to 10),
// then a row telling the level the list asks for. No request creates or enters a guild dungeon, so the rows
// only show.
class NGuildDungeonGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildDungeonGui, NAddScrollViewItem)
public:
    static inline eng::Ref<NGuildDungeonGui> sm_Instance;
    static constexpr const char* kRowPath = "bundle/gui/guild/NGuildDungeonGuiObj.prefab";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateGuildDungeonGui();
    // The slots of a guild of that level: level / 3, within 1 and 10.
    static int DungeonSlots(int guildLevel);
};

ENG_OPERATIONS(NGuildDungeonGui)

// One dungeon slot row.
class NGuildDungeonGuiObj : public eng::Component {
    ENG_CLASS(NGuildDungeonGuiObj, eng::Component)
public:
    eng::Ref<eng::GuiLabel> m_TxCaption, m_TxTicket, m_TxRestTime;
    eng::Ref<eng::GuiSprite> m_SpDunPic, m_SpFirstRewardPic;
    eng::Ref<eng::GuiLabel> m_TxNeedLevel;
    std::shared_ptr<const NGuildDungeonData> m_GuildDungeonData;
    // One frame per step, in step order.
    std::vector<eng::Ref<eng::SceneObject>> m_FrameList;
    NGuildDungeonStep m_Step = NGuildDungeonStep::NeedLevel;

    const std::shared_ptr<const NGuildDungeonData>& GuildDungeonData() const { return m_GuildDungeonData; }
    void SetGuildDungeonData(std::shared_ptr<const NGuildDungeonData> data) {
        m_GuildDungeonData = std::move(data);
    }
    void SetGuildDungeonStep(NGuildDungeonStep step);
    void OnClick_CreateDungeon();
    void OnClick_OpenDungeon() {}
};

ENG_OPERATIONS(NGuildDungeonGuiObj, ENG_OP(OnClick_CreateDungeon), ENG_OP(OnClick_OpenDungeon))

// The guild's training and dungeon tabs.
class NPanelGuildDungeonDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildDungeonDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelGuildDungeonDlg> sm_Instance;
    static void RegisterTemplate();

    eng::Ref<NGuildTrainingGui> m_GuildTrainingGui;
    eng::Ref<NGuildDungeonGui> m_GuildDungeonGui;
    NGuildDungeonMode m_GuildDungeonMode = NGuildDungeonMode::Training;
    std::vector<eng::Ref<eng::SceneObject>> m_TgFrameList;

    NGuildDungeonMode GuildDungeonMode() const { return m_GuildDungeonMode; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Shows the mode's frame; training asks for its list (or redraws at once), the dungeon tab fills its
    // slot list.
    void SetGuildDungeonMode(NGuildDungeonMode mode);
    void OnToggle_GuildDungeon();
    void OnToggle_GuildTraining();
};

ENG_OPERATIONS(NPanelGuildDungeonDlg, ENG_OP(OnToggle_GuildDungeon), ENG_OP(OnToggle_GuildTraining))

// The dungeon kinds a guild could create, with their gold prices and the guild's gold.
class NPanelGuildDungeonCreateDlg : public NAddScrollViewItem {
    ENG_CLASS(NPanelGuildDungeonCreateDlg, NAddScrollViewItem)
public:
    static inline eng::Ref<NPanelGuildDungeonCreateDlg> sm_Instance;
    static constexpr const char* kRowPath = "bundle/gui/guild/NGuildDungeonCreateObj.prefab";

    eng::Ref<eng::GuiLabel> m_TxGuildGold;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void UpdateGuildDungeonCreateDlg();
};

ENG_OPERATIONS(NPanelGuildDungeonCreateDlg)

// One dungeon kind: its attribute and price. Creating is not a request of this system: a guild short of
// the price hears how much gold it lacks, and nothing more happens.
class NGuildDungeonCreateObj : public eng::Component {
    ENG_CLASS(NGuildDungeonCreateObj, eng::Component)
public:
    eng::Ref<eng::GuiSprite> m_Attribute, m_AttributeFlag;
    eng::Ref<eng::GuiLabel> m_AttributeName, m_Gold;

    const std::shared_ptr<const NGuildDungeonData>& GuildDungeonData() const { return m_GuildDungeonData; }
    // A row redraws the widget.
    void SetGuildDungeonData(std::shared_ptr<const NGuildDungeonData> data);
    void UpdateGuildDungeonCreateObj();
    void OnClick_CreateDungeon();

private:
    std::shared_ptr<const NGuildDungeonData> m_GuildDungeonData;
};

ENG_OPERATIONS(NGuildDungeonCreateObj, ENG_OP(OnClick_CreateDungeon))
