/*
 * Cancels an operation's transfer when it is released or destroyed, and spaces attempts by the
 * release time.
 */
#include "client/net/session/CoSendOperation.h"

#include "client/data/NConstantsCS.h"
#include "engine/core/Time.h"
#include "engine/net/HttpTransfer.h"

CoSendOperation::~CoSendOperation() {
    if (sender_www) {
        sender_www->Cancel();
    }
}

bool CoSendOperation::PossibleSend() const {
    if (!disposeTime) {
        return true;
    }
    return eng::Time::UnscaledTime() - *disposeTime >= NConstantsCS::CommunicationContract::SEND_WAIT_SEC;
}

void CoSendOperation::Dispose() {
    if (sender_www) {
        sender_www->Cancel();
        sender_www.reset();
    }
    // Stamped even when no transfer was held, so each call restarts the wait.
    disposeTime = eng::Time::UnscaledTime();
}
