#include "MixerOGG.h"

#include <cstring>

#include "ErrorManager.h"
#include "Logger.h"

namespace {

// vorbisfile hands back the source; the bytes and position live in its cursor.
size_t readSource(void* dst, size_t size, size_t count, void* source) {
    return oggMemoryCallbacks().read_func(dst, size, count, &static_cast<MixerOGG*>(source)->file);
}
int seekSource(void* source, ogg_int64_t offset, int whence) {
    return oggMemoryCallbacks().seek_func(&static_cast<MixerOGG*>(source)->file, offset, whence);
}
long tellSource(void* source) { return oggMemoryCallbacks().tell_func(&static_cast<MixerOGG*>(source)->file); }

}  // namespace

MixerOGG::MixerOGG(MemoryFile* file_, const unsigned char* data, size_t size, bool bLoop_, int maxPlaybacks_)
    : maxPlaybacks(maxPlaybacks_), pFile(file_), bLoop(bLoop_) {
    std::memset(&vf, 0, sizeof vf);
    file.data = data;
    file.size = static_cast<int64_t>(size);
    ov_callbacks cb;
    cb.read_func = readSource;
    cb.seek_func = seekSource;
    cb.close_func = nullptr;
    cb.tell_func = tellSource;
    // The check form, so that the report quotes the call as written.
    JOV_CHECK(ov_open_callbacks(this, &vf, NULL, 0, cb)==0, "Assertion failed.");
    vorbis_info* info = ov_info(&vf, -1);
    channels = info->channels;
    sampleRate = static_cast<int32_t>(info->rate);
    JOV_LOG("MixerOGG", "\t%d Hz, %s.", sampleRate, channels == 1 ? "mono" : "stereo");
    // Low 32 bits of the total, as the mixer counts frames in ints; a stream without
    // a usable length counts as empty here and is still decoded to its end where needed.
    ogg_int64_t total = ov_pcm_total(&vf, -1);
    pcmTotal = total > 0 ? static_cast<int>(static_cast<uint32_t>(total)) : 0;
    if (pcmTotal < 0) pcmTotal = 0;
}

MixerOGG::~MixerOGG() {
    ov_clear(&vf);
    delete[] pPcm;
    pPcm = nullptr;
}

int MixerOGG::currentChannels() {
    vorbis_info* info = ov_info(&vf, -1);
    return info ? info->channels : channels;
}
