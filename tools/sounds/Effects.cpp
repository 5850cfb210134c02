/*
 * Builds each effect the same way: a Clip of fixed length is allocated, synthesised voices are
 * mixed in at offsets given in seconds, and the clip is returned without levelling. Clip::Add
 * drops whatever runs past the end, so the length chosen at the top of a function also decides
 * where tails and echo are cut. Effects that need randomness create their own Noise with a fixed
 * seed, and the values depend on the order of draws, so an extra draw changes all later ones.
 * Where a room echo is wanted it is added last, over the finished mix.
 */
#include "Effects.h"

#include "Voices.h"

#include <cmath>

namespace Quillon::Tools {

namespace {

// Folds a short room echo into a mono clip, so chimes ring out softly instead of stopping dry.
void AddRoom(Clip& clip, float wet) {
    // Room works on a stereo pair, so the mono signal is copied to both sides. Each side comes
    // back as dry plus its own echo, and averaging them keeps the dry part at its original level.
    std::vector<float> l = clip.left, r = clip.left;
    Room room(0.35f, 0.5f);
    room.Process(l, r, wet);
    for (size_t i = 0; i < clip.left.size(); ++i)
        clip.left[i] = 0.5f * (l[i] + r[i]);
}

// A bite: the jaw's soft thump and a handful of crunchy noise grains.
void AddBite(Clip& clip, Noise& noise, double at, float size) {
    // Size divides pitch and multiplies loudness, so a small bite is higher and quieter: size 0.7
    // sweeps from about 329 to 164 Hz instead of 230 to 115.
    clip.Add(Sweep(230 / size, 115 / size, 0.03, 0.035, 0.12), at, 0.45f * size);
    const int grains = noise.Range(5, 9);
    for (int g = 0; g < grains; ++g) {
        const double offset = noise.Uniform(0.0f, 0.075f * size);
        const double centre = noise.Uniform(1700.0f, 3600.0f);
        const double decay = noise.Uniform(0.003f, 0.009f);
        clip.Add(NoiseBurst(noise, centre, 1.3, 0.0005, decay, 0.04), at + offset,
                 noise.Uniform(0.25f, 0.6f) * size);
    }
}

// A lap of the tongue: a quick upward "plip" with a splash of water.
void AddLap(Clip& clip, Noise& noise, double at, float pitch) {
    clip.Add(Sweep(330 * pitch, 880 * pitch, 0.04, 0.03, 0.1), at, 0.5f);
    clip.Add(NoiseBurst(noise, 1300, 2.0, 0.001, 0.02, 0.08), at + 0.01, 0.18f);
}

// One snoring breath in: a low, filtered buzz that rattles, swelling and fading.
void AddSnoreIn(Clip& clip, Noise& noise, double at, double length, double pitchHz, double rattleHz,
                float buzz) {
    // Both filters remember earlier samples, so they live outside the loop; they run side by side
    // on the same source and their outputs are summed.
    Biquad throat = Biquad::BandPass(360, 1.6);
    Biquad nose = Biquad::BandPass(950, 2.5);
    std::vector<float> v(static_cast<size_t>(Samples(length)));
    double phase = 0.0;
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double swell = std::sin(kPi * t / length);
        // The pitch wobbles by 6% either way, so phase is accumulated sample by sample.
        // Multiplying a changing pitch by t would bend the tone far more than intended as t grows.
        phase += 2 * kPi * pitchHz * (1.0 + 0.06 * std::sin(2 * kPi * 0.7 * t)) / kSampleRate;
        float source = 0.0f;
        for (int k = 1; k <= 12; ++k)
            source += static_cast<float>(std::sin(k * phase) / std::pow(k, 1.1));
        source = buzz * source * 0.25f + noise.White() * 0.6f;
        // Swings the level between 0.1 and 1.0, so the buzz never cuts out completely between
        // rattles.
        const float rattle = 0.55f + 0.45f * static_cast<float>(std::sin(2 * kPi * rattleHz * t));
        const float shaped = throat.Process(source) * 1.4f + nose.Process(source) * 0.5f;
        // Squaring the half-sine makes the breath start and end with a flat slope as well as at
        // zero level.
        v[i] = shaped * rattle * static_cast<float>(swell * swell);
    }
    clip.Add(v, at, 1.0f);
}

// A breath out through the nose: soft airy noise.
void AddBreathOut(Clip& clip, Noise& noise, double at, double length, double centreHz, float level) {
    Biquad air = Biquad::BandPass(centreHz, 0.8);
    std::vector<float> v(static_cast<size_t>(Samples(length)));
    for (size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The exponent 0.6 moves the loudest point forward to about 31% of the length, so a 1.3 s
        // breath peaks near 0.41 s and then trails away slowly.
        const double shape = std::sin(kPi * std::pow(t / length, 0.6));
        v[i] = air.Process(noise.White()) * static_cast<float>(shape * shape) * level;
    }
    clip.Add(v, at, 1.0f);
}

} // namespace

