#pragma once

#include "client/wire/NetGuildMemberInfo.h"
#include "engine/core/Component.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// One member of a guild's member list: name, grade, level, figures, attendance and the row's buttons.
class NGuildMemberObjectGui : public eng::Component {
    ENG_CLASS(NGuildMemberObjectGui, eng::Component)
public:
    // The member shown (the list's record: the row keeps a copy).
    NetGuildMemberInfo m_MemberInfo;
    bool m_HasMember = false;
    eng::Ref<eng::GuiLabel> mMemberName;
    eng::Ref<eng::GuiLabel> mMemberGrade;
    eng::Ref<eng::GuiLabel> mMemberLevel;
    eng::Ref<eng::GuiLabel> mMemberContribute;
    eng::Ref<eng::GuiLabel> mMemberTroopBattle;
    eng::Ref<eng::GuiLabel> mMemberConnectTime;
    eng::Ref<eng::GuiLabel> mMemberTax;
    eng::Ref<eng::GuiLabel> m_RemaindSendCount;
    eng::Ref<eng::GuiSprite> mMemberIcon;
    eng::Ref<eng::GuiSprite> mMemberIconFrame;
    eng::Ref<eng::GuiSprite> mInvite;
    eng::Ref<eng::GuiSprite> mOpition;
    eng::Ref<eng::GuiSprite> m_ItemSend;
    eng::Ref<eng::SceneObject> mAttendObj;
    eng::Ref<eng::SceneObject> mPostSend;
    eng::Ref<eng::SceneObject> mContributeObj;
    eng::Ref<eng::SceneObject> mTaxObj;
    eng::Ref<eng::GuiSprite> m_Grade;
    bool m_ShowTax = false;

    void SetMember(const NetGuildMemberInfo& member);
    void Update() override;
    virtual void UpdateGuildMemberObjectGui();
    bool IsAttendence() const;
    // The member attended on now's calendar date (day, month and year); an unreadable date never counts.
    static bool IsAttendence(const NetGuildMemberInfo& member, eng::DateTime now);
    // "Label_Common_LastAccessTime" and how long ago, by the elapsed time.
    static std::string ConnectTimeText(eng::TimeSpan elapsed);
    // A player's title hero as the guild's member and applicant rows show it: the hero's own portrait (not
    // its successor's) and the frame in the hero's attribute colour at the given alpha. A hero the table does
    // not hold leaves both as they were.
    static void ShowPortrait(const eng::Ref<eng::GuiSprite>& icon, const eng::Ref<eng::GuiSprite>& frame,
                             std::uint32_t cardIndex, float frameAlpha);

    void OnClick_ItemSend();
    // Visits the member's lobby (one's own row greys the button and shows "ERROR_VISIT_MYSELF"); the
    // member-tab form also brings the player back to the member tab.
    void OnClick_Visit();
    void OnClick_VisitMemberTab();
    void OnClick_Option();
    void OnClick_SendMessge();

    static constexpr const char* kPath = "bundle/gui/guild/NGuildMemberObjectGui.prefab";
    static void RegisterTemplate();
};

ENG_OPERATIONS(NGuildMemberObjectGui, ENG_OP(OnClick_ItemSend), ENG_OP(OnClick_Visit),
               ENG_OP(OnClick_VisitMemberTab), ENG_OP(OnClick_Option), ENG_OP(OnClick_SendMessge))
