/*
 * Lays out the summary card as text lines with fixed heights. `SummaryLines` places the hall and
 * the title, then the terms of play, then the contacts, and `CardShowsSwitch` decides whether the
 * web site has to make room. Heights are absolute, so a longer block does not push down what
 * follows it.
 */
#include "setup/summary.h"

#include "setup/event_texts.h"

#include <QStringList>

namespace setup {
namespace {

constexpr Typeface HallType{.Family = Face::Serif, .Points = 12, .Bold = true};
constexpr Typeface TitleType{.Family = Face::Serif, .Points = 14, .Bold = true, .Italic = true};
constexpr Typeface CallType{.Family = Face::Serif, .Points = 10, .Bold = true};
constexpr Typeface BodyType{.Family = Face::Serif, .Points = 8};
constexpr Typeface SmallType{.Family = Face::Serif, .Points = 7};

// Seven lines in each case, as a tournament without a Calcutta still gets its line.
QStringList Terms(const TourRecord& tour) {
    return {OpenToLine(tour),
            "Draw time: " + DrawDate(tour) + " at " + tour.DrawTime.Trimmed() + " sharp.",
            FormatLine(tour),
            FeeLine(tour),
            PrizeLine(tour),
            BreakPoolLine(tour),
            tour.HasCalcutta() ? "Calcutta auction: YES." : "Calcutta auction: N/A"};
}

QStringList Contacts(const HallRecord& hall, const TourRecord& tour) {
    QStringList contacts{"Inquiry: " + hall.Manager.Trimmed() + " " + hall.Phone.Raw()};
    // The extension joins the inquiry line, so it takes up no height of its own.
    if (!hall.PhoneExt.IsBlank())
        contacts.first() += " Ext: " + hall.PhoneExt.Trimmed();
    if (!hall.Email.IsBlank())
        contacts << "Email: " + hall.Email.Trimmed();
    if (!hall.WebSite.IsBlank() && !CardShowsSwitch(tour))
        contacts << "Website: " + hall.WebSite.Trimmed();
    return contacts;
}

} // namespace

bool CardShowsSwitch(const TourRecord& tour) {
    return tour.Elimination == EliminationFormat::Mixed && !tour.IsDrawn();
}

std::vector<CardLine> SummaryLines(const HallRecord& hall, const TourRecord& tour) {
    const bool noted = !tour.DrawNote.IsBlank();
    std::vector<CardLine> lines{{hall.HallName.Trimmed(), 0, HallType},
                                {hall.Street.Trimmed(), 320, SmallType},
                                {hall.State.Trimmed() + " " + hall.Country.Trimmed(), 520, SmallType},
                                {tour.TourName.Trimmed() + " Tour", noted ? 720 : 750, TitleType}};
    // Line k of a block lands at `top + spacing * k`, so three contacts from 3600 stand at 3600,
    // 3800 and 4000.
    const auto addBlock = [&](const QStringList& texts, int top, int spacing, const Typeface& type) {
        for (int line = 0; const QString& text : texts)
            lines.push_back({text, top + spacing * line++, type});
    };
    // A note makes eight lines, which start higher and stand closer: the last is at 1050 + 7 * 255
    // = 2835, against 2780 without a note. One more term would put a noted card's last line at
    // 3090, right on the "Register early !" line.
    if (noted)
        addBlock(QStringList(tour.DrawNote.Trimmed()) + Terms(tour), 1050, 255, BodyType);
    else
        addBlock(Terms(tour), 1100, 280, BodyType);
    lines.push_back({"Register early !", 3090, CallType});
    lines.push_back({QString("Entries limited to %1 players").arg(tour.MaxEntries), 3360, BodyType});
    addBlock(Contacts(hall, tour), 3600, 200, SmallType);
    return lines;
}

} // namespace setup
