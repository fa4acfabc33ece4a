/*
 * Declares a dialog that works on one guild member at a time. The member's record is held by value
 * in the dialog, and the click handlers take no arguments, so a member has to be set before a
 * handler has anyone to act on. Handlers are also registered as named operations, which is how
 * buttons reach them.
 */
#pragma once

#include "client/data/NConstants.h"
#include "client/gui/NGuiBase.h"
#include "client/wire/NetGuildMemberInfo.h"

namespace eng {
class GuiGrid;
class GuiLabel;
class SceneObject;
}  // namespace eng

// A member's options for the master and sub-masters: grade changes, expulsion, gold and storage items.
class NPanelGuildMemberOptDlg : public NGuiBase {
    ENG_CLASS(NPanelGuildMemberOptDlg, NGuiBase)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildMemberOptDlg_Path;
    static inline eng::Ref<NPanelGuildMemberOptDlg> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TxUserName;
    eng::Ref<eng::GuiLabel> m_TxUserGrade;
    eng::Ref<eng::GuiGrid> m_Grid;
    eng::Ref<eng::SceneObject> m_BtnItemToUser;
    eng::Ref<eng::SceneObject> m_BtnGradeToMaster;
    eng::Ref<eng::SceneObject> m_BtnGradeToSubMaster;
    eng::Ref<eng::SceneObject> m_BtnGradeToNormal;
    eng::Ref<eng::SceneObject> m_BtnDeportation;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Refers to the dialog's own record, which is default-constructed until SetMemberInfo runs;
    // m_HasMember starts false for that state.
    const NetGuildMemberInfo& MemberInfo() const { return m_MemberInfo; }
    void SetMemberInfo(const NetGuildMemberInfo& member);
    void UpdateGuildMemberOptDlg();

    void OnClick_GoldSend();
    void OnClick_TransferMaster();
    void OnClick_NominateMaster();
    void OnClick_NominateSubMaster();
    void OnClick_DismissSubMaster();
    void OnClick_Deportation();
    void OnClick_ItemToUser();
    void _NominateMaster();
    void _NominateSubMaster();
    void _DismissSubMaster();
    void _Deportation();

    static void RegisterTemplate();

private:
    NetGuildMemberInfo m_MemberInfo;
    bool m_HasMember = false;
    NGuildGrade TargetGrade() const;
    void ChangeGrade(NGuildGrade grade);
};

// Callbacks name their operation by string, so renaming a handler also means changing the strings
// that bind it.
ENG_OPERATIONS(NPanelGuildMemberOptDlg, ENG_OP(OnClick_GoldSend), ENG_OP(OnClick_TransferMaster),
               ENG_OP(OnClick_NominateMaster), ENG_OP(OnClick_NominateSubMaster),
               ENG_OP(OnClick_DismissSubMaster), ENG_OP(OnClick_Deportation), ENG_OP(OnClick_ItemToUser),
               ENG_OP(_NominateMaster), ENG_OP(_NominateSubMaster), ENG_OP(_DismissSubMaster),
               ENG_OP(_Deportation))
