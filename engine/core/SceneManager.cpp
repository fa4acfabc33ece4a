/*
 * Keeps the scene registry and a queue of loads, and swaps the active scene when a load's turn
 * comes. The load calls only put a SceneLoad in the queue; Process, run by the frame loop, counts
 * down its frames and calls Activate. Activate replaces the world's scene, runs the builder,
 * refreshes the roots and then tells the listeners. Loads refer to scenes by registry index, so
 * the registry and the queue must agree.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <map>
#include <vector>

namespace eng {
namespace {

struct Entry {
    std::string path;
    std::string name;
    SceneManager::Builder builder;
    int loadFrames;
};

struct SceneState {
    std::vector<Entry> scenes;
    std::vector<std::shared_ptr<SceneLoad>> pending;
    std::map<int, SceneManager::LoadedListener> listeners;
    int nextListener = 1;
};

SceneState& SceneStateOf() {
    static SceneState state;
    return state;
}

// The extension is looked for after the last slash, so dots in folder names do no harm:
// "a.b/Logo.x" gives "Logo".
std::string NameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Accepts a full path or a short name; when several scenes fit, the one registered first is taken.
int IndexOf(std::string_view nameOrPath) {
    auto& scenes = SceneStateOf().scenes;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i].path == nameOrPath || scenes[i].name == nameOrPath) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

void SceneManager::Register(std::string path, Builder builder, int loadFrames) {
    auto& scenes = SceneStateOf().scenes;
    int existing = IndexOf(path);
    // At least one loading frame, so that the progress division in Process has a divisor above
    // zero.
    Entry entry{path, NameOf(path), std::move(builder), std::max(1, loadFrames)};
    if (existing >= 0) {
        scenes[existing] = std::move(entry);
    } else {
        scenes.push_back(std::move(entry));
    }
}

bool SceneManager::Has(std::string_view nameOrPath) {
    return IndexOf(nameOrPath) >= 0;
}

int SceneManager::SceneCount() {
    return static_cast<int>(SceneStateOf().scenes.size());
}

std::string SceneManager::PathAt(int index) {
    auto& scenes = SceneStateOf().scenes;
    return index >= 0 && index < static_cast<int>(scenes.size()) ? scenes[index].path : std::string();
}

void SceneManager::Unregister(std::string_view nameOrPath) {
    const int index = IndexOf(nameOrPath);
    if (index >= 0) {
        auto& scenes = SceneStateOf().scenes;
        scenes.erase(scenes.begin() + index);
    }
}

void SceneManager::ClearRegistry() {
    SceneStateOf().scenes.clear();
    // Waiting loads hold indices into the list just emptied, so they must go with it.
    SceneStateOf().pending.clear();
}

// Returns null for an index out of range and leaves the logging to its callers.
std::shared_ptr<SceneLoad> SceneManager::Queue(int index) {
    auto& scenes = SceneStateOf().scenes;
    if (index < 0 || index >= static_cast<int>(scenes.size())) {
        return {};
    }
    auto load = std::make_shared<SceneLoad>();
    load->m_Name = scenes[index].name;
    load->m_Index = index;
    load->m_FramesLeft = scenes[index].loadFrames;
    // The queue and the caller share one object: the caller can hold back activation and watch the
    // progress while Process updates it.
    SceneStateOf().pending.push_back(load);
    return load;
}

bool SceneManager::LoadScene(std::string_view nameOrPath) {
    int index = IndexOf(nameOrPath);
    if (index < 0) {
        Log::Error("Scene '{}' is not registered", nameOrPath);
        return false;
    }
    return LoadScene(index);
}

bool SceneManager::LoadScene(int index) {
    auto load = Queue(index);
    if (!load) {
        Log::Error("Scene index {} is not registered", index);
        return false;
    }
    // The load still takes its turn in the queue, behind any asked for earlier.
    load->m_FramesLeft = 0;  // a direct load does not wait for loading frames
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view nameOrPath) {
    int index = IndexOf(nameOrPath);
    if (index < 0) {
        Log::Error("Scene '{}' is not registered", nameOrPath);
        return {};
    }
    return Queue(index);
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(int index) {
    auto load = Queue(index);
    if (!load) {
        Log::Error("Scene index {} is not registered", index);
    }
    return load;
}

Scene& SceneManager::ActiveScene() {
    return World::Get().ActiveScene();
}

int SceneManager::AddSceneLoadedListener(LoadedListener listener) {
    SceneState& state = SceneStateOf();
    int id = state.nextListener++;
    state.listeners.emplace(id, std::move(listener));
    return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    SceneStateOf().listeners.erase(id);
}

// A caller still holding a cancelled load sees its progress stop and IsDone stay false.
void SceneManager::CancelPending() {
    SceneStateOf().pending.clear();
}

void SceneManager::Process() {
    SceneState& state = SceneStateOf();
    // Loads complete in the order they were asked for; a load held before activation holds those behind it.
    while (!state.pending.empty()) {
        // A shared copy, which keeps the load alive after it is erased from the queue below.
        auto load = state.pending.front();
        // Only the front load counts down. With 3 loading frames its progress goes 0.3, 0.6, 0.9,
        // and if activation is allowed the scene is activated in that third call.
        if (load->m_FramesLeft > 0) {
            --load->m_FramesLeft;
            int total = state.scenes[load->m_Index].loadFrames;
            load->m_Progress =
                0.9f * static_cast<float>(total - load->m_FramesLeft) / static_cast<float>(total);
        }
        if (load->m_FramesLeft > 0 || !load->m_AllowActivation) {
            return;
        }
        // Removed before activation, since a builder or listener may queue or cancel loads. A load
        // queued there is looked at by this same loop, in this call.
        state.pending.erase(state.pending.begin());
        Activate(load->m_Index);
        load->m_Progress = 1.0f;
        // Set last, so a finished load means that the scene is built and its listeners have been
        // called.
        load->m_Done = true;
    }
}

void SceneManager::Activate(int index) {
    SceneState& state = SceneStateOf();
    // A copy, because the builder may register scenes, which can move the entries in memory while
    // it runs.
    Entry entry = state.scenes[index];
    World& world = World::Get();
    Scene& scene = world.ReplaceActiveScene(std::make_unique<Scene>(entry.name, entry.path, index));
    {
        World::BuildScope scope;
        world.SetBuildingScene(&scene);
        if (entry.builder) {
            entry.builder(scene);
        }
        // Ends the building state before activation is refreshed, so that the refresh runs with no
        // scene marked as being built.
        world.SetBuildingScene(nullptr);
        // Waits until the builder has added its objects. RootObjects returns a separate list, so
        // roots added by the refresh do not disturb this walk.
        for (SceneObject* root : scene.RootObjects()) {
            world.RefreshActivation(*root);
        }
    }
    // Listeners are called after the build scope has closed, from a copy, so one may add or remove
    // listeners while it runs.
    auto listeners = state.listeners;
    for (auto& [id, listener] : listeners) {
        listener(scene);
    }
}

}  // namespace eng
