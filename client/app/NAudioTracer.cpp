/*
 * Takes a destroyed sound's tracer off the live manager's list, if there is one.
 */
#include "client/app/NAudioTracer.h"

#include "engine/audio/AudioSource.h"

void NAudioTracer::OnDestroy() {
    if (NAudioManager::sm_Instance) {
        NAudioManager::sm_Instance->RemoveAudioTracer(this);
    }
}
