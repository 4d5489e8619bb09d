/*
 * Synthesizes a sound into a buffer that the sink reads as it plays; a new sound cuts off the
 * last.
 */
#include "toolkit/loudspeaker.h"

#include "toolkit/tones.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

namespace toolkit {

Loudspeaker::Loudspeaker() = default;
Loudspeaker::~Loudspeaker() = default;

void Loudspeaker::Play(SoundId sound) {
    // The old sink must go before the buffer it reads is refilled.
    sink_.reset();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;

    // A QBuffer takes no new data while open.
    samples_.close();
    samples_.setData(Synthesize(sound));
    samples_.open(QIODevice::ReadOnly);

    QAudioFormat format;
    format.setSampleRate(ToneSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->start(&samples_);
}

} // namespace toolkit
