#pragma once

#include "client/data/NConstants.h"
#include "client/guild/members/NGuildMemberFrameGui.h"

// The member list from which the guild storage's keeper picks who receives items; its rows' item button
// opens the storage for that member.
class NPanelGuildMemberSelectDlg : public NGuildMemberFrameGui {
    ENG_CLASS(NPanelGuildMemberSelectDlg, NGuildMemberFrameGui)
public:
    static constexpr const char* kPath = NConstants::NPanelGuildMemberSelectDlg_Path;
    static inline eng::Ref<NPanelGuildMemberSelectDlg> sm_NPanelGuildMemberSelectDlg;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NPanelGuildMemberSelectDlg)
