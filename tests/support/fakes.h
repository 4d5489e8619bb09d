#pragma once

#include "base/clock.h"
#include "base/prompts.h"
#include "base/shell.h"
#include "base/speaker.h"

#include <QLocale>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

/// An operator who follows a script. A question that it has no answer for fails the test; a file or colour dialog
/// with no answer is cancelled.
class ScriptedPrompts final : public Prompts {
public:
    void WillAnswer(std::initializer_list<Answer> answers) { answers_.insert(answers_.end(), answers); }
    void WillAnswer(Answer answer) { answers_.push_back(answer); }
    void WillChoose(const QString& path) { files_.push_back(path); }
    void WillChoose(Color color) { colors_.push_back(color); }

    /// Every message and question since the last call.
    QStringList TakeTexts();
    QString LastText() const { return Shown.empty() ? QString() : Shown.back().Text; }

    std::optional<QString> ChooseFile(const FileRequest& request) override;
    std::optional<Color> ChooseColor(Color current) override;

    std::vector<Message> Shown;
    std::vector<FileRequest> FileRequests;
    /// Looks at the disk while a message is on screen, as a kill behind it would leave it.
    std::function<void(const Message&)> WhileShown;

private:
    Answer Show(const Message& message) override;

    std::deque<Answer> answers_;
    std::deque<QString> files_;
    std::deque<Color> colors_;
};

/// Stands still, at half past seven on a Saturday evening, until it is advanced.
class ManualClock final : public Clock {
public:
    void Advance(std::chrono::milliseconds time) { elapsed_ += time; }

    QDateTime Now() const override { return QDateTime({2010, 3, 13}, {19, 30}).addMSecs(elapsed_.count()); }
    std::chrono::milliseconds Elapsed() const override { return elapsed_; }

private:
    std::chrono::milliseconds elapsed_{};
};

struct RecordingSpeaker final : Speaker {
    void Play(SoundId sound) override { Played.push_back(sound); }

    std::vector<SoundId> Played;
};

/// Keeps what it is handed. While `Fails`, it opens nothing, as a desktop without a browser or mail program.
struct RecordingShell final : Shell {
    bool Launch(const QUrl& target) override {
        Opened << (target.isLocalFile() ? target.toLocalFile() : target.toString(QUrl::FullyEncoded));
        return !Fails;
    }

    QStringList Opened;
    bool Fails = false;
};

/// Makes the comma the decimal separator for as long as it lives.
class CommaLocale {
public:
    CommaLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~CommaLocale() { QLocale::setDefault(former_); }

private:
    QLocale former_;
};
