#pragma once

#include <memory>
#include "client/gui/NGuiBase.h"

class NCardInstance;

// The dialog that tells why a hero cannot be used as material now (locked or in a troop).
class NTranscendCheckGui : public NGuiBase {
    ENG_CLASS(NTranscendCheckGui, NGuiBase)
public:
    static inline eng::Ref<NTranscendCheckGui> sm_Instance;

    std::shared_ptr<NCardInstance> m_CardInst;
    void InitGui(std::shared_ptr<NCardInstance> hero) { m_CardInst = std::move(hero); }

    void Awake() override;
    void OnDestroy() override;

    // The built-in template at NConstants::NTranscendCheckGui_Path: the frame and its close button.
    static void RegisterTemplate();
};

ENG_OPERATIONS(NTranscendCheckGui)
