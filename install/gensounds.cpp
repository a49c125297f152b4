// The starter installation's sounds, synthesised here: the interface click,
// a gun shot, an explosion, the shots of every kind of weapon the fire
// command chooses a sound for, the sounds of a hit (a penetration, a shot
// that glances off, a small blast) and one music track (a short march that
// loops). The same code always gives the same bytes.
#include "install/shellfiles.h"

#include "common/safefile.h"
#include "common/wavfile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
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

// A volley of `rounds` reports `interval` seconds apart: each a crack of
// noise (`crack`) over a body of low noise and a tone of `boom` Hz that dies
// away at `decay` per second. `seed` varies the noise between weapons.
struct Volley {
    int rounds;
    double interval, crack, body, boom, decay;
    uint32_t seed;
};

std::vector<double> Gunfire(const Volley& v) {
    Noise noise;
    noise.state = v.seed;
    const double tail = 6.0 / v.decay;
    std::vector<double> s(std::size_t(kRate * ((v.rounds - 1) * v.interval + tail)));
    double low = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double n = noise.Next();
        low += 0.15 * (n - low);
        double sum = 0;
        for (int r = 0; r < v.rounds; ++r) {
            const double u = t - r * v.interval;
            if (u < 0) break;
            sum += v.crack * n * std::exp(-u * 60) +
                   std::exp(-u * v.decay) *
                       (v.body * low + 0.4 * std::sin(2 * kPi * v.boom * u) * std::exp(-u * 6));
        }
        s[i] = sum;
    }
    return s;
}

// Noise that swells and fades over `seconds`: a flame gun's roar or a
// rocket's rush, brighter with a larger `hiss`.
std::vector<double> Rush(double seconds, double hiss, uint32_t seed) {
    Noise noise;
    noise.state = seed;
    std::vector<double> s(std::size_t(kRate * seconds));
    double low = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double n = noise.Next();
        low += 0.1 * (n - low);
        const double swell = std::sin(kPi * t / seconds);
        s[i] = swell * (hiss * n + 1.8 * low);
    }
    return s;
}

// A shell striking armour: a sharp knock and the ring of the plate.
std::vector<double> Clang(double pitch) {
    Noise noise;
    std::vector<double> s(std::size_t(kRate * 0.8));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double ring = std::sin(2 * kPi * pitch * t) +
                            0.6 * std::sin(2 * kPi * pitch * 2.76 * t) +
                            0.3 * std::sin(2 * kPi * pitch * 5.4 * t);
        s[i] = 0.9 * noise.Next() * std::exp(-t * 80) + 0.35 * ring * std::exp(-t * 5);
    }
    return s;
}

// A round glancing off: a knock, then a whine falling from `from` Hz.
std::vector<double> Ricochet(double from) {
    Noise noise;
    std::vector<double> s(std::size_t(kRate * 0.6));
    double phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        phase += (from * std::exp(-t * 2.5)) / kRate;
        s[i] = 0.8 * noise.Next() * std::exp(-t * 90) +
               0.45 * std::sin(2 * kPi * phase) * std::min(1.0, t * 40) * std::exp(-t * 4);
    }
    return s;
}

