/*
 * Synthesises four short effects from sines and filtered noise, and stores each as a mono 16-bit
 * WAV. Each generator takes a zeroed buffer from Silence, fills it sample by sample, and hands it
 * to WriteWav, which fades the ends, clips and serialises. The noise comes from generators with
 * constant seeds, so a rebuild repeats the same sequence.
 */
#include "tools/assetgen/Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <vector>

namespace AssetGen {

namespace {

constexpr int Rate = 44100;
constexpr float Pi = 3.14159265f;

using Samples = std::vector<float>;

Samples Silence(float seconds) { return Samples(std::size_t(seconds * Rate), 0.0f); }

// Writes the low byte first whatever the host's byte order, as WAV requires: 44100 (0xAC44) in
// four bytes becomes 44 AC 00 00.
void Put(std::ofstream& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((v >> (8 * i)) & 0xff));
}

bool WriteWav(const std::string& path, Samples s) {
    // short fades so no sound starts or ends with a click
    std::size_t fade = std::min<std::size_t>(s.size() / 4, Rate / 200);
    // At most 220 samples (5 ms) at each end. The quarter-length limit keeps the two fades from
    // overlapping, and under four samples the loop does not run, so k never divides by zero.
    for (std::size_t i = 0; i < fade; ++i) {
        float k = float(i) / float(fade);
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
    std::ofstream out(path, std::ios::binary);
    auto dataBytes = std::uint32_t(s.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 more header bytes, then the samples.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, Rate, 4);
    Put(out, Rate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    // Clamping comes first, since a sum beyond 1 would wrap in 16 bits. A sample of -1 becomes
    // -32767, stored as 01 80.
    for (float v : s) Put(out, std::uint32_t(std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767))), 2);
    if (!out) std::fprintf(stderr, "%s: write failed\n", path.c_str());
    return bool(out);
}

// A soft whoosh: low-passed noise whose brightness rises and falls.
Samples Slide() {
    Samples s = Silence(0.16f);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> noise(-1, 1);
    float low = 0, lower = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / float(s.size());
        float cutoff = 0.04f + 0.12f * std::sin(Pi * t);
        // Two one-pole filters in a row, the second smoothing the first, cut the highs more
        // steeply than one. Their coefficient runs from 0.04 at the ends to 0.16 halfway.
        low += cutoff * (noise(rng) - low);
        lower += cutoff * (low - lower);
        // The power moves the loudest point forward, to about t = 0.31 instead of 0.5.
        float envelope = std::sin(Pi * std::pow(t, 0.6f));
        s[i] = lower * envelope * 0.8f;
    }
    return s;
}

// Two bell-like notes a fifth apart.
Samples Paired() {
    Samples s = Silence(0.5f);
    auto note = [&](float start, float freq, float gain) {
        for (std::size_t i = std::size_t(start * Rate); i < s.size(); ++i) {
            float t = float(i) / Rate - start;
            // Rises over 5 ms, then decays; notes add into the same buffer, so the first rings on
            // under the second.
            float env = std::exp(-t * 7) * std::min(1.0f, t * 200);
            s[i] += gain * env * (std::sin(2 * Pi * freq * t) + 0.25f * std::sin(4 * Pi * freq * t) +
                                  0.08f * std::sin(6 * Pi * freq * t));
        }
    };
    note(0, 659.25f, 0.22f);
    note(0.08f, 987.77f, 0.2f);
    return s;
}

// A short soft pluck that falls in pitch, with a breath of noise.
Samples Tear() {
    Samples s = Silence(0.14f);
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> noise(-1, 1);
    float phase = 0, low = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / Rate;
        float freq = 180 + 260 * std::exp(-t * 30);
        // The phase is summed step by step because the frequency keeps changing, from 440 Hz down
        // towards 180.
        phase += 2 * Pi * freq / Rate;
        low += 0.25f * (noise(rng) - low);
        float env = std::exp(-t * 28) * std::min(1.0f, t * 400);
        s[i] = env * (0.3f * std::sin(phase) + 0.12f * low);
    }
    return s;
}

// A tiny wooden tick.
Samples Click() {
    Samples s = Silence(0.04f);
    for (std::size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / Rate;
        float env = std::exp(-t * 160);
        s[i] = 0.3f * env * (std::sin(2 * Pi * 1400 * t) + 0.4f * std::sin(2 * Pi * 2900 * t));
    }
    return s;
}

}  // namespace

bool WriteSounds(const std::string& dir) {
    bool ok = WriteWav(dir + "/Slide.wav", Slide());
    ok = WriteWav(dir + "/Paired.wav", Paired()) && ok;
    ok = WriteWav(dir + "/Tear.wav", Tear()) && ok;
    ok = WriteWav(dir + "/Click.wav", Click()) && ok;
    return ok;
}

}  // namespace AssetGen
