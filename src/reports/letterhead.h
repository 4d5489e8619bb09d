#pragma once

#include "reports/page_text.h"
#include "reports/print_target.h"
#include "tournament/app_state.h"

#include <QStringList>

// The hall's header and footer.

namespace reports {

/// Where the footer of a portrait letter page begins.
constexpr double FooterTop = 14600;
/// How much lower the second half of a sheet begins.
constexpr int LowerHalf = 7800;

enum class ManagerLine { Printed, Omitted };
enum class StatusLine { Printed, Omitted };

/// Logo, emblem, and the hall's name and address, `offset` twips down the page. Leaves the font serif, 8, plain.
void PrintHeader(PrintTarget& target, const AppState& state, ManagerLine manager = ManagerLine::Printed,
                 int offset = 0);

/// The hall's name and contacts from `y` down, and the tournament's status above them. Gives the last line's y.
double PrintFooting(PrintTarget& target, const AppState& state, StatusLine status = StatusLine::Omitted,
                    double y = FooterTop, Placement placement = Centered);

/// "Saturday, March 13, 2010 @ 7:30:00 PM", in the operator's locale.
QString LongMoment(const QDateTime& moment);
/// The same without the seconds.
QString ShortMoment(const QDateTime& moment);

/// The manager, the phone number and its extension.
QString InquiryContact(const HallRecord& hall);

/// The e-mail line and the web-site line; each is empty when the hall has none.
QStringList OnlineLines(const HallRecord& hall);

} // namespace reports
