#pragma once

#include <QObject>

#include <array>
#include <vector>

class QTimer;

namespace window {

/// Why slots blink, which decides for how long.
enum class Blink {
    Contender, ///< the match that a player is waiting for
    Search,    ///< a player's slots, or a loser's path
    Refusal,   ///< the later match that stands in the way of a correction
    Result,    ///< where a result has just moved the players
};

/// Says which slots are dark at this moment. It changes no slot.
class Blinker : public QObject {
    Q_OBJECT
public:
    explicit Blinker(QObject* parent);

    /// Ends whatever was blinking.
    void Start(Blink kind, std::vector<int> blinking);
    void StopAll();

    bool IsDark(int slot) const;

signals:
    void Flipped(int slot);

private:
    void Tick();
    void FlipAll();

    std::array<QTimer*, 4> timers_{};
    std::vector<int> blinking_;
    int ticksLeft_ = 0;
    bool dark_ = false;
};

} // namespace window
