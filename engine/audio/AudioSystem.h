#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioSource;

// Where sources report what they play. The default is silent; tests install a recording one.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void OnPlay(const AudioSource& /*source*/) {}
    virtual void OnStop(const AudioSource& /*source*/) {}
};

// Lines such as "play Bgm_Lobby volume 0.50 pitch 1.00 loop" and "stop Bgm_Lobby".
class RecordingAudioBackend : public AudioBackend {
public:
    void OnPlay(const AudioSource& source) override;
    void OnStop(const AudioSource& source) override;
    const std::vector<std::string>& Events() const { return m_Events; }
    void Clear() { m_Events.clear(); }

private:
    std::vector<std::string> m_Events;
};

// The audio facility: the backend and the per-frame advance of clip loads.
class AudioSystem {
public:
    static AudioBackend& Backend();
    // Installs a backend (null restores the silent one); returns the previous one.
    static std::unique_ptr<AudioBackend> SetBackend(std::unique_ptr<AudioBackend> backend);
    // Registers the frame hook once.
    static void EnsureInstalled();
    // What sounds now, one line per playing source of the live scenes in scene order:
    // "Bgm_Lobby volume 0.50 pitch 1.00 loop" (a muted source adds " muted").
    static std::vector<std::string> Playing();
};

}  // namespace eng
