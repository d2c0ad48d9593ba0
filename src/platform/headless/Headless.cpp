/*
 * Stands in for a sound device by counting ticks, and makes scratch folders that live as long as
 * the object holding them.
 */
#include "platform/headless/Headless.h"

#include <cstdlib>
#include <stdexcept>

namespace gh {
namespace {

class SilentVoice : public Voice {
public:
    explicit SilentVoice(double start) : _start(start) {}
    void setVolume(double /*volume*/) override {}
    // The count goes up before it is used, so the first call already reports one tick past the
    // start.
    double advance(bool /*repeat*/) override { return _start + 1000.0 * ++_ticks / TICKS_PER_SECOND; }

private:
    double _start;
    int _ticks = 0;
};

}  // namespace

std::unique_ptr<Voice> HeadlessAudio::openVoice(const Sound& sound, double /*volume*/, double startMilliseconds) {
    if (!hasDevice) return nullptr;
    started.push_back(sound.file.stem());
    return std::make_unique<SilentVoice>(startMilliseconds);
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the final name over the X's, so this must be a writable buffer, and
    // afterwards it holds the real path.
    std::string pattern = std::filesystem::temp_directory_path() / "gravenhold-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make the folder " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Takes any file error, so that the destructor does not throw it.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace gh
