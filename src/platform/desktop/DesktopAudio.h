#pragma once

#include "platform/Audio.h"

namespace gh {

/// Streams every sound from its file through OpenAL. Without a sound device it gives no voices.
class DesktopAudio : public Audio {
public:
    DesktopAudio();
    DesktopAudio(const DesktopAudio&) = delete;
    DesktopAudio& operator=(const DesktopAudio&) = delete;
    ~DesktopAudio() override;

    void setMasterVolume(double volume) override;

private:
    std::unique_ptr<Voice> openVoice(const Sound& sound, double volume, double startMilliseconds) override;

    struct Device;
    std::unique_ptr<Device> _device;
    double _masterVolume = 1;
};

}  // namespace gh
