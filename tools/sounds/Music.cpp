#include "Music.h"

#include "Voices.h"

#include <array>
#include <map>

namespace Quillon::Tools {

namespace {

constexpr double kBeatsPerMinute = 100.0;
constexpr double kEighth = 60.0 / kBeatsPerMinute / 2.0;
constexpr int kEighthsPerBar = 8;
constexpr int kBars = 16;
constexpr double kBar = kEighth * kEighthsPerBar;

struct Chord {
    int bass;                 // MIDI note of the bass root
    std::array<int, 3> tones; // close voicing around middle C
};

// I  V/3  vi  IV | I  V  IV  V | vi  iii  IV  I | ii  V  I  V  (the last V leads back to bar 1)
const std::array<Chord, kBars> kChords = {{
    {48, {60, 64, 67}},
    {47, {59, 62, 67}},
    {45, {60, 64, 69}},
    {41, {60, 65, 69}},
    {48, {60, 64, 67}},
    {43, {59, 62, 67}},
    {41, {60, 65, 69}},
    {43, {59, 62, 67}},
    {45, {60, 64, 69}},
    {40, {59, 64, 67}},
    {41, {60, 65, 69}},
    {48, {60, 64, 67}},
    {38, {62, 65, 69}},
    {43, {59, 62, 67}},
    {48, {60, 64, 67}},
    {43, {59, 62, 67}},
}};

// Voices that repeat (the same pitch and length) are rendered once.
const std::vector<float>& Cached(std::map<std::pair<double, double>, std::vector<float>>& cache, double hz,
                                 double length, auto&& render) {
    auto [it, fresh] = cache.try_emplace({hz, length});
    if (fresh) it->second = render();
    return it->second;
}

struct Note {
    int midi;    // 0 = rest
    int eighths; // length
};

// The tune, bar by bar; every bar adds up to eight eighths.
const std::array<std::vector<Note>, kBars> kMelody = {{
    {{76, 2}, {79, 2}, {81, 1}, {79, 1}, {76, 2}},
    {{74, 2}, {79, 2}, {74, 2}, {71, 2}},
    {{72, 2}, {76, 2}, {81, 3}, {79, 1}},
    {{77, 2}, {76, 1}, {74, 1}, {72, 4}},
    {{76, 1}, {79, 1}, {84, 2}, {83, 1}, {81, 1}, {79, 2}},
    {{81, 2}, {79, 2}, {74, 4}},
    {{72, 2}, {74, 1}, {76, 1}, {77, 2}, {81, 2}},
    {{79, 6}, {0, 2}},
    {{76, 2}, {81, 2}, {83, 1}, {84, 1}, {83, 2}},
    {{79, 4}, {76, 2}, {74, 2}},
    {{72, 2}, {77, 2}, {81, 2}, {79, 2}},
    {{76, 6}, {0, 2}},
    {{77, 2}, {76, 1}, {74, 1}, {69, 2}, {74, 2}},
    {{71, 2}, {74, 2}, {79, 2}, {77, 2}},
    {{76, 2}, {74, 1}, {72, 1}, {67, 2}, {72, 2}},
    {{74, 4}, {0, 4}},
}};

// Tiny, fixed variations of loudness so repeated notes do not sound mechanical.
float Humanise(int step) {
    static const float offsets[] = {0.0f, -0.06f, 0.04f, -0.03f, 0.05f, -0.05f, 0.02f, -0.02f, 0.03f};
    return 1.0f + offsets[step % 9];
}

void AddMelody(Clip& clip, double offset) {
    std::map<std::pair<double, double>, std::vector<float>> cache;
    int step = 0;
    for (int bar = 0; bar < kBars; ++bar) {
        double at = offset + bar * kBar;
        for (const Note& n : kMelody[bar]) {
            const double length = n.eighths * kEighth;
            if (n.midi > 0) {
                const double hz = NoteHz(n.midi);
                const auto& voice = Cached(cache, hz, length, [&] { return Vibe(hz, 1.0f, length); });
                clip.Add(voice, at, 0.34f * 0.9f * Humanise(step++), 0.1f);
            }
            at += length;
        }
    }
}

void AddArpeggio(Clip& clip, double offset) {
    // Up and down the chord, with the octave at the top.
    static const int pattern[kEighthsPerBar] = {0, 1, 2, 3, 2, 1, 2, 1};
    std::map<std::pair<double, double>, std::vector<float>> cache;
    int step = 0;
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = kChords[bar];
        const int tones[4] = {c.tones[0], c.tones[1], c.tones[2], c.tones[0] + 12};
        for (int e = 0; e < kEighthsPerBar; ++e) {
            const float accent = (e % 2 == 0) ? 1.0f : 0.72f;
            const float pan = (e % 2 == 0) ? -0.45f : -0.2f;
            const double hz = NoteHz(tones[pattern[e]]);
            const auto& voice = Cached(cache, hz, 0.0, [&] { return Marimba(hz, 1.0f); });
            clip.Add(voice, offset + bar * kBar + e * kEighth, 0.16f * accent * Humanise(step++), pan);
        }
    }
}

void AddPad(Clip& clip, double offset) {
    std::map<std::pair<double, double>, std::vector<float>> cache;
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = kChords[bar];
        for (size_t i = 0; i < c.tones.size(); ++i) {
            const float pan = -0.6f + 0.6f * static_cast<float>(i);
            const double hz = NoteHz(c.tones[i]);
            const auto& voice = Cached(cache, hz, kBar, [&] { return Pad(hz, kBar, 6.0); });
            clip.Add(voice, offset + bar * kBar, 0.055f, pan);
        }
    }
}

