#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "client/heroes/GameSort.h"
#include "client/wire/NGuildGrade.h"

#include <string>
#include <vector>

namespace eng {
class GuiLabel;
class GuiPopupList;
class GuiSprite;
class GuiToggle;
}  // namespace eng
struct NetGuildMemberInfo;
class NGuildMemberObjectGui;

// The own guild's member list: sorted by one of four keys, highest or lowest first, with the count of
// members who attended today.
class NGuildMemberFrameGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildMemberFrameGui, NAddScrollViewItem)
public:
    static inline eng::Ref<NGuildMemberFrameGui> sm_Instance;

    eng::Ref<eng::GuiLabel> m_txAttendance;
    // The new-member mark of a template that has one; the list leaves it as the template sets it.
    eng::Ref<eng::GuiSprite> m_NewMember;
    eng::Ref<eng::GuiPopupList> m_PopupSort;
    eng::Ref<eng::GuiToggle> m_HighLow;
    std::vector<std::string> m_SortName;
    GameSort::NGuildMemberSort m_Sort = GameSort::NGuildMemberSort::Authority;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitSort();
    void UpdateGuildMemberFrameGui();
    void OnClick_HighLow();
    void OnPopupList_MemberSort() {}
    void UpdaeGuildMemberGrade(std::uint64_t userSeq, NGuildGrade guild_member_grade);
    // The rows shown, in their order.
    std::vector<NGuildMemberObjectGui*> Rows() const;

    // The members in the list's order for the key and direction.
    static std::vector<const NetGuildMemberInfo*> Sorted(const std::vector<NetGuildMemberInfo>& members,
                                                         GameSort::NGuildMemberSort sort, bool high);
    // A list's widgets on a dialog's template (the member dialog and the selection dialog).
    static void BuildList(eng::SceneObject& root, NGuildMemberFrameGui& list);
};

ENG_OPERATIONS(NGuildMemberFrameGui, ENG_OP(OnClick_HighLow), ENG_OP(OnPopupList_MemberSort),
               ENG_OP(UpdateGuildMemberFrameGui))
