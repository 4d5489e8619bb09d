#include "window/chart_layout.h"

#include "base/money.h"
#include "bracket/drop_in_labels.h"
#include "bracket/second_final.h"

namespace window {
namespace {

constexpr int Pixel = TwipsPerPixel;
constexpr int ReturnLineY = 9895;
constexpr TwipsSize RackSize{450, 270};
constexpr TwipsSize KnockOutSize{240, 240};
constexpr TwipsSize GrimSize{360, 345};
constexpr TwipsSize TrophySize{360, 480};
constexpr int LoserLabelHeight = 150;
constexpr std::array<int, GrimMarkCount> GrimSlots{97, 105, 113, 117, 121, 123, 125, 126, 127};

/// Half of `twips`, with a half going to the even neighbour.
int Half(int twips) {
    return RoundToInt(twips / 2.0);
}

class Surveyor {
public:
    explicit Surveyor(const ChartForm& form)
        : large_(form.Bracket64), width_(large_ ? 765 : 960), height_(large_ ? 150 : 225), base_(form.Squeezed ? -120
                                                                                                 : large_      ? 2280
                                                                                                               : 2355),
          overlap_(!form.Squeezed ? 0
                   : large_       ? 245
                                  : 285),
          pitch_(width_ + Pixel - overlap_) {
        chart_.Form = form;
    }

    ChartLayout Survey() {
        PlaceWinners();
        PlaceLosers();
        PlaceFinals();
        ConnectPairs();
        ConnectFinals();
        LetterDropIns();
        return std::move(chart_);
    }

private:
    TwipsRect& At(int slot) { return *chart_.Slots[slot]; }
    void Put(int slot, int x, int y) { chart_.Slots[slot] = TwipsRect{x, y, width_, height_}; }

    /// The top of a slot that is level with the middle of the pair that starts at `odd`.
    int Between(int odd) { return Half(At(odd).Top + At(odd + 1).Top); }

    void PutColumn(int first, int last, int x, int y, int step) {
        for (int slot = first; slot <= last; ++slot, y += step)
            Put(slot, x, y);
    }

    void PlaceWinners() {
        if (large_) {
            for (int slot = 1; slot <= 64; ++slot)
                Put(slot, base_ + 7230 - width_ - Pixel, 135 + (slot - 1) * 150 + (slot % 2 ? 45 : 15));
            PutColumn(65, 96, base_ + 7230, 240, 300);
        } else {
            for (int slot = 65; slot <= 96; ++slot)
                Put(slot, base_ + 6000, 210 + (slot - 65) * 300 - (slot % 2 ? 30 : 75));
        }
        int x = At(65).Left + (large_ ? pitch_ : width_ + Pixel);
        for (int feeder = 65, first = 97, count = 16; count > 0; count /= 2, x += pitch_) {
            PutColumn(first, first + count - 1, x, Between(feeder), 9600 / count);
            feeder = first;
            first += count;
        }
    }

    void PlaceLosers() {
        if (large_) {
            PutColumn(129, 160, base_ + 5670, 240, 300);
            PutColumn(161, 192, At(160).Left - width_ - 75 + overlap_, 90, 300);
            for (int slot = 162; slot <= 192; slot += 2)
                At(slot).Width = 825;
        }
        int x = large_ ? base_ + overlap_ + 4050 : base_ + 5025;
        PutColumn(193, 208, x, large_ ? 240 : 308, 600);
        PutColumn(209, 224, x -= pitch_, Between(193), 600);
        PutColumn(225, 232, x -= pitch_, Between(209), 1200);
        PutFourFed(233, x -= pitch_, 225, 227, 975);
        PutFourFed(237, x, 229, 231, 975);
        PutFourFed(241, x -= pitch_, 233, 239, 1395);
        PutFourFed(245, x -= pitch_, 241, 243, 1645);
        Put(249, x -= pitch_, Between(245));
        Put(250, x, Between(247));
        x -= pitch_ - (large_ ? 0 : overlap_);
        Put(251, x, Between(249));
        Put(252, x, 8115);
    }

    /// Two pairs: the outer slots are level with the pairs that feed them, the inner ones `gap` further in.
    void PutFourFed(int first, int x, int upperFeeder, int lowerFeeder, int gap) {
        Put(first, x, Between(upperFeeder));
        Put(first + 1, x, At(first).Top + gap);
        Put(first + 3, x, Between(lowerFeeder));
        Put(first + 2, x, At(first + 3).Top - gap);
    }

    void PlaceFinals() {
        Put(253, At(127).Left, Half(2 * ReturnLineY - height_));
        const int x = At(127).Left + pitch_;
        Put(255, x, 7275);
        if (chart_.Form.SecondFinal) {
            Put(128, x, 6345);
            Put(254, x, 8220);
        }
    }

    void Bar(int x, int top, int bottom) { chart_.Connectors.push_back({{x, top}, {x, bottom}}); }