void AddBass(Clip& clip, double offset) {
    for (int bar = 0; bar < kBars; ++bar) {
        const double start = offset + bar * kBar;
        const double hz = NoteHz(kChords[bar].bass);
        clip.Add(Bass(hz, 1.0f, 3 * kEighth), start, 0.30f, 0.0f);
        clip.Add(Bass(hz, 0.75f, 2 * kEighth), start + 4 * kEighth, 0.30f, 0.0f);
        // A fifth on the last eighth walks into the next bar.
        clip.Add(Bass(hz * 1.5, 0.55f, kEighth), start + 7 * kEighth, 0.30f, 0.0f);
    }
}

void AddPercussion(Clip& clip, double offset, Noise& noise) {
    for (int bar = 0; bar < kBars; ++bar) {
        const double start = offset + bar * kBar;
        clip.Add(SoftKick(1.0f), start, 0.22f);
        clip.Add(SoftKick(0.7f), start + 4 * kEighth, 0.22f);
        for (int e = 0; e < kEighthsPerBar; ++e) {
            const float level = (e % 2 == 1) ? 1.0f : 0.55f;
            clip.Add(Shaker(noise, level), start + e * kEighth, 0.05f, 0.35f);
        }
        clip.Add(WoodBlock(820, 0.8f), start + 2 * kEighth, 0.07f, 0.3f);
        clip.Add(WoodBlock(820, 0.8f), start + 6 * kEighth, 0.07f, 0.3f);
        if (bar % 4 == 3) {
            // A little wooden pick-up into each new phrase.
            clip.Add(WoodBlock(1040, 0.6f), start + 7 * kEighth, 0.06f, 0.4f);
            clip.Add(WoodBlock(1180, 0.7f), start + 7.5 * kEighth, 0.06f, 0.45f);
        }
    }
}

} // namespace

double MusicLoopSeconds() {
    return kBars * kBar;
}

Clip RenderMusicLoop() {
    // The score is played once into a buffer long enough for its tails, then laid twice end
    // to end; the second lap starts with the tails of the first, exactly what a listener hears
    // when the loop wraps around, so keeping only the second lap gives a seamless loop.
    const double loop = MusicLoopSeconds();
    Clip once(2 * loop, true);
    Noise noise(0xB6A1u);
    AddPad(once, 0.0);
    AddBass(once, 0.0);
    AddArpeggio(once, 0.0);
    AddMelody(once, 0.0);
    AddPercussion(once, 0.0, noise);

    const size_t lap = static_cast<size_t>(Samples(loop));
    Clip twice = once;
    for (size_t i = lap; i < twice.Frames(); ++i) {
        twice.left[i] += once.left[i - lap];
        twice.right[i] += once.right[i - lap];
    }
    Room room(0.55f, 0.45f);
    room.Process(twice.left, twice.right, 0.9f);

    Clip out(loop, true);
    const size_t start = twice.Frames() - out.Frames();
    std::copy(twice.left.begin() + static_cast<long>(start), twice.left.end(), out.left.begin());
    std::copy(twice.right.begin() + static_cast<long>(start), twice.right.end(), out.right.begin());
    return out;
}

} // namespace Quillon::Tools
