/*
 * Prints the parts that reports share: the hall's header, its footer with an optional status line,
 * and the date and contact texts used in them. PrintHeader paints logo and emblem first, then sets
 * the font afresh and centres the hall's lines between them. PrintFooting works downwards from a
 * given y and takes its lines from InquiryContact and OnlineLines. Both change the target's font
 * and leave it changed, so a caller sets its own font afterwards.
 */
#include "reports/letterhead.h"

#include "reports/page_text.h"

#include <QLocale>
#include <QSize>

namespace reports {
namespace {

constexpr int Edge = 200;
constexpr TwipsSize EmblemSize{ToTwips(260), ToTwips(75)};
constexpr TwipsSize BuiltInLogoSize{ToTwips(164), ToTwips(95)};
/// A larger logo would cover the hall's name or the report's title.
constexpr QSize LogoRoom{3900, 1350};

void PaintLogo(PrintTarget& target, const AppState& state, int top) {
    const QString path = state.myhall.LogoPath.Trimmed();
    // No path and a picture whose size can't be had end alike, with the built-in logo.
    const auto natural = path.isEmpty() ? std::nullopt : target.PictureSize(path);
    if (!natural) {
        target.PaintArt(state.presentation.Art("report-logo"),
                        {800, top, BuiltInLogoSize.Width, BuiltInLogoSize.Height});
        return;
    }
    QSize size(natural->Width, natural->Height);
    // Bounding the size by itself first means a picture can shrink but not grow. One of 7800 by
    // 2000 is bounded to 3900 by 1350 and scaled to 3900 by 1000; one of 1000 by 500 stays as it
    // is.
    size.scale(size.boundedTo(LogoRoom), Qt::KeepAspectRatio);
    target.PaintFile(path, {Edge, top, size.width(), size.height()});
}

/// Empty during the set-up.
QString StatusPrefix(const AppState& state) {
    const TourRecord& tour = state.mytour;
    // The order decides: a simulation is named as such whatever the tournament's state, and play
    // in progress comes before the closed flag.
    if (state.IsSimulation())
        return "TOUR SIMULATION / ";
    if (tour.State == TournamentState::InProgress)
        return "IN PROGRESS / CURRENT positions as of ";
    if (tour.Closed)
        return "OFFICIAL RESULTS / ";
    return tour.State == TournamentState::Completed ? "UNOFFICIAL RESULTS / Positions as of " : "";
}

QString Moment(const QDateTime& moment, const QString& timeFormat) {
    const QLocale locale;
    return locale.toString(moment.date(), QLocale::LongFormat) + " @ " + locale.toString(moment.time(), timeFormat);
}

} // namespace

void PrintHeader(PrintTarget& target, const AppState& state, ManagerLine manager, int offset) {
    const HallRecord& hall = state.myhall;
    PaintLogo(target, state, offset + Edge);
    target.PaintArt(state.presentation.Art("report-emblem"), {target.Size().Width - EmblemSize.Width - Edge,
                                                              offset + Edge, EmblemSize.Width, EmblemSize.Height});

    target.Font = {.Family = Face::Serif, .Italic = true};
    // The emblem's width and margin come off both sides, because a centred name grows to the left
    // and right equally.
    PrintFitted(target, hall.HallName.Trimmed(), Centered, 14, Bold, offset + 150,
                target.Width() - 2 * (EmblemSize.Width + Edge));
    target.Font.Italic = false;
    const auto line = [&](const QString& text, int y) { PF(target, text, Centered, 8, Regular, offset + y); };
    line(hall.Street.Trimmed(), 500);
    line(hall.City.Trimmed() + ", " + hall.State.Trimmed(), 700);
    line("Tel: " + hall.AreaCode.Trimmed() + " " + hall.Phone.Trimmed(), 930);
    if (manager == ManagerLine::Printed)
        line("Tournament manager: " + hall.Manager.Trimmed(), 1130);
}

double PrintFooting(PrintTarget& target, const AppState& state, StatusLine status, double y, Placement placement) {
    const HallRecord& hall = state.myhall;
    target.Font.Family = Face::Serif;
    // An empty prefix drops the whole status line, time included.
    if (const QString prefix = StatusPrefix(state); status == StatusLine::Printed && !prefix.isEmpty())
        PF(target, prefix + LongMoment(state.clock.Now()), placement, 7, Bold, y - 300);

    PF(target, hall.HallName.Trimmed(), placement, 7, Regular, y);
    // The y moves on for printed lines alone, so no gap is left. From 14600, the inquiries go to
    // 14800 and the e-mail to 15000; without an e-mail the website takes 15000, and that is
    // returned.
    for (const QString& line : QStringList{"Tournaments inquiries: " + InquiryContact(hall)} + OnlineLines(hall)) {
        if (!line.isEmpty())
            PF(target, line, placement, 7, Regular, y += 200);
    }
    return y;
}

// The zone is cut from the format before the time is formatted, since removing letters from the
// finished text could damage words. A format "h:mm:ss AP (t)" becomes "h:mm:ss AP".
QString LongMoment(const QDateTime& moment) {
    // Qt's long time ends with the time zone.
    return Moment(moment, QLocale().timeFormat(QLocale::LongFormat).remove(u't').remove("()").trimmed());
}

QString ShortMoment(const QDateTime& moment) {
    return Moment(moment, QLocale().timeFormat(QLocale::ShortFormat).remove(":ss"));
}

QString InquiryContact(const HallRecord& hall) {
    const QString contact = hall.Manager.Trimmed() + " " + hall.Phone.Raw();
    return hall.PhoneExt.IsBlank() ? contact : contact + " Ext: " + hall.PhoneExt.Trimmed();
}

QStringList OnlineLines(const HallRecord& hall) {
    // The list has two entries in this order even when one is empty, so callers must skip empties,
    // as PrintFooting does.
    return {hall.Email.IsBlank() ? QString() : "Email: " + hall.Email.Trimmed(),
            hall.WebSite.IsBlank() ? QString() : "Website: " + hall.WebSite.Trimmed()};
}

} // namespace reports
