#include "client/app/NAudioTracer.h"

#include "engine/audio/AudioSource.h"

ENG_OPERATIONS(NAudioTracer)

void NAudioTracer::OnDestroy() {
    if (NAudioManager::sm_Instance) {
        NAudioManager::sm_Instance->RemoveAudioTracer(this);
    }
}