    void ConnectPairs() {
        const int lastStarter = large_ ? 64 : 96;
        for (int odd = 1; odd <= 251; odd += 2) {
            if (odd == 127 || !chart_.Slots[odd])
                continue;
            const TwipsRect upper = At(odd);
            const int bottom = odd > 128 && odd <= 192 ? upper.Top + 435 : At(odd + 1).Bottom();
            if (odd < 127)
                Bar(upper.Right(), upper.Top, bottom);
            if (odd > 127 || odd < lastStarter)
                Bar(upper.Left - Pixel, upper.Top, bottom);
        }
    }

    void ConnectFinals() {
        const int y = Half(At(252).Bottom() + At(251).Top);
        const int x = At(252).Left - (large_ ? 750 - 2 * overlap_ : 450 - overlap_ + Pixel);
        chart_.Connectors.push_back({{At(252).Left - Pixel, y}, {x, y}});
        Bar(x, y, ReturnLineY);
        chart_.Connectors.push_back({{x, ReturnLineY}, {At(126).Right() + Pixel, ReturnLineY}});

        Bar(At(253).Right() - overlap_, At(127).Top, At(253).Bottom());
        if (chart_.Form.SecondFinal)
            Bar(At(254).Left + width_ / 3, At(128).Bottom(), At(254).Top);
    }

    void Letter(int slot, int number) {
        const int x = slot > 128 ? At(slot).Right() + 60 : At(slot).Left - 330;
        chart_.Letters.push_back({slot, number, {x, At(slot).Top + (large_ ? 15 : 75)}});
    }

    void LetterDropIns() {
        for (int slot = 1; slot <= SlotCount; ++slot)
            if (const int number = bracket::DropInLabelNumber(slot, large_, chart_.Form.Order))
                Letter(slot, number);
    }

    ChartLayout chart_;
    bool large_;
    int width_;
    int height_;
    int base_;
    int overlap_;
    /// From one round's column to the next.
    int pitch_;
};

TwipsRect Sized(int left, int top, TwipsSize size) {
    return {left, top, size.Width, size.Height};
}

} // namespace

std::optional<ChartLine> ChartLayout::RaceLine(int slot) const {
    // The two slots of a starting pair touch, so their lines go round the outside.
    const bool starter = slot <= (Form.Bracket64 ? 64 : 96);
    const bool odd = slot % 2 == 1;
    if (slot == 255 || (slot < 64 && !odd))
        return std::nullopt;
    const bool under = slot == 128 || (slot != 253 && odd != starter);
    const TwipsRect& box = *Slots[slot];
    const int y = under ? box.Bottom() : box.Top - Pixel;
    return ChartLine{{box.Left, y}, {box.Right(), y}};
}

TwipsRect ChartLayout::Rack(int slot) const {
    const TwipsRect& upper = *Slots[slot];
    const TwipsRect& lower = *Slots[slot == 127 ? 253 : slot + 1];
    return Sized(slot <= 127 ? upper.Right() : upper.Left - RackSize.Width,
                 Half(upper.Top + lower.Bottom() - RackSize.Height) - (slot == 127 ? 45 : 0), RackSize);
}

TwipsRect ChartLayout::LoserLabelRoom(int slot) const {
    const TwipsRect& upper = *Slots[slot];
    const TwipsSize size{upper.Width - 60, LoserLabelHeight};
    if (slot == 253)
        return Sized(upper.Left + 30, 7260, size);
    // On the winners' side the middle of the pair is taken by the drop-in letter.
    const int lift = slot > 127 ? 0 : (slot == 125 ? 180 : 105) + (Form.Bracket64 ? 30 : 0);
    const int top = Half(upper.Top + Slots[slot + 1]->Bottom() - LoserLabelHeight);
    return Sized(upper.Left + Pixel, top - lift, size);
}

TwipsRect ChartLayout::KnockOutMark(int slot) const {
    const TwipsRect& box = *Slots[slot];
    return Sized(box.Left + (box.Width - KnockOutSize.Width) / 2, box.Top + (Form.Bracket64 ? -45 : 30), KnockOutSize);
}

TwipsRect ChartLayout::GrimMark(int index) const {
    const TwipsRect& box = *Slots[GrimSlots[index]];
    return Sized(box.Left + 120, box.Top - (GrimSlots[index] == 126 ? 375 : 345), GrimSize);
}

TwipsRect ChartLayout::Trophy(int slot) const {
    return Sized(Slots[slot]->Left + 450, Slots[slot]->Top - 495, TrophySize);
}

std::optional<int> ChartLayout::SlotAt(TwipsPoint point) const {
    // Where the two slots of a pair overlap, the odd one lies on top.
    for (int slot = 1; slot <= SlotCount; ++slot)
        if (Slots[slot] && Slots[slot]->Contains(point))
            return slot;
    return std::nullopt;
}

ChartLayout LayOutChart(const ChartForm& form) {
    return Surveyor(form).Survey();
}

ChartForm FormOf(const AppState& state, bool squeezed) {
    return {state.Bracket64(), squeezed, bracket::ShowsSecondFinal(state.mytour), state.loserOrder};
}

} // namespace window
