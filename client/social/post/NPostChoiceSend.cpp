#include "client/social/post/NPostChoiceSend.h"

#include "client/model/social/NPostInven.h"
#include "client/net/session/NSession.h"

bool NPostSendChoice() {
    NPostInven* post = NPostInven::sm_Instance.Get();
    NSession* session = NSession::Existing();
    if (!post || !session || !post->m_PostInstanace || post->m_SelectIdx <= 0) {
        return false;
    }
    session->StartTask(session->Process_PostTakelottery(post->m_PostInstanace, post->m_SelectIdx, true));
    return true;
}
