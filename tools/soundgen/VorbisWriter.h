#pragma once
// Encodes interleaved float samples as an Ogg Vorbis file.
#include <string>
#include <vector>

// frames = interleaved.size() / channels; `title` goes into the stream's TITLE tag. The stream's
// serial number is fixed so that the same samples always give the same bytes. Returns false and
// fills `error` when the encoder or the file fails.
bool writeOggVorbis(const std::string& path, const std::string& title, const std::vector<float>& interleaved,
                    int channels, int sampleRate, float quality, std::string& error);

// The largest sample magnitude of a decoded Ogg Vorbis file, or a negative value when the file
// cannot be decoded. Lossy coding moves peaks by a dB or more, so levels are set on what the
// game will actually hear.
float decodedPeak(const std::string& path);
