#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

class NPackageCrmGui;

// The offer popup: works off the package store's open stack one offer at a time, each through the product
// widget whose template the offer's chosen entry names. While it is open the standard one-button box gives
// way to its V4 form, which shows above it.
class NPackageDlg : public NGuiBase {
    ENG_CLASS(NPackageDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/shopPackage/NPackageDlg.prefab";
    static inline eng::Ref<NPackageDlg> sm_Instance;

    // Where the product widget is made.
    eng::Ref<eng::SceneObject> m_CmdParent;
    // The widget shown; none before the first.
    eng::Ref<NPackageCrmGui> m_CurrentCrm;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // The close button: the next waiting offer, or the close.
    void OnClick_Close() override;

    // Shows the first waiting offer that can be shown (dropping those that cannot), or closes: animated
    // after a close, at once otherwise.
    eng::Task Open(bool fromClose);
    // What follows a close (true) or a purchase (false): the same offer again with another entry when the
    // shown one is sold out, the widget redrawn when the offer stays, the next offer, or the close.
    void UpdateGui_ByCrmStack(bool from_close);
    // A tutorial began: closes at once, writing no marks; the stack keeps its offers.
    void OnForceClose();
    void UpdateGui();
    void OnClick_Policy();

    static void RegisterTemplate();

private:
    void RestartOpen(bool fromClose);
};

ENG_OPERATIONS(NPackageDlg, ENG_OP(OnClick_Policy), ENG_OP(OnForceClose))
