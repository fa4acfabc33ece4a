#pragma once

#include "client/app/NCameraState.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Bounds.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/CameraPath.h"
#include "engine/scene3d/CameraPathAnimator.h"
#include "engine/scene3d/ImageEffect.h"

#include <memory>
#include <vector>

// The 3D camera controller that screens steer. Once per frame, after every other update, its state decides
// the wanted camera position and look-at point, and the controller carries its scene object towards them.
// Every controller registers itself when its object wakes, so that the helpers can find the main one and
// the one currently in use. All timing is real (unscaled) time, so moves run whatever the game speed.
class NMainCamera : public eng::Component {
    ENG_CLASS(NMainCamera, eng::Component)
public:
    // A transient effect run at the end of the camera's frame step; its offset moves the look-at point.
    class NMainCameraEffect {
    public:
        virtual ~NMainCameraEffect() = default;
        virtual void UpdateCameraEffect(float /*dt*/, NMainCamera* /*mainCam*/) {}
        virtual void EndCameraEffect(NMainCamera* /*mainCam*/) {}
        virtual eng::Vector3 GetPos() const { return eng::Vector3(0.0f); }

        float m_EffProcTime = 0.0f;
        float m_Duration = 0.01f;
    };

    // Jiggles the look-at point with a per-axis sine whose amplitude decays over the duration.
    class NMainCameraShake : public NMainCameraEffect {
    public:
        void UpdateCameraEffect(float dt, NMainCamera* mainCam) override;
        eng::Vector3 GetPos() const override { return m_Pos; }

        eng::Vector3 m_Pos{0.0f};
        eng::Vector3 m_Freq{0.0f};
        eng::Vector3 m_StartAmp{0.0f};
        eng::Vector3 m_Amp{0.0f};
        eng::Vector3 m_TimeOffset{0.0f};
        float m_Falloff = 0.0f;
    };

    // Swells the camera's radial-blur image effect in, holds it and fades it out.
    class NMainCameraRadialBlur : public NMainCameraEffect {
    public:
        void UpdateCameraEffect(float dt, NMainCamera* mainCam) override;
        void EndCameraEffect(NMainCamera* mainCam) override;

        float m_InRatio = 0.0f;
        float m_OutRatio = 0.0f;
        float m_Dist = 0.0f;
        float m_Strength = 0.0f;
    };

    // Live controllers in registration order; empty before the first wakes and after the last is gone.
    static inline std::vector<eng::Ref<NMainCamera>> sm_GlobalMainCameraList;

    // The image-effect kinds the graphics settings switch on the camera object.
    static constexpr const char* kColorCorrection = "ColorCorrectionCurves";
    static constexpr const char* kAmbientOcclusion = "ScreenSpaceAmbientOcclusion";
    static constexpr const char* kDepthOfField = "DepthOfField";
    static constexpr const char* kRadialBlur = "RadialBlur";
    static constexpr const char* kMotionBlur = "CameraMotionBlur";

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // State entry operations.
    void SetCameraMove(const eng::Vector3& camPos, const eng::Vector3& camTarPos, bool matchTm, float toFov);
    void SetCameraFocus(const eng::Vector3& camPos, const eng::Vector3& camTarPos, float holdTime);
    void SetCameraDirectMove(const eng::Vector3& camPos, const eng::Vector3& camTarPos, float toFov);
    void SetCameraIdle(bool matchTm);
    void SetCameraNone();
    void SetNextCameraState(NCameraState cameraState) { m_NextCameraState = cameraState; }
    void SetCameraChase(bool camEyeChase, bool constrainX, bool matchTransform);
    void SetCameraPathChase(eng::CameraPath* camPath, bool initPos);
    void SetCameraFit(const std::vector<eng::Ref<eng::SceneObject>>& chaseList, float expand,
                      const eng::Vector3& camDir, const eng::Vector3& lookAt);

    void SetCamTarget(eng::SceneObject* tm);
    void ValidCamTarget();
    void ApplyCamPosition(float camInterpolate);

