#pragma once

#include "client/gui/NManagerBase.h"

#include <memory>
#include <vector>

class NItemInstance;
class NPlayer;

// The rune screen's manager: it records its stage and holds the runes chosen as materials of a combination
// or conversion, in the order chosen, and the hero model whose stats the hero tab shows.
class NRuneManager : public NManagerBase {
    ENG_CLASS(NRuneManager, NManagerBase)
public:
    static inline eng::Ref<NRuneManager> sm_Instance;
    static constexpr const char* kScenePath = "bundle/scene/inlobby/sceneRune";
    static constexpr const char* kRootGuiPath = "bundle/gui/rune/NSceneRuneRootGui.prefab";

    // The scene with its root screen, the grid and the three tabs (NRuneScene.cpp).
    static void RegisterScene();

    eng::Ref<NPlayer> m_RunePlayer;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool ExistMatItem(const std::shared_ptr<NItemInstance>& item) const;
    // A rune is chosen once; every change redraws the screen and the grid's marks.
    void AddMatItem(const std::shared_ptr<NItemInstance>& item);
    void RemoveMatItem(const std::shared_ptr<NItemInstance>& item);
    void ClearMatItem();
    int GetMaterialItemCount() const { return static_cast<int>(m_MaterialItems.size()); }
    // True for a rune of the first chosen material's grade, or any rune while none is chosen.
    bool IsAddAble(const std::shared_ptr<NItemInstance>& item) const;
    const std::vector<std::shared_ptr<NItemInstance>>& MatItems() const { return m_MaterialItems; }

    // Back through the stage stack; nothing while the screen fades.
    void ChangePreStage();
    // Back to where the screen was opened from (the lobby when the stack is empty).
    void ChangeToLobby();
    void EnterToGame();

    // The gold a combination of that rune costs and the rubies a conversion costs (0 for none).
    static int GetRuneUpgradeNeedPrice(const std::shared_ptr<NItemInstance>& rune);
    static int GetRuneConversionNeedPrice(const std::shared_ptr<NItemInstance>& rune);

private:
    void RedrawScreen();
    std::vector<std::shared_ptr<NItemInstance>> m_MaterialItems;
};

ENG_OPERATIONS(NRuneManager, ENG_OP(ChangePreStage), ENG_OP(ChangeToLobby), ENG_OP(EnterToGame))
