#pragma once

#include "base/speaker.h"

#include <QByteArray>

namespace toolkit {

constexpr int ToneSampleRate = 44100;

/// One of the program's sounds, as 16-bit mono samples.
QByteArray Synthesize(SoundId sound);

} // namespace toolkit