Clip ButtonClick() {
    Clip c(0.09);
    c.Add(Sweep(520, 980, 0.012, 0.012, 0.08), 0.0, 1.0f);
    c.Add(WoodBlock(1450, 0.35f), 0.0, 0.5f);
    return c;
}

Clip CoinPickup() {
    Clip c(0.55);
    c.Add(Beep(NoteHz(83), 0.075, 0.45f), 0.0, 0.8f);    // B5
    // The bell lasts five decay times, 0.55 s, but starts at 0.07, so its last 70 ms fall outside
    // the clip. By then it has decayed to little more than 1%.
    c.Add(Bell(NoteHz(88), 1.0f, 0.11), 0.07, 0.9f);     // E6
    c.Add(Glass(NoteHz(100), 0.25f, 0.06), 0.075, 0.5f); // a glint on top
    AddRoom(c, 0.25f);
    return c;
}

Clip DiamondPickup() {
    Clip c(0.95);
    Noise noise(0xD1A3u);
    // The three pings sit at a root, its fifth and its octave, entering 60 ms apart and each
    // softer than the last.
    c.Add(Glass(1760, 0.9f, 0.15), 0.0, 0.8f);
    c.Add(Glass(2637, 0.8f, 0.17), 0.06, 0.6f);
    c.Add(Glass(3520, 0.7f, 0.12), 0.12, 0.45f);
    c.Add(NoiseBurst(noise, 7200, 1.5, 0.01, 0.14, 0.6), 0.04, 0.06f);
    AddRoom(c, 0.35f);
    return c;
}

Clip RewardBurst() {
    Clip c(0.9);
    Noise noise(0xB00Bu);
    c.Add(Sweep(170, 52, 0.08, 0.11, 0.5), 0.0, 0.9f);
    c.Add(NoiseBurst(noise, 850, 0.6, 0.002, 0.055, 0.35), 0.0, 0.45f);
    static const int twinkles[] = {84, 88, 91, 93, 96, 91, 100};
    // The jitter of up to 20 ms is smaller than the 55 ms spacing, so the twinkles keep their
    // order. The last starts by 0.41 s and rings for 0.35 s, inside the 0.9 s clip.
    for (int i = 0; i < 7; ++i)
        c.Add(Bell(NoteHz(twinkles[i]), 0.8f, 0.07), 0.06 + 0.055 * i + noise.Uniform(0.0f, 0.02f), 0.16f);
    AddRoom(c, 0.3f);
    return c;
}

Clip SmallUpgrade() {
    Clip c(1.1);
    c.Add(Bell(NoteHz(79), 1.0f, 0.22), 0.0, 0.7f);  // G5
    c.Add(Bell(NoteHz(84), 1.0f, 0.32), 0.09, 0.8f); // C6
    c.Add(Bell(NoteHz(88), 0.8f, 0.36), 0.18, 0.5f); // E6
    c.Add(Glass(NoteHz(96), 0.4f, 0.12), 0.18, 0.25f);
    AddRoom(c, 0.35f);
    return c;
}

Clip BigUpgrade() {
    Clip c(2.3);
    Noise noise(0xFA4Fu);
    const int pickup[] = {67, 72, 76}; // G4 C5 E5, a triplet run-up
    // Each run-up note sounds for 0.45 s including its release, so the notes overlap one another
    // and lead into the chord at 0.40.
    for (int i = 0; i < 3; ++i)
        c.Add(Brass(NoteHz(pickup[i]), 0.8f, 0.1), 0.13 * i, 0.5f, 0);
    const double hit = 0.40;
    // Four notes sound together, hence the lower gain for each. They end at 1.70 s, which leaves
    // 0.6 s of the clip for the echo.
    for (int note : {67, 72, 76, 79})
        c.Add(Brass(NoteHz(note), 0.9f, 0.95), hit, 0.32f);
    c.Add(Sweep(110, 78, 0.06, 0.28, 0.9), hit, 0.6f); // a soft timpani under the chord
    const int sparkle[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i)
        c.Add(Bell(NoteHz(sparkle[i]), 0.8f, 0.2), hit + 0.06 + 0.07 * i, 0.22f);
    c.Add(NoiseBurst(noise, 6200, 0.7, 0.25, 0.45, 1.6), hit, 0.05f);
    AddRoom(c, 0.45f);
    return c;
}

