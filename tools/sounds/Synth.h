// Small building blocks of the sound generator: sample buffers, deterministic noise,
// envelopes and filters. Everything is plain float DSP at 44.1 kHz so that the clips come out
// bit-for-bit the same on every build.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace Quillon::Tools {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midi);

// Number of samples in a duration given in seconds.
int Samples(double seconds);

// A mono or stereo clip under construction. Mono clips use only `left`.
struct Clip {
    bool stereo = false;
    std::vector<float> left;
    std::vector<float> right;

    explicit Clip(double seconds, bool isStereo = false);
    size_t Frames() const { return left.size(); }
    // Mixes a mono voice in at `startSeconds`, panned from -1 (left) to +1 (right).
    void Add(const std::vector<float>& voice, double startSeconds, float gain, float pan = 0.0f);
};

// xorshift noise with a fixed seed, so every run draws the same "random" values.
class Noise {
public:
    explicit Noise(uint32_t seed) : _state(seed ? seed : 0x9E3779B9u) {}
    float White(); // uniform in [-1, 1)
    float Uniform(float lo, float hi);
    int Range(int lo, int hiInclusive);

private:
    uint32_t _state;
};

// Exponential decay with a time constant in seconds (0 before the start).
inline float Decay(double t, double tau) {
    return t < 0 ? 0.0f : static_cast<float>(std::exp(-t / tau));
}
// Smooth fade-in over `attack` seconds (raised cosine); 1 afterwards.
float Attack(double t, double attack);
// Attack, hold at 1, then raised-cosine release ending at `length`.
float Gate(double t, double attack, double length, double release);

// RBJ biquad filter.
class Biquad {
public:
    static Biquad LowPass(double hz, double q = 0.707);
    static Biquad HighPass(double hz, double q = 0.707);
    static Biquad BandPass(double hz, double q);
    float Process(float x);

private:
    double _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

// Soft saturation that keeps small signals linear.
float SoftClip(float x);

// A gentle stereo room (parallel combs into allpasses, in the classic Schroeder layout).
class Room {
public:
    Room(float roomSize, float damping);
    // Processes a stereo buffer in place, adding `wet` of the room sound.
    void Process(std::vector<float>& left, std::vector<float>& right, float wet);

private:
    struct Comb {
        std::vector<float> line;
        size_t pos = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> line;
        size_t pos = 0;
    };
    float CombStep(Comb& c, float x);
    static float AllPassStep(AllPass& a, float x);

    float _feedback;
    float _damping;
    std::vector<Comb> _combs[2];
    std::vector<AllPass> _allPasses[2];
};

// Scales the clip so that its peak reaches `peak` (of full scale). A one-shot clip also loses
// any DC offset and has its very ends faded so that it never starts or stops with a click; a
// loop is left untouched apart from the gain, since its end must flow into its start.
// Returns the applied gain.
float Normalise(Clip& clip, float peak, bool isLoop = false);

} // namespace Quillon::Tools
