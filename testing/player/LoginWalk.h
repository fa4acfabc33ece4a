#pragma once

#include <functional>
#include <string>
#include <string_view>

class NSession;

namespace testing_player {

// Plays the player's part on the road from start-up to the lobby, one look a frame: it lets the bundles
// download without asking, ticks both terms and presses OK, signs in as a guest, touches the title, skips
// the prolog, enters and confirms the nickname. Each step goes to the report; the walk ends where the lobby
// would open, after the registration for a new account or straight after the login for a returning one.
class LoginWalk {
public:
    enum class Ending { None, Registered, Returning };

    LoginWalk(std::string nickname, std::function<void(const std::string&)> report);

    // Called once a frame, after the frame's updates.
    void OnFrame();

    Ending End() const { return m_Ending; }
    bool Done() const { return m_Ending != Ending::None; }

private:
    void Step(const std::string& text) const;
    void ReportProgress();
    void WalkTitle(NSession* session);
    void WalkRegistration(NSession& session);

    std::string m_Nickname;
    std::function<void(const std::string&)> m_Report;
    Ending m_Ending = Ending::None;
    bool m_BundlesOn = false;
    bool m_TermsAccepted = false;
    bool m_LoginSent = false;
    bool m_LoggedIn = false;
    bool m_TablesLoaded = false;
    bool m_RegistSeen = false;
    bool m_PrologAnswered = false;
    bool m_NicknameEntered = false;
    bool m_NicknameConfirmed = false;
    int m_Max = -1;
    int m_Current = -1;
};

}  // namespace testing_player
