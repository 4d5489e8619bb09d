#pragma once

#include "core/player_file.h"
#include "players/player_form.h"

#include <QString>

#include <optional>
#include <vector>

namespace players {

enum class ListingFilter { All, Women, Men, WomensTeams, MensTeams, MixedTeams, SinglePlayers };

/// The active records of the player database, in the order of their aliases.
class Listing {
public:
    /// Reads the database anew. False when it can't be read to its end; what was read is listed.
    bool LoadBook(const PlayerFile& file);

    /// Reads nothing: it chooses among the records of the last `LoadBook`.
    void SetFilter(ListingFilter filter);
    ListingFilter Filter() const { return filter_; }

    int Count() const { return static_cast<int>(shown_.size()); }
    int IdAt(int row) const { return At(row).Id; }
    /// A blank, the alias in eight characters, the Id# in four digits, a blank and the name.
    QString Line(int row) const;

    std::optional<int> RowOf(int id) const;
    /// The first line after `row` that contains `text` in any case, going on from the top after the last.
    std::optional<int> FindNext(const QString& text, int row) const;

private:
    struct Entry {
        int Id;
        QString Alias;
        QString SortKey;
        Text<25> Name;
        std::optional<players::Sex> Sex;
        bool Team;
    };

    const Entry& At(int row) const { return entries_[shown_[row]]; }
    bool Admits(const Entry& entry) const;

    std::vector<Entry> entries_;
    /// Indexes into `entries_`.
    std::vector<int> shown_;
    ListingFilter filter_ = ListingFilter::All;
};

} // namespace players
