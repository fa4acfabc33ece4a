#pragma once

#include "client/gui/NGuiBase.h"
#include "client/model/social/tsChatData.h"

#include <cstddef>
#include <string>

// The chat window: the chat store's lines as rows (the channel chat, then the gains, then the tips when it
// opens; each new line below as it arrives).
class NChatWindowGui : public NGuiBase {
    ENG_CLASS(NChatWindowGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/chat/NChatWindowV3PreFab.prefab";
    static inline eng::Ref<NChatWindowGui> sm_Instance;
    // Rows kept: as many as the store's lists hold together, so a busy channel never grows the window.
    static constexpr std::size_t kMaxRows = 55;

    // The rows, one label per line, under this object.
    eng::Ref<eng::SceneObject> m_Grid;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Rebuilds the rows from the store.
    void UpdateGui();
    // Adds one row for a line; past kMaxRows the oldest row goes.
    void AddChatLine(const tsChatData& line);
    // A line's row text. What other players wrote is shown as written, never read as label markup; the
    // client's own tips keep their colour.
    static std::string ChatLineText(const tsChatData& line);

    static void RegisterTemplate();
};

ENG_OPERATIONS(NChatWindowGui, ENG_OP(UpdateGui))
