/*
 * Runs the screen fade as a small state machine on one persistent object held in sm_Instance.
 * StartScreenFadeGui picks the direction and paints the starting colours, Update blends the images
 * towards the other colour list, and OnNotify_EndOfAlpha is called when the blend is complete. The
 * same object serves the fade out and the later fade in, while LateUpdate keeps it in front of
 * whichever camera is the main one.
 */
#include "client/gui/NScreenFadeGui.h"

#include "client/gui/NGuiBase.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiWidget.h"
#include "engine/scene3d/Camera.h"

#include <algorithm>

namespace {

std::shared_ptr<const NObjectTemplate> LoadKept(std::string_view path) {
    return AssetLoader::LoadAsset<NObjectTemplate>(path, true, GameLoad::CachingType::Immortality);
}

}  // namespace

void NScreenFadeGui::StartScreenFadeGuiOut(const std::string& scenePath) {
    // A living fade is restarted with the new scene path instead of being instantiated a second
    // time.
    if (NScreenFadeGui* fade = sm_Instance.Get()) {
        fade->m_ScenePath = scenePath;
        fade->StartScreenFadeGui(false);
    } else {
        auto fadeTemplate = LoadKept(GetScreenFadeGui_Path());
        if (!fadeTemplate) {
            return;
        }
        eng::SceneObject* object = fadeTemplate->Instantiate();
        if (NScreenFadeGui* created = object ? object->GetComponent<NScreenFadeGui>() : nullptr) {
            created->m_ScenePath = scenePath;
            created->StartScreenFadeGui(false);
        }
    }
    // Read again because a new object registers itself in Awake; from here both branches are
    // handled alike.
    NScreenFadeGui* fade = sm_Instance.Get();
    if (!fade) {
        return;
    }
    // A repeated fade out would otherwise leave the earlier block under the camera with nothing
    // referring to it.
    if (eng::SceneObject* block = fade->m_ScrrenBlock.Get()) {
        eng::World::Destroy(block);
    }
    fade->m_ScrrenBlock.Reset();
    auto blockTemplate = LoadKept(kScreenBlockPath);
    eng::SceneObject* camera = eng::World::Get().Find("UI Camera");
    // Without the camera or the block template the fade still runs, just with no block.
    if (blockTemplate && camera) {
        fade->m_ScrrenBlock = eng::Ref<eng::SceneObject>(NGuiBase::AddChild(camera, *blockTemplate, false));
    }
}

void NScreenFadeGui::StartScreenFadeGuiIn() {
    if (NScreenFadeGui* fade = sm_Instance.Get()) {
        fade->StartScreenFadeGui(true);
    } else {
        LoadKept(GetScreenFadeGui_Path());
    }
}

void NScreenFadeGui::ClearScreenFadeGuiIn() {
    if (NScreenFadeGui* fade = sm_Instance.Get()) {
        // Destroying the owner also removes the screen block and the registration, through
        // OnDestroy.
        eng::World::Destroy(&fade->Owner());
    }
}

void NScreenFadeGui::StartScreenFadeGui(bool fade) {
    if (eng::SceneObject* loading = m_LoadingScreen.Get()) {
        loading->SetActive(true);
    }
    m_InitEvent = false;
    m_FadeToPos = 0.0f;
    for (std::size_t i = 0; i < m_FadeClearColorList.size() && i < m_FadeColorList.size(); ++i) {
        // The clear colours are the covering ones with zero alpha, so a fade changes opacity alone
        // and the tint stays the same from start to end.
        m_FadeClearColorList[i] = m_FadeColorList[i];
        m_FadeClearColorList[i].a = 0.0f;
    }
    m_FadeType = fade ? NFadeType::NFadeType_In : NFadeType::NFadeType_Out;
    // A fade in starts from the covering colours, a fade out from the clear ones. They are painted
    // at once, so the images do not keep the last fade's colours until the next Update.
    const std::vector<eng::Color>& start = fade ? m_FadeColorList : m_FadeClearColorList;
    for (std::size_t i = 0; i < m_FadeImageList.size(); ++i) {
        eng::GuiWidget* image = m_FadeImageList[i].Get();
        if (!image) {
            continue;
        }
        image->SetEnabled(true);
        if (i < start.size()) {
            image->SetColor(start[i]);
        }
    }
}

