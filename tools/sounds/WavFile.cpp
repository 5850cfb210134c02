/*
 * Turns a clip into a RIFF header followed by 16-bit samples, left before right in each stereo
 * frame. The bytes go to a temporary file, which is renamed onto the target as the last step. The
 * Put helpers emit the lowest byte first, so the output does not depend on the host's byte order.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace Quillon::Tools {

namespace {
void PutU32(std::ofstream& f, uint32_t v) {
    const char bytes[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF),
                           char((v >> 24) & 0xFF)};
    f.write(bytes, 4);
}

void PutU16(std::ofstream& f, uint16_t v) {
    const char bytes[2] = {char(v & 0xFF), char((v >> 8) & 0xFF)};
    f.write(bytes, 2);
}

// Clamping first keeps the rounded value within int16_t: 1.0 gives 32767 and -1.0 gives -32767.
int16_t ToPcm(float s) {
    const float clamped = std::clamp(s, -1.0f, 1.0f);
    return static_cast<int16_t>(std::lround(clamped * 32767.0f));
}
} // namespace

bool WriteWav(const std::string& path, const Clip& clip) {
    const uint16_t channels = clip.stereo ? 2 : 1;
    const uint32_t frames = static_cast<uint32_t>(clip.Frames());
    const uint32_t dataBytes = frames * channels * 2u;
    const std::string temp = path + ".part";
    {
        // The inner scope closes the stream before the rename below.
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f.write("RIFF", 4);
        // The size leaves out the first 8 bytes: 100 stereo frames hold 400 data bytes, so 436 is
        // stored.
        PutU32(f, 36 + dataBytes);
        f.write("WAVEfmt ", 8);
        PutU32(f, 16);
        PutU16(f, 1); // PCM
        PutU16(f, channels);
        PutU32(f, kSampleRate);
        PutU32(f, kSampleRate * channels * 2u);
        PutU16(f, static_cast<uint16_t>(channels * 2));
        PutU16(f, 16);
        f.write("data", 4);
        PutU32(f, dataBytes);
        for (uint32_t i = 0; i < frames; ++i) {
            PutU16(f, static_cast<uint16_t>(ToPcm(clip.left[i])));
            if (clip.stereo) PutU16(f, static_cast<uint16_t>(ToPcm(clip.right[i])));
        }
        if (!f.good()) {
            f.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    // Replace the old file only once the new one is complete.
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

} // namespace Quillon::Tools