// A short sharp blast, smaller than the explosion.
std::vector<double> SmallBlast() {
    return Gunfire({1, 0, 1.0, 2.2, 45, 6, 777});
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

// The effects by number, and the names of their files.
struct Effect {
    int number;
    const char* file;
    std::vector<double> (*make)();
};

// Shots by the fire command's sound table: rifles and pistols, machine guns,
// autocannon and flak, guns by their shell, mortars and smoke, aircraft
// weapons, flame; then the sounds of a hit.
const Effect kEffects[] = {
    {1, "shot.wav", Shot},
    {2, "blast.wav", SmallBlast},
    {4, "explode.wav", Explosion},
    {6, "airgun.wav",
     [] {
         return Gunfire({4, 0.12, 0.8, 1.2, 90, 12, 601});
     }},
    {8, "flame.wav", [] { return Rush(1.2, 0.5, 801); }},
    {9, "airmg.wav",
     [] {
         return Gunfire({10, 0.05, 0.7, 0.6, 160, 30, 901});
     }},
    {21, "smokepop.wav",
     [] {
         return Gunfire({1, 0, 0.3, 0.8, 120, 18, 2101});
     }},
    {22, "clang.wav", [] { return Clang(420); }},
    {23, "gunmedium.wav",
     [] {
         return Gunfire({1, 0, 1.0, 1.6, 65, 9, 2301});
     }},
    {25, "launch.wav", [] { return Rush(0.9, 1.0, 2501); }},
    {28, "mortar.wav",
     [] {
         return Gunfire({1, 0, 0.4, 1.2, 55, 10, 2801});
     }},
    {29, "mortar2.wav",
     [] {
         return Gunfire({1, 0, 0.4, 1.3, 48, 9, 2901});
     }},
    {51, "rifle.wav",
     [] {
         return Gunfire({1, 0, 1.0, 0.5, 180, 28, 5101});
     }},
    {52, "carbine.wav",
     [] {
         return Gunfire({1, 0, 0.9, 0.4, 210, 32, 5201});
     }},
    {53, "vehiclemg.wav",
     [] {
         return Gunfire({6, 0.08, 0.8, 0.5, 170, 30, 5301});
     }},
    {61, "pistol1.wav",
     [] {
         return Gunfire({1, 0, 0.7, 0.3, 260, 40, 6101});
     }},
    {62, "pistol2.wav",
     [] {
         return Gunfire({2, 0.18, 0.7, 0.3, 250, 40, 6201});
     }},
    {63, "pistol3.wav",
     [] {
         return Gunfire({3, 0.15, 0.7, 0.3, 240, 40, 6301});
     }},
    {64, "smg1.wav",
     [] {
         return Gunfire({5, 0.07, 0.7, 0.3, 230, 38, 6401});
     }},
    {65, "smg2.wav",
     [] {
         return Gunfire({7, 0.06, 0.7, 0.3, 220, 38, 6501});
     }},
    {66, "rifles.wav",
     [] {
         return Gunfire({3, 0.27, 0.9, 0.4, 190, 30, 6601});
     }},
    {73, "gunheavy.wav",
     [] {
         return Gunfire({1, 0, 1.0, 2.0, 50, 6, 7301});
     }},
    {74, "howitzer.wav",
     [] {
         return Gunfire({1, 0, 1.0, 2.4, 40, 4.5, 7401});
     }},
    {80, "aircannon.wav",
     [] {
         return Gunfire({4, 0.1, 0.8, 1.0, 110, 16, 8001});
     }},
    {81, "ricochet.wav", [] { return Ricochet(1800); }},
    {82, "ricochet2.wav", [] { return Ricochet(2600); }},
    {100, "autocannon.wav",
     [] {
         return Gunfire({3, 0.22, 0.9, 1.0, 100, 14, 10001});
     }},
    {101, "aircannon2.wav",
     [] {
         return Gunfire({5, 0.09, 0.8, 1.1, 95, 15, 10101});
     }},
    {200, "flak.wav",
     [] {
         return Gunfire({4, 0.2, 0.9, 1.1, 90, 14, 20001});
     }},
    {206, "lmg.wav",
     [] {
         return Gunfire({5, 0.09, 0.8, 0.5, 200, 30, 20601});
     }},
    {208, "mg.wav",
     [] {
         return Gunfire({7, 0.08, 0.8, 0.6, 180, 28, 20801});
     }},
    {209, "mgfast.wav",
     [] {
         return Gunfire({9, 0.05, 0.8, 0.5, 190, 30, 20901});
     }},
    {210, "mgslow.wav",
     [] {
         return Gunfire({5, 0.12, 0.8, 0.6, 170, 26, 21001});
     }},
    {211, "hmg.wav",
     [] {
         return Gunfire({6, 0.11, 0.9, 0.8, 140, 22, 21101});
     }},
    {212, "gunlight.wav",
     [] {
         return Gunfire({1, 0, 1.0, 1.3, 80, 12, 21201});
     }},
    {213, "pompom.wav",
     [] {
         return Gunfire({3, 0.3, 0.9, 0.9, 105, 15, 21301});
     }},
    {221, "gunhigh.wav",
     [] {
         return Gunfire({1, 0, 1.0, 1.5, 70, 10, 22101});
     }},
};

} // namespace

bool GenerateSounds(const fs::path& outDir, std::string& error) {
    const fs::path folder = outDir / "game data" / "sounds";
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::string list = "[soundeffects]\n";
    for (const Effect& e : kEffects) {
        if (!WriteSound(folder / e.file, e.make(), error)) return false;
        char key[16];
        std::snprintf(key, sizeof key, "sound%03d=", e.number);
        list += key;
        list += e.file;
        list += '\n';
    }
    list += "sound255=click.wav\n"
            "\n"
            "[soundtracks]\n"
            "track01=march.wav\n";
    if (!WriteSound(folder / "click.wav", Click(), error) ||
        !WriteSound(folder / "march.wav", March(), error))
        return false;
    if (!zr::WriteFileAtomic(folder / "SOUNDS.INI", list.data(), list.size())) {
        error = "cannot write " + (folder / "SOUNDS.INI").string();
        return false;
    }
    return true;
}

} // namespace shellfiles
