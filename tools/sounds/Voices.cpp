/*
 * Turns note parameters into mono sample buffers by evaluating a formula for every sample time and
 * multiplying it by an envelope. Struck sounds add partials that fade at different rates, held
 * sounds use a gate, and sweeps and noise keep a running phase or filter state between samples.
 * Several voices run longer than the requested length so that their release can ring out, and
 * callers must leave room for it in the clip.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>

namespace Quillon::Tools {

namespace {
// Calls sampleAt exactly once per sample in rising time order. Voices that accumulate phase or run
// filters depend on this, so the loop cannot be reordered or split across threads.
std::vector<float> Render(double length, auto&& sampleAt) {
    std::vector<float> out(static_cast<size_t>(Samples(length)));
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = sampleAt(static_cast<double>(i) / kSampleRate);
    return out;
}

float Sine(double hz, double t) {
    return static_cast<float>(std::sin(2.0 * kPi * hz * t));
}
} // namespace

std::vector<float> Marimba(double hz, float velocity) {
    return Render(1.2, [&](double t) {
        // The upper partials are not whole multiples of the pitch and fade much sooner than the
        // body, so only the strike is bright. After 1.2 s the body is down to about 2%.
        const float body = Sine(hz, t) * Decay(t, 0.32);
        const float overtone = 0.30f * Sine(hz * 3.93, t) * Decay(t, 0.06);
        const float strike = 0.10f * Sine(hz * 9.2, t) * Decay(t, 0.012);
        return velocity * Attack(t, 0.002) * (body + overtone + strike);
    });
}

std::vector<float> Vibe(double hz, float velocity, double length) {
    // Leaves 1.4 s after the written length for the damper, whose 0.25 s time constant brings the
    // note close to silence before the buffer ends.
    const double total = length + 1.4;
    return Render(total, [&](double t) {
        // Dips the level by at most 12%, starting from full level at t = 0.
        const float tremolo = 1.0f - 0.12f * static_cast<float>(0.5 - 0.5 * std::cos(2 * kPi * 4.6 * t));
        const float body = Sine(hz, t) * Decay(t, 0.9);
        const float shine = 0.22f * Sine(hz * 4.0, t) * Decay(t, 0.22);
        const float strike = 0.06f * Sine(hz * 10.0, t) * Decay(t, 0.01);
        // Dampen the bar once the written length is over.
        const float damper = t < length ? 1.0f : Decay(t - length, 0.25);
        return velocity * Attack(t, 0.004) * damper * tremolo * (body + shine + strike);
    });
}

std::vector<float> Pad(double hz, double length, double detuneCents) {
    // A cent is 1/1200 of an octave, so 6 cents turns 440 Hz into roughly 438.5 and 441.5. The
    // three copies drift in and out of phase, giving slow movement.
    const double ratios[] = {std::pow(2.0, -detuneCents / 1200.0), 1.0, std::pow(2.0, detuneCents / 1200.0)};
    return Render(length + 0.9, [&](double t) {
        float s = 0.0f;
        for (double r : ratios) {
            const double f = hz * r;
            s += Sine(f, t) + 0.22f * Sine(2 * f, t) + 0.07f * Sine(3 * f, t);
        }
        // The release takes up exactly the 0.9 s added to the length, so a pad fades while the
        // next chord's 0.45 s attack rises. Dividing by 3 offsets the three copies.
        return Gate(t, 0.45, length + 0.9, 0.9) * s / 3.0f;
    });
}

std::vector<float> Bass(double hz, float velocity, double length) {
    return Render(length + 0.25, [&](double t) {
        const float s =
            Sine(hz, t) + 0.25f * Sine(2 * hz, t) * Decay(t, 0.15) + 0.08f * Sine(3 * hz, t) * Decay(t, 0.08);
        // Attack already shapes the start, so the gate gets an attack of zero and contributes only
        // the 0.2 s release.
        const float env = Attack(t, 0.006) * Decay(t, 0.55) * Gate(t, 0.0, length + 0.25, 0.2);
        // Velocity is applied after the saturation, so soft and loud notes share the same tone.
        // When s * env is 1, tanh(1.2) / 0.85 gives about 0.98.
        return velocity * SoftClip(1.2f * s * env) / 0.85f;
    });
}

std::vector<float> Bell(double hz, float velocity, double decay) {
    // Five time constants bring the slowest partial below 1%, so the buffer can end there without
    // a separate release.
    return Render(decay * 5.0, [&](double t) {
        const float s = Sine(hz, t) * Decay(t, decay) + 0.45f * Sine(hz * 2.76, t) * Decay(t, decay * 0.45) +
                        0.22f * Sine(hz * 5.40, t) * Decay(t, decay * 0.22) +
                        0.10f * Sine(hz * 8.93, t) * Decay(t, decay * 0.1);
        return velocity * Attack(t, 0.0015) * s / 1.4f;
    });
}

std::vector<float> Glass(double hz, float velocity, double decay) {
    return Render(decay * 5.0, [&](double t) {
        // A harmonic modulator keeps the ping glassy rather than hissy.
        const double index = 1.3 * std::exp(-t / (decay * 0.3));
        const double phase = 2 * kPi * hz * t + index * std::sin(2 * kPi * hz * 2.0 * t);
        return velocity * Attack(t, 0.001) * Decay(t, decay) * static_cast<float>(std::sin(phase));
    });
}

std::vector<float> Brass(double hz, float velocity, double length) {
    return Render(length + 0.35, [&](double t) {
        // Brightness opens with the attack and settles, like a soft horn section.
        const double brightness = 0.35 + 0.65 * (1.0 - std::exp(-t / 0.05)) * std::exp(-t / 0.9);
        float s = 0.0f;
        for (int k = 1; k <= 8; ++k) {
            // The fundamental always has weight 1, and brightness only affects the harmonics above
            // it: at 0.35 the second gets 0.175 and the eighth almost nothing.
            const double weight = std::pow(brightness, k - 1) / k;
            s += static_cast<float>(weight) * Sine(hz * k * (1.0 + 0.0004 * k), t);
        }
        // This varies loudness by 2%, not pitch, and takes 0.3 s to reach full depth.
        const float vibrato = 1.0f + 0.02f * Sine(5.2, t) * Attack(t, 0.3);
        return velocity * Gate(t, 0.025, length + 0.35, 0.3) * vibrato * s * 0.6f;
    });
}

std::vector<float> Beep(double hz, double length, float roundness) {
    return Render(length, [&](double t) {
        const float s = Sine(hz, t) + roundness * Sine(3 * hz, t) / 3.0f;
        // Both fades lie inside the given length, so a beep has no tail and its length is exact.
        return Gate(t, 0.006, length, 0.012) * s;
    });
}

std::vector<float> SoftKick(float velocity) {
    double phase = 0.0;
    return Render(0.45, [&](double t) {
        // Pitch falls from 123 Hz towards 48 Hz. Because it changes all the time, phase is summed
        // step by step.
        const double f = 48.0 + 75.0 * std::exp(-t / 0.035);
        phase += 2 * kPi * f / kSampleRate;
        return velocity * Attack(t, 0.002) * Decay(t, 0.16) * static_cast<float>(std::sin(phase));
    });
}

std::vector<float> Shaker(Noise& noise, float velocity) {
    // The filters are created once per hit and captured by reference, so they keep their history
    // across samples. The noise belongs to the caller and moves on, so successive hits differ.
    Biquad hp = Biquad::HighPass(5200, 0.7);
    Biquad lp = Biquad::LowPass(11000, 0.7);
    return Render(0.12, [&](double t) {
        const float env = Attack(t, 0.008) * Decay(t, 0.028);
        return velocity * env * lp.Process(hp.Process(noise.White()));
    });
}

std::vector<float> WoodBlock(double hz, float velocity) {
    return Render(0.18, [&](double t) {
        const float s = Sine(hz, t) * Decay(t, 0.03) + 0.5f * Sine(hz * 1.7, t) * Decay(t, 0.018);
        return velocity * Attack(t, 0.0008) * s;
    });
}

std::vector<float> Sweep(double fromHz, double toHz, double sweepSeconds, double decay, double length) {
    double phase = 0.0;
    return Render(length, [&](double t) {
        // Stops at 1, so the tone holds toHz once the sweep is over and fades there.
        const double k = std::min(1.0, t / sweepSeconds);
        // Glides by equal ratios, which the ear hears as an even slide: halfway from 520 to 980 Hz
        // is about 714, not 750. Both frequencies must be above zero.
        const double f = fromHz * std::pow(toHz / fromHz, k);
        phase += 2 * kPi * f / kSampleRate;
        return Attack(t, 0.0015) * Decay(t, decay) * static_cast<float>(std::sin(phase));
    });
}

std::vector<float> NoiseBurst(Noise& noise, double centreHz, double q, double attack, double decay,
                              double length) {
    // Each burst starts with an empty filter, so nothing leaks in from the previous one, while the
    // shared noise generator advances by one draw per sample.
    Biquad bp = Biquad::BandPass(centreHz, q);
    return Render(length, [&](double t) {
        return Attack(t, attack) * Decay(t - attack, decay) * bp.Process(noise.White()) * 2.0f;
    });
}

} // namespace Quillon::Tools
