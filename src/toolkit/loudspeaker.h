#pragma once

#include "base/speaker.h"

#include <QBuffer>

#include <memory>

class QAudioSink;

namespace toolkit {

/// Plays through the default audio device. Without one there is silence, not an error.
class Loudspeaker final : public Speaker {
public:
    Loudspeaker();
    ~Loudspeaker() override;

    void Play(SoundId sound) override;

private:
    QBuffer samples_;
    /// Declared after the samples, so that it stops before they go.
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace toolkit