bool NScreenFadeGui::IsDone() const {
    // A duration of zero or less counts as done at once, which also avoids the division.
    return m_FadeSeconds <= 0.0f || m_FadeToPos / m_FadeSeconds >= 1.0f;
}

void NScreenFadeGui::Awake() {
    if (NScreenFadeGui* other = sm_Instance.Get(); other && other != this) {
        eng::World::Destroy(other);
    }
    sm_Instance = eng::Ref<NScreenFadeGui>(this);
    if (!m_FadeColorList.empty()) {
        m_FadeClearColorList.assign(m_FadeColorList.size(), eng::Color{0.0f, 0.0f, 0.0f, 0.0f});
    }
    // The object has to survive the scene load between the fade out and the fade in.
    Owner().DontDestroyOnLoad();
}

void NScreenFadeGui::Start() {
    for (const auto& image : m_FadeImageList) {
        if (eng::GuiWidget* widget = image.Get()) {
            widget->Owner().SetActive(true);
        }
    }
    if (eng::SceneObject* loading = m_LoadingScreen.Get()) {
        loading->SetActive(false);
    }
}

void NScreenFadeGui::Update() {
    if (m_FadeType == NFadeType::NFadeType_Out) {
        UpdateFade(true);
    } else if (m_FadeType == NFadeType::NFadeType_In) {
        UpdateFade(false);
    }
}

void NScreenFadeGui::UpdateFade(bool fadeOut) {
    // With the default 0.3 s, 0.15 s elapsed gives t = 0.5, halfway between the lists; the clamp
    // keeps a long frame from overshooting.
    float t = m_FadeSeconds <= 0.0f ? 1.0f : std::clamp(m_FadeToPos / m_FadeSeconds, 0.0f, 1.0f);
    const std::vector<eng::Color>& from = fadeOut ? m_FadeClearColorList : m_FadeColorList;
    const std::vector<eng::Color>& to = fadeOut ? m_FadeColorList : m_FadeClearColorList;
    for (std::size_t i = 0; i < m_FadeImageList.size() && i < from.size() && i < to.size(); ++i) {
        if (eng::GuiWidget* image = m_FadeImageList[i].Get()) {
            image->SetColor(eng::Color::Lerp(from[i], to[i], t));
        }
    }
    // The end is reported only after the images have taken their final colours in the loop above,
    // so a fade out is fully covering by then.
    if (t >= 1.0f) {
        OnNotify_EndOfAlpha();
    }
    // Time is added after painting, so the first update shows t = 0. Unscaled time lets the fade
    // finish even when the game is paused through its time scale.
    m_FadeToPos += eng::Time::UnscaledDeltaTime();
}

void NScreenFadeGui::LateUpdate() {
    eng::Camera* main = eng::Camera::Main();
    if (!main || m_FadeType == NFadeType::NFadeType_None) {
        return;
    }
    eng::SceneObject& cameraObject = main->Owner();
    // Placed one unit beyond the near plane, so the images are not clipped away: a near plane at
    // 0.3 puts them 1.3 in front. Doing it in LateUpdate picks up camera moves made in Update
    // during the same frame.
    Owner().SetPosition(cameraObject.Position() + cameraObject.Forward() * (main->NearClipPlane() + 1.0f));
    Owner().LookAt(cameraObject.Position());
}

void NScreenFadeGui::OnDestroy() {
    // The block hangs under the GUI camera, not under this object, so it would outlive the fade
    // unless destroyed here.
    if (eng::SceneObject* block = m_ScrrenBlock.Get()) {
        eng::World::Destroy(block);
    }
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}
