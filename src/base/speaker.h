#pragma once

enum class SoundId {
    MoneyAdded = 101,
    Click = 102,
    Shuffle = 103,
    Draw = 104,
    Result = 105,
    OvertimeBuzz = 106,
    Gavel = 107,
    Auction = 108,
    Chimes = 109,
    WheelReady = 110,
    WheelSpin = 111,
    WheelWinner = 112,
};

class Speaker {
public:
    virtual ~Speaker() = default;

    /// Returns at once, and cuts off a sound that is still playing.
    virtual void Play(SoundId sound) = 0;
};
