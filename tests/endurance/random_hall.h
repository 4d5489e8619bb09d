#pragma once

#include "app/program.h"
#include "support/playing_hall.h"

#include <QStringList>

#include <optional>

// These tests run briefly, from a fixed seed. For a long run, set KORDAVEX_ROUNDS and KORDAVEX_SEED.

int Rounds(int byDefault);
quint32 Seed();

/// An operator who answers at random, and never ends the program.
class RandomPrompts final : public Prompts {
public:
    RandomPrompts(Random& random, QString folder) : random_(random), folder_(std::move(folder)) {}

    std::optional<QString> ChooseFile(const FileRequest& request) override;
    std::optional<Color> ChooseColor(Color current) override;

    /// The texts of the messages shown.
    QStringList Told;

private:
    Answer Show(const Message& message) override;

    Random& random_;
    QString folder_;
};

/// The whole program, over a data folder that holds one event in set-up, in play and closed: a handicapped mixed
/// knock-out with a Calcutta and a break pool.
class RandomHall {
public:
    static inline const QStringList Tournaments{"planned.tor", "playing.tor", "closed.tor"};

    RandomHall(quint32 seed, int players);

    template <typename Range>
    auto Any(const Range& range) {
        return range[random.Between(0, static_cast<int>(std::ssize(range)) - 1)];
    }

    PlayingHall disk;
    Random random;
    RandomPrompts prompts;
    AppState state;
    /// What has gone to the error window.
    QStringList errors;
    std::optional<app::Program> program;
};
