/*
 * Supplies the signal path beneath the sounds: times become sample counts, voices are mixed into
 * clips, and finished clips can pass through a room and be scaled to a target peak. Noise, Biquad
 * and Room carry state from one sample to the next, so samples must be fed in order and a separate
 * signal needs its own filter. Normalise belongs at the end, because anything mixed in afterwards
 * would change the peak it has set.
 */
#include "Synth.h"

#include <algorithm>

namespace Quillon::Tools {

double NoteHz(double midi) {
    // Twelve semitones double the frequency, so note 60 gives about 261.63 Hz. Fractional notes
    // work too.
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

int Samples(double seconds) {
    // Rounds to the nearest sample instead of truncating: 0.002 s is 88.2 samples and becomes 88.
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

Clip::Clip(double seconds, bool isStereo) : stereo(isStereo) {
    left.assign(static_cast<size_t>(Samples(seconds)), 0.0f);
    if (stereo) right.assign(left.size(), 0.0f);
}

void Clip::Add(const std::vector<float>& voice, double startSeconds, float gain, float pan) {
    const long start = Samples(startSeconds);
    // Constant-power pan keeps a voice equally loud wherever it sits.
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4.0;
    // The factor of root two makes the centre gain exactly 1 on both sides, while a hard-panned
    // voice gets about 1.41 on one side and 0 on the other. Mono clips ignore pan.
    const float gl = stereo ? static_cast<float>(std::cos(angle) * std::sqrt(2.0)) : 1.0f;
    const float gr = static_cast<float>(std::sin(angle) * std::sqrt(2.0));
    for (size_t i = 0; i < voice.size(); ++i) {
        const long at = start + static_cast<long>(i);
        // A voice may begin before the clip, in which case its early samples are skipped and the
        // rest still land. Past the end nothing more can fit, so the loop stops; the clip never
        // grows.
        if (at < 0) continue;
        if (at >= static_cast<long>(left.size())) break;
        left[at] += voice[i] * gain * gl;
        if (stereo) right[at] += voice[i] * gain * gr;
    }
}

float Noise::White() {
    // A state of zero would stay zero for ever under these shifts, which is why the constructor
    // replaces a zero seed.
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the result runs from -1 to just below
    // 1.
    return static_cast<float>(_state >> 8) / 8388608.0f - 1.0f;
}

float Noise::Uniform(float lo, float hi) {
    return lo + (White() * 0.5f + 0.5f) * (hi - lo);
}

int Noise::Range(int lo, int hiInclusive) {
    const float u = White() * 0.5f + 0.5f;
    // For 5 to 9, u is scaled by 5 and truncated to 0..4, then added to 5. The min guards the
    // upper bound should the product round up.
    return std::min(hiInclusive, lo + static_cast<int>(u * static_cast<float>(hiInclusive - lo + 1)));
}

float Attack(double t, double attack) {
    // Testing this first means an attack of zero returns 1 for any positive t and never reaches
    // the division.
    if (t <= 0) return 0.0f;
    if (t >= attack) return 1.0f;
    return static_cast<float>(0.5 - 0.5 * std::cos(kPi * t / attack));
}

float Gate(double t, double attack, double length, double release) {
    if (t <= 0 || t >= length) return 0.0f;
    const double untilEnd = length - t;
    float level = Attack(t, attack);
    // The release multiplies the attack level instead of replacing it, so a note too short for
    // both still ends at zero. With length 0.08 and release 0.012, the fall begins at 0.068 and is
    // halfway at 0.074.
    if (untilEnd < release) level *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * untilEnd / release));
    return level;
}

namespace {
struct RbjTerms {
    double cosw, alpha;
};
RbjTerms Terms(double hz, double q) {
    // Clamping to between 10 and 21609 Hz keeps the angle below half the sample rate, so the sine,
    // and with it alpha, stays positive for a positive q.
    const double w = 2.0 * kPi * std::clamp(hz, 10.0, kSampleRate * 0.49) / kSampleRate;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}
} // namespace

Biquad Biquad::LowPass(double hz, double q) {
    const auto [c, a] = Terms(hz, q);
    Biquad f;
    // All coefficients are divided by a0 here, so Process needs no division. Steady input passes
    // at gain 1.
    const double a0 = 1 + a;
    f._b0 = (1 - c) / 2 / a0;
    f._b1 = (1 - c) / a0;
    f._b2 = f._b0;
    f._a1 = -2 * c / a0;
    f._a2 = (1 - a) / a0;
    return f;
}

Biquad Biquad::HighPass(double hz, double q) {
    const auto [c, a] = Terms(hz, q);
    Biquad f;
    const double a0 = 1 + a;
    // These three coefficients sum to zero, so a constant offset is removed entirely once the
    // filter settles.
    f._b0 = (1 + c) / 2 / a0;
    f._b1 = -(1 + c) / a0;
    f._b2 = f._b0;
    f._a1 = -2 * c / a0;
    f._a2 = (1 - a) / a0;
    return f;
}

Biquad Biquad::BandPass(double hz, double q) {
    const auto [c, a] = Terms(hz, q);
    Biquad f;
    const double a0 = 1 + a;
    // Gain is 1 at the centre frequency whatever q is; a higher q only narrows the band.
    f._b0 = a / a0;
    f._b1 = 0;
    f._b2 = -a / a0;
    f._a1 = -2 * c / a0;
    f._a2 = (1 - a) / a0;
    return f;
}

float Biquad::Process(float x) {
    const double y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
    // The older values must be shifted before the newer ones are overwritten. History is kept in
    // double, so rounding the output to float does not feed back.
    _x2 = _x1;
    _x1 = x;
    _y2 = _y1;
    _y1 = y;
    return static_cast<float>(y);
}

float SoftClip(float x) {
    return std::tanh(x);
}

// Feedback of 0.7 to 0.98 for sizes 0 to 1 stays below 1, so echoes die out; a size above about
// 1.07 would make them grow.
Room::Room(float roomSize, float damping) : _feedback(0.7f + 0.28f * roomSize), _damping(damping) {
    // Mutually prime delay lengths (in samples at 44.1 kHz); the right channel is slightly
    // longer so the room sounds wide.
    static const int combLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int allPassLengths[] = {556, 441, 341, 225};
    for (int ch = 0; ch < 2; ++ch) {
        const int spread = ch * 23;
        for (int len : combLengths)
            _combs[ch].push_back({std::vector<float>(len + spread, 0.0f)});
        for (int len : allPassLengths)
            _allPasses[ch].push_back({std::vector<float>(len + spread, 0.0f)});
    }
}

float Room::CombStep(Comb& c, float x) {
    const float out = c.line[c.pos];
    // A one-pole low-pass inside the loop dulls each repeat a little more than the last. Higher
    // damping removes treble faster.
    c.store = out * (1.0f - _damping) + c.store * _damping;
    c.line[c.pos] = x + c.store * _feedback;
    c.pos = (c.pos + 1) % c.line.size();
    return out;
}

float Room::AllPassStep(AllPass& a, float x) {
    const float delayed = a.line[a.pos];
    const float out = delayed - x;
    a.line[a.pos] = x + delayed * 0.5f;
    a.pos = (a.pos + 1) % a.line.size();
    return out;
}

void Room::Process(std::vector<float>& left, std::vector<float>& right, float wet) {
    std::vector<float>* channels[2] = {&left, &right};
    const size_t frames = left.size();
    for (size_t i = 0; i < frames; ++i) {
        // Both channels are read before either is written, so the right side's input does not
        // include the left side's fresh echo. The right buffer must be at least as long as the
        // left.
        const float input = (left[i] + right[i]) * 0.015f;
        for (int ch = 0; ch < 2; ++ch) {
            float sum = 0.0f;
            for (Comb& c : _combs[ch])
                sum += CombStep(c, input);
            for (AllPass& a : _allPasses[ch])
                sum = AllPassStep(a, sum);
            (*channels[ch])[i] += sum * wet;
        }
    }
}

namespace {
void RemoveDc(std::vector<float>& samples) {
    Biquad hp = Biquad::HighPass(18.0, 0.6);
    for (float& s : samples)
        s = hp.Process(s);
}

void FadeEnds(std::vector<float>& samples) {
    // Limiting each fade to a quarter of the clip keeps the two from overlapping in very short
    // clips, and makes both loops do nothing on an empty one.
    const size_t in = std::min<size_t>(samples.size() / 4, Samples(0.002));
    const size_t out = std::min<size_t>(samples.size() / 4, Samples(0.015));
    for (size_t i = 0; i < in; ++i)
        samples[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < out; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

float PeakOf(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}
} // namespace

float Normalise(Clip& clip, float peak, bool isLoop) {
    if (!isLoop) {
        // The filter runs before the fade so that the fade has the last word and the first and
        // last samples end at exactly zero.
        RemoveDc(clip.left);
        FadeEnds(clip.left);
        if (clip.stereo) {
            RemoveDc(clip.right);
            FadeEnds(clip.right);
        }
    }
    // Measured after filtering and fading, since both can change the peak. One gain serves both
    // channels, which preserves the stereo balance.
    const float found = std::max(PeakOf(clip.left), clip.stereo ? PeakOf(clip.right) : 0.0f);
    // A silent clip is returned unscaled, avoiding a division by zero.
    if (found <= 0.0f) return 1.0f;
    const float gain = peak / found;
    for (float& s : clip.left)
        s *= gain;
    for (float& s : clip.right)
        s *= gain;
    return gain;
}

} // namespace Quillon::Tools