    // Chase list, group bounds and fitting distance.
    void SetChaseList(const std::vector<eng::Ref<eng::SceneObject>>& chaseList);
    void AddChaseList(const std::vector<eng::Ref<eng::SceneObject>>& chaseList);
    void AddChaseObj(eng::SceneObject* obj);
    void RemoveChaseObj(eng::SceneObject* obj);
    const std::vector<eng::Ref<eng::SceneObject>>& ChaseList() const { return m_ChaseList; }
    eng::Bounds GetElementsBounds(const std::vector<eng::Ref<eng::SceneObject>>& chaseList) const;
    float GetChaseDistance(const eng::Bounds& bounds) const;

    // Camera paths.
    void SetCameraPath(eng::CameraPath* camPath);
    eng::CameraPath* CamPath() const { return m_CamPath.Get(); }
    void SetCamPath(eng::CameraPath* camPath) { m_CamPath = camPath; }
    eng::Vector3 GetPathPos(const eng::Vector3& pos) const;
    eng::Vector3 GetPathDir(const eng::Vector3& pos) const;
    void AttachCamOnPath();
    bool IsPlayPathAnimation() const;
    void SetCamTargetMaxDist();

    // View adjustments.
    void SetCameraZoom(float addZoomDist);
    float GetZoomRatio() const;
    void OnDrag(const eng::Vector2& delta);
    float GetBaseViewDirectionYaw() const;
    void SetCameraPan(const eng::Vector2& pan, bool interpol);
    void SetCameraAutoPan(bool autoDistancePan, const eng::Vector2& minPan, const eng::Vector2& maxPan);
    eng::Vector2 GetPanPostion(const eng::Vector3& minPos, float distance) const;
    static void SetViewportOffset(const eng::Vector3& viewportOffset, eng::Camera* cam);
    // The eye on a chapter map, which drags pan: the selectors over the map's slots are placed through it,
    // so a map scene without it stacks every selector on one spot.
    static NMainCamera* CreateMapCamera();
    void SetDeviceScreenAspect();

    // Effects.
    void AddCameraShake(float duration, float falloff, const eng::Vector3& frequency,
                        const eng::Vector3& amplitude);
    void AddCameraRaialBlur(float duration, float inRatio, float outRatio, float dist, float strength);
    void ClearCameraEff();
    void UpdateCameraEffect();
    void ApplyGraphicOption();
    void CreateRadialBlur();
    void CreateMotionBlur();
    void MatchMainCamera();
    eng::ImageEffect* MotionBlur() const { return m_MotionBlur.Get(); }
    eng::ImageEffect* RadialBlur() const { return m_RadialBlur.Get(); }

    // Properties.
    NCameraState NextCameraState() const { return m_NextCameraState; }
    NCameraState CameraState() const { return m_CameraState; }
    void SetCameraState(NCameraState state) { m_CameraState = state; }
    const eng::Vector3& CamPos() const { return m_CamPos; }
    void SetCamPos(const eng::Vector3& pos) { m_CamPos = pos; }
    const eng::Vector3& CamTarPos() const { return m_CamTarPos; }
    void SetCamTarPos(const eng::Vector3& pos) { m_CamTarPos = pos; }
    const eng::Vector3& CamMoveDestPos() const { return m_CamMoveDestPos; }
    const eng::Vector3& CamTarMoveDestPos() const { return m_CamTarMoveDestPos; }
    const eng::Vector3& CamMoveBeginPos() const { return m_CamMoveBeginPos; }
    const eng::Vector3& CamTarMoveBeginPos() const { return m_CamTarMoveBeginPos; }
    float Distance() const { return m_Distance; }
    const eng::Vector3& BaseViewDirection() const { return m_BaseViewDirection; }
    void SetBaseViewDirection(const eng::Vector3& direction);
    eng::SceneObject* CamTarget() const { return m_CamTarget.Get(); }
    bool CamEyeChase() const { return m_CamEyeChase; }
    bool CamEyeConstrainX() const { return m_CamEyeConstrainX; }
    const std::vector<std::unique_ptr<NMainCameraEffect>>& MainCameraEffectList() const {
        return m_MainCameraEffectList;
    }

