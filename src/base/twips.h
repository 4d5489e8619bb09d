#pragma once

/// Windows and pages are laid out in twips: 1440 to the inch, 15 to a logical pixel.
constexpr int TwipsPerPixel = 15;
constexpr int TwipsPerPoint = 20;

/// The nearest whole number of pixels.
constexpr int ToPixels(double twips) {
    return static_cast<int>(twips / TwipsPerPixel + (twips < 0 ? -0.5 : 0.5));
}

constexpr int ToTwips(int pixels) {
    return pixels * TwipsPerPixel;
}

struct TwipsPoint {
    int X = 0;
    int Y = 0;

    bool operator==(const TwipsPoint&) const = default;
};

struct TwipsSize {
    int Width = 0;
    int Height = 0;

    bool operator==(const TwipsSize&) const = default;
};

struct TwipsRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    constexpr int Right() const { return Left + Width; }
    constexpr int Bottom() const { return Top + Height; }
    constexpr bool Contains(TwipsPoint point) const {
        return point.X >= Left && point.X < Right() && point.Y >= Top && point.Y < Bottom();
    }

    bool operator==(const TwipsRect&) const = default;
};
