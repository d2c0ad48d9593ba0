#pragma once

#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Platform.h"

namespace gh {

/// Silent voices that advance by one tick's time at each update, and end as real ones do.
class HeadlessAudio : public Audio {
public:
    void setMasterVolume(double volume) override { masterVolume = volume; }

    bool hasDevice = true;
    double masterVolume = 1;
    std::vector<std::string> started;  ///< The names of the sounds played so far.

private:
    std::unique_ptr<Voice> openVoice(const Sound& sound, double volume, double startMilliseconds) override;
};

/// A screen that only notes what it is asked.
class HeadlessDisplay : public Display {
public:
    Size surfaceSize() const override { return size; }
    bool enterFullScreen() override { return allowsFullScreen; }
    void openPage(const std::filesystem::path& file) override { openedPage = file; }
    void quit() override { exited = true; }

    Size size = MODULE_SIZE;
    bool allowsFullScreen = true;
    std::filesystem::path openedPage;
    bool exited = false;
};

/// A new empty folder that is removed, with all in it, at the end of this object's life.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace gh
