/*
 * Hands a bound scene number straight to the scene manager.
 */
#include "client/lobby/Navigator.h"

#include "engine/core/SceneManager.h"

void Navigator::NavigateTo(int level) {
    eng::SceneManager::LoadScene(level);
}