Clip ResearchDone() {
    Clip c(1.7);
    Noise noise(0x5EA7u);
    const int run[] = {84, 86, 88, 91, 93, 96}; // C6 D6 E6 G6 A6 C7: pentatonic, always sweet
    // Each note is struck a little harder than the one before, from 0.6 up to 0.95, and the run's
    // last note starts at 0.275, ahead of the chord.
    for (int i = 0; i < 6; ++i)
        c.Add(Bell(NoteHz(run[i]), 0.6f + 0.07f * i, 0.18), 0.055 * i, 0.35f);
    const double chord = 0.40;
    for (int note : {72, 76, 79})
        c.Add(Vibe(NoteHz(note), 0.8f, 0.45), chord, 0.22f);
    c.Add(Glass(NoteHz(100), 0.6f, 0.14), chord, 0.25f);
    c.Add(Glass(NoteHz(103), 0.5f, 0.14), chord + 0.1, 0.2f);
    c.Add(NoiseBurst(noise, 8000, 1.2, 0.05, 0.3, 1.0), 0.1, 0.04f);
    AddRoom(c, 0.4f);
    return c;
}

Clip CheckUpMachine() {
    Clip c(1.25);
    for (int i = 0; i < 3; ++i)
        c.Add(Beep(NoteHz(86), 0.08, 0.3f), 0.15 * i, 0.8f); // D6
    c.Add(Beep(NoteHz(91), 0.2, 0.3f), 0.7, 0.7f);           // G6
    // The machine's little speaker box adds a short slap echo.
    std::vector<float> echo = c.left;
    // The voice must be a copy: Add reads it while writing to the clip, so passing c.left itself
    // would feed the echo back and repeat it every 55 ms.
    c.Add(echo, 0.055, 0.18f);
    return c;
}

Clip Snore(int variant) {
    Noise noise(0x51EE0u + static_cast<uint32_t>(variant));
    if (variant == 2) {
        Clip c(4.6);
        for (int breath = 0; breath < 2; ++breath) {
            // A breath pair takes 2.15 s of its 2.3 s slot, leaving a short pause; the second pair
            // ends at 4.5 s, just inside the clip.
            const double at = 0.05 + breath * 2.3;
            AddBreathOut(c, noise, at, 1.0, 700, 0.5f);          // in
            AddBreathOut(c, noise, at + 1.05, 1.1, 1500, 0.35f); // out
        }
        return c;
    }
    // Variants other than 2 and 3 all get the lighter snore with the whistle, though the seed
    // still differs with the number.
    const bool deep = variant == 3;
    Clip c(3.6);
    AddSnoreIn(c, noise, 0.05, deep ? 1.5 : 1.3, deep ? 46 : 68, deep ? 23 : 31, deep ? 1.0f : 0.7f);
    // Starts the breath out 0.1 s after the snore ends, at 1.55 s for the deep one and 1.35 s for
    // the light one. Change it together with the snore lengths above.
    const double out = deep ? 1.65 : 1.45;
    AddBreathOut(c, noise, out, 1.3, deep ? 800 : 1300, 0.3f);
    if (!deep) c.Add(Sweep(1150, 760, 0.9, 0.8, 1.0), out + 0.1, 0.035f); // a faint nose whistle
    return c;
}

Clip Munch(int variant) {
    Noise noise(0xEA70u + static_cast<uint32_t>(variant));
    if (variant == 2) {
        Clip c(1.5);
        // Pitch cycles through 1.00, 1.04 and 1.08 so neighbouring laps differ. The last lap is
        // over by 1.08 s, before the gulp at 1.2.
        for (int lap = 0; lap < 7; ++lap)
            AddLap(c, noise, 0.02 + 0.16 * lap, 1.0f + 0.04f * (lap % 3));
        c.Add(Sweep(520, 240, 0.07, 0.06, 0.2), 1.2, 0.45f); // gulp
        return c;
    }
    const bool quick = variant == 3;
    const int bites = quick ? 9 : 5;
    const double spacing = quick ? 0.13 : 0.27;
    // Gives 1.6 s for five slow bites and 1.42 s for nine quick ones; the extra 0.25 s holds the
    // last bite's grains.
    Clip c(0.25 + bites * spacing);
    for (int b = 0; b < bites; ++b) {
        // The 0.02 s lead-in below matches the largest negative jitter, so the first bite cannot
        // start before the clip does.
        const double jitter = noise.Uniform(-0.02f, 0.02f);
        AddBite(c, noise, 0.02 + b * spacing + jitter, quick ? 0.7f : 1.0f);
    }
    return c;
}

} // namespace Quillon::Tools