    // Per-frame steps a gesture-driven subclass fills in.
    virtual void UpdatePan() {}
    virtual void UpdateAutoDistancePan() {}
    virtual void Update_None();
    virtual void Update_Idle() {}
    virtual void Update_Zoom() {}
    virtual void UpdateDistRotate() {}
    virtual void UpdateCameraDrag() {}

    void Update_Move();
    void Update_Focus();
    void Update_Chase();
    void LateUpdate_PathChase(float interpol, float dt);

    NCameraState m_NextCameraState = NCameraState::CameraState_None;
    NCameraState m_CameraState = NCameraState::CameraState_None;
    eng::Vector3 m_CamPos{0.0f};
    eng::Vector3 m_CamTarPos{0.0f};
    float m_CameraSpeed = 5.0f;
    float m_CamInterpolate = 1.0f;
    float m_AddCameraSpeed = 0.0f;
    eng::Vector3 m_CamMoveDestPos{0.0f};
    eng::Vector3 m_CamTarMoveDestPos{0.0f};
    eng::Vector3 m_CamMoveBeginPos{0.0f};
    eng::Vector3 m_CamTarMoveBeginPos{0.0f};
    eng::Vector2 m_LimitYaw{0.0f};
    eng::Vector2 m_LimitPitch{0.0f};
    // The engine camera driven, set with the scene or found on the first frame.
    eng::Ref<eng::Camera> m_Camera;
    float m_ProcTime = 0.0f;
    float m_IdleDuration = 0.0f;
    float m_TarProcTime = 0.0f;
    float m_TarDuration = 0.0f;
    float m_LerpDistance = 0.0f;
    float m_Distance = 0.0f;
    float m_DragMomentumAmount = 10.0f;
    eng::Vector2 m_DragAngles{0.0f};
    eng::Vector3 m_BaseViewDirection{0.0f, 0.0f, -1.0f};
    float m_ZoomDistMin = 1.0f;
    float m_ZoomDistMax = 50.0f;
    float m_AddZoomDist = 0.0f;
    eng::Ref<eng::SceneObject> m_CamTarget;
    eng::Ref<eng::SceneObject> m_CamTargetObj;
    eng::Vector3 m_ChaseTarOffset{0.0f};
    std::vector<eng::Ref<eng::SceneObject>> m_ChaseList;
    eng::Ref<eng::CameraPath> m_CamPath;
    eng::Ref<eng::CameraPathAnimator> m_CamPathAnimator;
    bool m_CamEyeChase = false;
    bool m_CamEyeConstrainX = false;
    float m_ScreenSafeArea = 0.0f;
    eng::Vector3 m_RotationAxis{0.0f};
    eng::Vector2 m_DragVel{0.0f};
    float m_FocusHoldTime = 0.0f;
    eng::Vector2 m_MinPan{0.0f};
    eng::Vector2 m_MaxPan{0.0f};
    eng::Vector2 m_ToPanPosition{0.0f};
    bool m_AutoDistancePan = false;
    std::vector<std::unique_ptr<NMainCameraEffect>> m_MainCameraEffectList;
    float m_DOF_Dist = 0.0f;
    float m_DOF_Size = 0.0f;
    float m_DOF_Aperture = 0.0f;
    eng::Ref<eng::ImageEffect> m_DOF;
    eng::Ref<eng::ImageEffect> m_MotionBlur;
    eng::Ref<eng::ImageEffect> m_RadialBlur;

private:
    // Seconds a move or focus half lasts at the controller's speed; a speed that is not positive jumps.
    float MoveDuration(const eng::Vector3& from, const eng::Vector3& to) const;
    // Sets the look-at point ahead of the group along a path; the path percentage nearest to it.
    float LeadOnPath(const eng::CameraPath& path);
    void BeginMove(const eng::Vector3& camPos, const eng::Vector3& camTarPos);
    // The image effect of a kind on the camera object, or none.
    eng::ImageEffect* FindEffect(const char* kind) const;
    eng::SceneObject* CameraObject() const;
};

ENG_OPERATIONS(NMainCamera)
