#include "SettingsApplication.h"

#include "Config.h"
#include "Jov.h"
#include "JovAudio.h"
#include "JovGraphics.h"
#include "JovInput.h"

namespace {

struct VideoSize {
    int width;
    int height;
};
constexpr VideoSize VIDEO_SIZES[] = {{320, 240}, {640, 480}, {800, 600}, {1024, 768}};
constexpr int DEFAULT_VIDEO_SIZE = 1;
constexpr int AUDIO_FREQUENCIES[] = {11025, 22050, 44100};
constexpr int DEFAULT_AUDIO_FREQUENCY = 1;
constexpr int DEFAULT_UPDATE_RATE = 25;

// A page that stores a value outside its table must not make the lookup read
// past it: such a value gets the default's entry.
template <class T, int N>
const T& entryOf(const T (&table)[N], int index, int fallback) {
    return table[index >= 0 && index < N ? index : fallback];
}

float volumeOf(int volume) { return static_cast<float>(volume / 24.0); }

}  // namespace

void applySettings(Config& config) {
    const int rate = config.updateRate > 0 ? config.updateRate : DEFAULT_UPDATE_RATE;
    theJov->timer.start(1.0 / rate);

    if (JovAudio* audio = theJov->audio) {
        // The open device keeps its rate; the value is saved and opens the next start's device.
        audio->frequency = entryOf(AUDIO_FREQUENCIES, config.audioQuality, DEFAULT_AUDIO_FREQUENCY);
        audio->setSoundVolume(volumeOf(config.soundVolume));
        audio->setMusicVolume(volumeOf(config.musicVolume));
    }

    if (JovGraphics* graphics = theJov->graphics) {
        const VideoSize& mode = entryOf(VIDEO_SIZES, config.resolution, DEFAULT_VIDEO_SIZE);
        graphics->changePresentationParameters(mode.width, mode.height, config.bFullScreen, config.bBilinearFilter,
                                               config.bUseVSync);
        graphics->bTextShadows = !graphics->bBrokenAlphaOp && config.detailLevel >= 1;
    }

    if (JovInput* input = theJov->input) {
        input->mouseSensitivity = static_cast<double>(static_cast<float>(config.mouseSpeed) * 0.25f + 0.5f);
    }
}
