/*
 * Turns a sound's notes into one buffer of samples. Each note is synthesised into its own stretch,
 * as a sum of decaying sine partials or, for Paper, as filtered noise. Notes add to what is
 * already there, so overlapping ones mix, and the finished buffer is scaled once.
 */
#include "Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>

namespace soundmaker {
namespace {

using std::numbers::pi;

struct Partial {
    double ratio;  ///< Of the note's frequency.
    double gain;
    double damping;  ///< How many times faster than the note it dies away.
};

std::vector<Partial> PartialsOf(Voice voice)
{
    switch (voice) {
    case Voice::Wood:
        return {{1, 1, 1.2}, {2.57, 0.4, 2.5}, {4.1, 0.15, 4}};
    case Voice::Marimba:
        return {{1, 1, 1}, {2, 0.12, 1.5}, {4, 0.22, 4}};
    case Voice::Bell:
        return {{1, 1, 1}, {1.004, 0.25, 1}, {2, 0.22, 1.8}, {3.01, 0.08, 3}, {5.4, 0.04, 7}};
    case Voice::Metal:
        return {{1, 1, 1}, {1.51, 0.25, 1.5}, {2.76, 0.3, 2}};
    case Voice::Paper:
        break;
    }
    return {};
}

std::size_t SampleCount(double seconds)
{
    return static_cast<std::size_t>(seconds * SampleRate);
}

double Frequency(const Note& note, double progress)
{
    constexpr double middleC = 261.6256;
    return middleC * std::exp2((note.pitch + note.glide * progress) / 12);
}

void AddStruck(const Note& note, std::span<double> out)
{
    constexpr double attackSamples = 0.003 * SampleRate;  // Any sharper and the onset clicks.
    constexpr double decay = 4.5;

    for (const Partial& partial : PartialsOf(note.voice)) {
        double phase = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double progress = double(i) / double(out.size());
            const double frequency = Frequency(note, progress) * partial.ratio;
            // A partial at or above half the sample rate would fold back as a false lower tone, so
            // it ends here.
            if (frequency >= SampleRate / 2.0)
                break;
            // Summing the phase step by step keeps the wave continuous while the frequency glides.
            phase += 2 * pi * frequency / SampleRate;
            const double attack = std::min(1.0, double(i) / attackSamples);
            // With damping 1 the exponential ends near 0.011, so this factor takes the rest down
            // to silence.
            const double release = 1 - std::pow(progress, 4);
            const double envelope = attack * std::exp(-decay * partial.damping * progress) * release;
            out[i] += note.gain * partial.gain * envelope * std::sin(phase);
        }
    }
}

/// White noise through a state-variable band-pass filter.
void AddRustle(const Note& note, std::span<double> out, std::minstd_rand& random)
{
    constexpr double bandwidth = 0.6;

    double low = 0;
    double band = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double progress = double(i) / double(out.size());
        // The standard distributions differ between libraries; the engine does not.
        const double noise = 2.0 * double(random()) / double(std::minstd_rand::max()) - 1;
        const double tuning = 2 * std::sin(pi * Frequency(note, progress) / SampleRate);
        low += tuning * band;
        band += tuning * (noise - low - bandwidth * band);
        // The power of 0.7 moves the loudest point forward, to about 37% of the note.
        const double swell = std::sin(pi * std::pow(progress, 0.7));
        // The filter's gain at its centre is about 1 / bandwidth, which the last factor cancels.
        out[i] += note.gain * swell * swell * band * bandwidth;
    }
}

}

std::vector<double> Render(const Sound& sound)
{
    std::vector<double> samples;
    // The default seed makes every call start alike, while sharing one engine gives successive
    // Paper notes different noise.
    std::minstd_rand random;
    for (const Note& note : sound.notes) {
        const std::size_t start = SampleCount(note.start);
        const std::size_t length = SampleCount(note.length);
        // Only ever grows, with zeros. The span must be taken afterwards, as resizing may move the
        // buffer.
        samples.resize(std::max(samples.size(), start + length));
        const auto out = std::span(samples).subspan(start, length);
        if (note.voice == Voice::Paper)
            AddRustle(note, out, random);
        else
            AddStruck(note, out);
    }

    double loudest = 0;
    for (const double sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    // A silent sound stays as it is, which avoids dividing by zero.
    if (loudest > 0) {
        for (double& sample : samples)
            sample *= sound.peak / loudest;
    }
    return samples;
}

}
