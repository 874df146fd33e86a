#include "MixerOGGstatic.h"

#include <algorithm>
#include <vector>

#include "ErrorManager.h"
#include "MemoryFile.h"

namespace {
const int DECODE_FRAMES = 65536;
// A damaged header may announce any length: reserve no more than this up front and let
// memory grow with what really decodes.
const int RESERVE_LIMIT_FRAMES = 1 << 22;
}  // namespace

MixerOGGstatic::MixerOGGstatic(MemoryFile* file_, bool bLoop_, int maxPlaybacks_)
    : MixerOGGstatic(file_->data, file_->size, bLoop_, maxPlaybacks_) {}

MixerOGGstatic::MixerOGGstatic(const unsigned char* data, size_t size, bool bLoop_, int maxPlaybacks_)
    : MixerOGG(nullptr, data, size, bLoop_, maxPlaybacks_) {
    // The announced length is the capacity: a stream that yields more keeps only what fits.
    const int capacityFrames = pcmTotal;
    std::vector<float> pcm;
    pcm.reserve(2 * static_cast<size_t>(std::min(capacityFrames, RESERVE_LIMIT_FRAMES)));
    std::vector<float> chunk(2 * static_cast<size_t>(DECODE_FRAMES));
    int frames = 0;
    while (frames < capacityFrames) {
        int result = oggReadFrames(&vf, channels, 2, chunk.data(), std::min(DECODE_FRAMES, capacityFrames - frames));
        if (result == OGG_UNHANDLED_CHANNELS) JOV_FATAL(format("Unhandled number of channels: %d", currentChannels()));
        JOV_ASSERT(result>=0);
        if (result == 0) break;
        pcm.insert(pcm.end(), chunk.begin(), chunk.begin() + 2 * static_cast<ptrdiff_t>(result));
        frames += result;
    }
    pFile = nullptr;
    file = OggMemoryCursor();
    pcmLength = pcmCapacity = static_cast<int>(pcm.size());
    pPcm = new float[pcm.size() > 0 ? pcm.size() : 1];
    std::copy(pcm.begin(), pcm.end(), pPcm);
}

MixerOGGstatic::~MixerOGGstatic() = default;

bool MixerOGGstatic::refill(int& playCursor, int& playMax) {
    if (playMax < 0) {
        playCursor = 0;
        playMax = pcmLength;
    }
    if (playCursor < playMax) return true;
    if (bLoop && pcmLength > 0) {
        playCursor = 0;
        return true;
    }
    return false;
}
