/*
 * Computes the program's sounds instead of loading recordings. NotesOf turns a sound into a list
 * of notes, with Rattle building the longer runs of clicks, and Loudness gives the height of one
 * note's wave at a given moment. Synthesize samples each note and adds it into a shared buffer, so
 * notes may overlap.
 */
#include "toolkit/tones.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace toolkit {
namespace {

/// A struck note that dies away; times are in seconds.
struct Note {
    double Start;
    double Length;
    // In hertz, since the phase is worked out from it and a time in seconds.
    double Pitch;
    /// How much of the third harmonic it has: 0 is a pure bell, 1 a rasp.
    double Edge = 0.15;
};

constexpr double C5 = 523.25;
constexpr double E5 = 659.25;
constexpr double G5 = 783.99;
constexpr double C6 = 1046.5;

/// Short clicks, each gap `slowing` times the one before.
std::vector<Note> Rattle(int count, double gap, double slowing, double pitch) {
    std::vector<Note> notes;
    double start = 0;
    // The gap is added before it is stretched, so the first one is used as given: 0.035 with a
    // slowing of 1.07 puts clicks at 0, 0.035 and about 0.072. The pitch goes round in threes, for
    // example 900, 1008, 1116 and 900 again.
    for (int i = 0; i < count; ++i, start += gap, gap *= slowing)
        notes.push_back({start, 0.03, pitch * (1 + 0.12 * (i % 3)), 0.6});
    return notes;
}

std::vector<Note> NotesOf(SoundId sound) {
    switch (sound) {
    case SoundId::MoneyAdded:
        return {{0, 0.12, 1976}, {0.09, 0.5, 2637}};
    case SoundId::Click:
        return {{0, 0.03, 1800, 0.5}};
    case SoundId::Shuffle:
        return Rattle(12, 0.04, 1, 900);
    case SoundId::Draw:
        return {{0, 0.2, G5 / 2}, {0.14, 0.2, C5}, {0.28, 0.5, E5}};
    case SoundId::Result:
        return {{0, 0.25, G5}, {0.12, 0.5, C6}};
    case SoundId::OvertimeBuzz:
        return {{0, 0.4, 140, 1}, {0.35, 0.4, 140, 1}};
    case SoundId::Gavel:
        return {{0, 0.09, 210, 0.8}, {0.22, 0.09, 210, 0.8}, {0.44, 0.14, 180, 0.8}};
    case SoundId::Auction:
        return {{0, 0.3, 1320}, {0.13, 0.3, 1320}, {0.26, 0.7, 1320}};
    case SoundId::Chimes:
        return {{0, 0.9, G5, 0}, {0.35, 0.9, E5, 0}, {0.7, 1.2, C5, 0}};
    case SoundId::WheelReady:
        return {{0, 0.12, E5}, {0.16, 0.25, E5}};
    case SoundId::WheelSpin:
        return Rattle(26, 0.035, 1.07, 1300);
    case SoundId::WheelWinner:
        return {{0, 0.2, C5}, {0.12, 0.2, E5}, {0.24, 0.2, G5}, {0.36, 0.9, C6}, {0.36, 0.9, E5}};
    }
    return {};
}

double Loudness(const Note& note, double time) {
    constexpr double Attack = 0.003;
    const double phase = 2 * std::numbers::pi * note.Pitch * time;
    // The rise over the first 3 milliseconds avoids a click at the start. The squared fall leaves
    // a quarter of the loudness halfway through and reaches zero at the note's end.
    const double envelope = std::min(time / Attack, 1.0) * std::pow(1 - time / note.Length, 2);
    // Dividing by the sum of both strengths keeps the result between -1 and 1 whatever the edge.
    return envelope * (std::sin(phase) + note.Edge * std::sin(3 * phase)) / (1 + note.Edge);
}

} // namespace

QByteArray Synthesize(SoundId sound) {
    constexpr double Volume = 11000;
    std::vector<std::int16_t> samples;
    for (const Note& note : NotesOf(sound)) {
        const auto first = static_cast<std::size_t>(note.Start * ToneSampleRate);
        const auto count = static_cast<std::size_t>(note.Length * ToneSampleRate);
        // The buffer only grows, since a note may end before an earlier one does; the added
        // samples are zero, ready to be summed into. Two notes at full volume reach 22000, within
        // the 32767 that a sample can hold.
        samples.resize(std::max(samples.size(), first + count));
        for (std::size_t i = 0; i < count; ++i)
            samples[first + i] += static_cast<std::int16_t>(Volume * Loudness(note, double(i) / ToneSampleRate));
    }
    return {reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size() * sizeof samples[0])};
}

} // namespace toolkit
