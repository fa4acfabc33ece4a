#pragma once

#include "client/social/NBroadcastChatWay.h"
#include "client/social/chat/NChatGuiObject.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class GuiLabel;
class GuiTable;
class SceneObject;
}  // namespace eng

// The labelled chat row: a channel or guild line as nickname and text, a tip or notice as its text, and a
// gain announcement laid out from its sentence with the sender, the way and the gained thing.
class NChatGetInfoFormGui : public NChatGuiObject {
    ENG_CLASS(NChatGetInfoFormGui, NChatGuiObject)
public:
    using Labels = std::vector<eng::Ref<eng::GuiLabel>>;
    // The row the chat window's groups and the short notice use.
    static constexpr const char* kRowPath = "bundle/gui/chat/NChatGetInfoFormRow.prefab";

    bool m_CutMaxString = false;
    std::int32_t m_ChatMaxString = 20;
    eng::Ref<eng::GuiTable> m_Table;
    Labels m_Labels;
    eng::Ref<eng::GuiTable> m_GetTable;
    Labels m_GetLaels;
    eng::Ref<eng::SceneObject> m_Star;

    // Shows the info dialog of a gained hero (GainCard) or item (GainItem) by its table id: the open one, or
    // the chat's own; filled by the hero and item rooms.
    static inline std::function<void(NChatType, std::int32_t index)> sm_OpenGainInfo;

    // The width of the row's labels, in the table's own space; 0 without a table.
    std::int32_t Table_Width();

    void UpdateGui(const tsChatData& data) override;
    void Init();
    static eng::GuiLabel* GetLabel(const Labels& labels, std::size_t index);
    // The text is taken by value and moved into the label: a chat line is written once, never copied.
    static eng::GuiLabel* SetString(const Labels& labels, std::size_t& index, std::string txt,
                                    const std::string& change_name);
    static std::string GetWayString(NBroadcastChatWay way, NChatType chat_type, std::int32_t index);
    void UpdateChat_Chat();
    void UpdateChat_Chat_Guild();
    void UpdateChat_Notice();
    void UpdateChat_Item();
    void UpdateChat_Card();
    void OnClick_Info();

    // The row template: four text labels on a table, then the gained thing's block (name, star, grade).
    static void RegisterTemplate();
    // A form on a new object under the parent, built as the row template builds it.
    static NChatGetInfoFormGui* Build(eng::SceneObject& row);

private:
    void Init(const eng::GuiLabel* keepShown);
    void UpdateChat_Line(const char* formatKey);
    void UpdateChat_Gain(bool isCard);
    std::string CutText(std::string text) const;

    bool m_FirstPlaced = false;
};

ENG_OPERATIONS(NChatGetInfoFormGui, ENG_OP(OnClick_Info))
