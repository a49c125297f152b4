// The starter installation's sounds, synthesised here: the interface click,
// a gun shot, an explosion and one music track (a short march that loops).
// The same code always gives the same bytes.
#include "install/shellfiles.h"

#include "common/safefile.h"
#include "common/wavfile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace fs = std::filesystem;

namespace shellfiles {

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// Deterministic noise in -1..1.
struct Noise {
    uint32_t state = 12345;
    double Next() {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 23) - 1.0;
    }
};

// Signal samples in -1..1 as unsigned 8-bit samples.
std::string ToSamples(const std::vector<double>& signal) {
    std::string out(signal.size(), '\0');
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double v = std::clamp(signal[i], -1.0, 1.0);
        out[i] = char(uint8_t(std::lround(128.0 + v * 127.0)));
    }
    return out;
}

std::vector<double> Click() {
    std::vector<double> s(std::size_t(kRate * 0.02));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        s[i] = 0.8 * std::sin(2 * kPi * 2200 * t) * std::exp(-t * 350);
    }
    return s;
}

// A crack of noise over a short low thump.
std::vector<double> Shot() {
    Noise noise;
    std::vector<double> s(std::size_t(kRate * 0.35));
    double low = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double n = noise.Next();
        low += 0.2 * (n - low);
        s[i] = 0.9 * n * std::exp(-t * 40) + 0.8 * low * std::exp(-t * 9) +
               0.5 * std::sin(2 * kPi * 70 * t) * std::exp(-t * 14);
    }
    return s;
}

// A blast of filtered noise that rumbles away.
std::vector<double> Explosion() {
    Noise noise;
    std::vector<double> s(std::size_t(kRate * 1.4));
    double low = 0, lower = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double n = noise.Next();
        low += 0.08 * (n - low);
        lower += 0.02 * (low - lower);
        const double attack = std::min(1.0, t * 200);
        s[i] = attack * (2.5 * low * std::exp(-t * 3.5) + 6.0 * lower * std::exp(-t * 1.8) +
                         0.4 * n * std::exp(-t * 25));
    }
    return s;
}

// Eight bars of a march in 2/4 at 112 beats a minute: a tune of soft square
// notes over a bass on the beats and a snare on the off-beats.
std::vector<double> March() {
    // Semitones from A4 of the tune, one per eighth note; 99 is a rest.
    const int tune[] = {-9, -9, -5, -2, 3, 99, -2, 99, 0, 0,  -2, -5, -2, 99, 99, 99,
                        -9, -9, -5, -2, 3, 99, 7,  99, 5, 3,  0,  -2, 3,  99, 99, 99,
                        7,  7,  5,  3,  0, 99, 3,  99, 5, 5,  3,  0,  -2, 99, 99, 99,
                        -9, -5, -2, 0,  3, 99, -2, 99, 0, -2, -5, -7, -9, 99, 99, 99};
    const int bass[] = {-21, -14, -21, -14, -16, -9, -16, -9};
    const double eighth = 60.0 / 112 / 2;
    const int notes = int(sizeof tune / sizeof tune[0]);
    std::vector<double> s(std::size_t(kRate * eighth * notes));
    Noise noise;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const int step = std::min(int(t / eighth), notes - 1);
        const double inNote = t - step * eighth;
        double v = 0;
        if (tune[step] != 99) {
            const double f = 440 * std::pow(2.0, tune[step] / 12.0);
            const double phase = std::fmod(t * f, 1.0);
            v +=
                0.22 * (phase < 0.5 ? 1 : -1) * std::exp(-inNote * 3) * std::min(1.0, inNote * 300);
        }
        const int beat = step / 2;
        const double inBeat = t - beat * 2 * eighth;
        if (step % 2 == 0) {
            const double f = 440 * std::pow(2.0, bass[beat % 8] / 12.0);
            v += 0.35 * std::sin(2 * kPi * f * t) * std::exp(-inBeat * 5);
        } else {
            v += 0.25 * noise.Next() * std::exp(-inNote * 30);
        }
        s[i] = v;
    }
    return s;
}

bool WriteSound(const fs::path& file, const std::vector<double>& signal, std::string& error) {
    const std::string wav = zr::EncodeWav8(ToSamples(signal), kRate);
    if (!zr::WriteFileAtomic(file, wav.data(), wav.size())) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

} // namespace

bool GenerateSounds(const fs::path& outDir, std::string& error) {
    const fs::path folder = outDir / "game data" / "sounds";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!WriteSound(folder / "click.wav", Click(), error) ||
        !WriteSound(folder / "shot.wav", Shot(), error) ||
        !WriteSound(folder / "explode.wav", Explosion(), error) ||
        !WriteSound(folder / "march.wav", March(), error))
        return false;
    const std::string list = "[soundeffects]\n"
                             "sound001=shot.wav\n"
                             "sound004=explode.wav\n"
                             "sound255=click.wav\n"
                             "\n"
                             "[soundtracks]\n"
                             "track01=march.wav\n";
    if (!zr::WriteFileAtomic(folder / "SOUNDS.INI", list.data(), list.size())) {
        error = "cannot write " + (folder / "SOUNDS.INI").string();
        return false;
    }
    return true;
}

} // namespace shellfiles
