#pragma once

#include "client/app/NManagerBase.h"
#include "engine/core/Task.h"

#include <string>
#include <vector>

// The patch scene's manager: prepares resources and game data, then changes to the title stage.
class NPacthManager : public NManagerBase {
    ENG_CLASS(NPacthManager, NManagerBase)
public:
    static inline eng::Ref<NPacthManager> sm_Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The bundles are ready: the game data is loaded, and the title follows once every table was read.
    void OnNotify_OnDownLoadBundle();
    // The confirmation of the load-failure box: the start-up load runs again.
    void RetryLoadData();

    // The text of the load-failure box: what failed, the first few files by name.
    static std::string LoadFailureText(const std::vector<std::string>& failures);

private:
    // Starts the start-up load when it has not run (or always, for a retry), waits for the tables-loaded
    // flag, then shows the failures or hands over to the title.
    eng::Task LoadDataAndEnterTitle(bool reload);
};

ENG_OPERATIONS(NPacthManager, ENG_OP(RetryLoadData))
