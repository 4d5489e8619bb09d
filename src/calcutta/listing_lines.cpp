/*
 * Builds the text lines of the manager's two lists by padding and cutting each value to a fixed
 * width. Whoever changes a width must also adjust the matching header constant, since the headings
 * are plain strings.
 */
#include "calcutta/listing_lines.h"

#include "base/numbers.h"
#include "calcutta/wagers.h"

namespace calcutta {

QString ListingLine(const TourRecord& tour, int position, const PlayerRecord& player) {
    constexpr int NameWidth = 19;
    const auto nameColumn = [](const QString& name) { return AlignLeft(name.left(NameWidth), NameWidth); };
    const Wager wager = WagerAt(tour, position);
    const QString level = player.IsRated() ? player.Level.Trimmed() : "___";
    // The dashes fill the same 21 characters as a name of 19 and its split flag, so the amount
    // stays in its column.
    const QString sale = wager.By.Name.isEmpty() ? QString("------------------  -")
                                                 : QString(nameColumn(wager.By.Name) + (wager.Split ? " Y" : " N"));
    // An amount that fills its column or runs past it is written whole, and shifts the end of the line rather than
    // touch the split flag.
    const QString amount = MoneyColumn(wager.Amount);
    return AlignLeft(player.Alias.Trimmed(), 8) + "(" + SexLabels.at(static_cast<int>(tour.RosterSex[position])) + ")" +
           AlignRight(level, 3) + " " + nameColumn(player.FullName.Trimmed()) + " " + sale +
           (amount.startsWith(' ') ? amount : " " + amount);
}

QStringList HistoryLines(const PlayerRecord& player) {
    QStringList lines;
    // Entries are numbered from 1 and read from the highest down; unused ones are skipped, so the
    // list may be shorter than `HistoryLength` or empty.
    for (int number = HistoryLength; number >= 1; --number) {
        const HistoryEntry& entry = player.History[number];
        if (entry.Used) {
            // An entry without a prize gets dashes in place of the amount.
            lines << entry.Date.Raw() + (entry.Prize > 0 ? MoneyColumn(entry.Prize) : "   -----") + " " +
                         AlignRight(entry.Place.Trimmed().left(10), 10) + " " + entry.Tournament.Raw();
        }
    }
    return lines;
}

} // namespace calcutta
