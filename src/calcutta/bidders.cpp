/*
 * Translates between the player database and the owners of the Calcutta. An inactive record is a
 * regular bidder and an active one a player, and the two keep an owner's details in different
 * fields. `OwnerFrom` reads both kinds, but `WriteDetails` knows only the bidder's layout, so
 * whatever writes through it must keep to inactive records.
 */
#include "calcutta/bidders.h"

#include "core/names.h"

#include <algorithm>

namespace calcutta {
namespace {

// `WriteDetails` and `OwnerFrom` must use the same element, or a memo would not come back.
constexpr int MemoText = 1;
// The message in `OfferToKeep` spells this number out, so the two have to change together.
constexpr int ShortestName = 5;

void WriteDetails(PlayerRecord& record, const Owner& owner, Blanks blanks) {
    const auto write = [blanks](auto& field, const QString& text) {
        // With `Keep`, an empty city leaves the stored one standing; with `Erase`, it clears it.
        if (blanks == Blanks::Erase || !text.isEmpty())
            field = text;
    };
    write(record.Street, owner.Address);
    write(record.City, owner.City);
    write(record.Email, owner.Contact);
    write(record.Note, owner.IdCard);
    write(record.Texts[MemoText], owner.Memo);
}

PlayerRecord NewBidder(const Owner& owner) {
    PlayerRecord record;
    FillWithBlanks(record.Alias, record.State, record.Postal, record.PhoneDay, record.PhoneExt, record.PhoneEvening);
    record.FullName = owner.Name;
    record.Level = NotRated;
    // `Erase` makes sure that empty details are written too.
    WriteDetails(record, owner, Blanks::Erase);
    return record;
}

} // namespace

std::vector<Bidder> ListBidders(const PlayerFile& players) {
    std::vector<Bidder> bidders;
    players.ForEach([&](int id, const PlayerRecord& record) {
        const QString name = record.FullName.Trimmed();
        if (name != "Removed by manager" && !record.IsTeam())
            bidders.push_back({name, id});
    });
    // Being stable, the sort leaves people of the same name in the order of the file.
    std::ranges::stable_sort(bidders, [](const Bidder& one, const Bidder& other) {
        return one.Name.compare(other.Name, Qt::CaseInsensitive) < 0;
    });
    return bidders;
}

bool IsNamed(const Bidder& bidder, const QString& name) {
    // The name is cut to what the record's field can hold and then trimmed, so that an overlong
    // name still matches its stored form.
    const QString stored = name.left(decltype(PlayerRecord::FullName)::Capacity).trimmed();
    return bidder.Name.compare(stored, Qt::CaseInsensitive) == 0;
}

Owner OwnerFrom(const PlayerRecord& record) {
    Owner owner{.Name = record.FullName.Trimmed(), .Address = record.Street.Trimmed(), .City = record.City.Trimmed()};
    // A bidder's note holds his identification and his contact is in the e-mail field. A player's
    // note is his memo, his contact is made up of his telephone numbers, and `IdCard` stays empty.
    if (!record.Active) {
        owner.Contact = record.Email.Trimmed();
        owner.Memo = record.Texts[MemoText].Trimmed();
        owner.IdCard = record.Note.Trimmed();
        return owner;
    }
    owner.City = TrimBlanks(owner.City + " " + record.State.Trimmed());
    owner.Contact = TrimBlanks(record.PhoneEvening.Trimmed() + " " + record.PhoneDay.Trimmed());
    if (!record.PhoneExt.IsBlank())
        owner.Contact += "(Ext:" + record.PhoneExt.Trimmed() + ")";
    owner.Memo = record.Note.Trimmed();
    return owner;
}

void UpdateBidder(AppState& state, int id, const Owner& owner, Blanks blanks) {
    state.ChangePlayer(id, [&](PlayerRecord& record) {
        // Written to a player's record, the identification would replace his note.
        if (!record.Active)
            WriteDetails(record, owner, blanks);
    });
}

QString OfferedName(const QString& typed) {
    return typed.size() >= ShortestName ? ProperCase(typed) : typed;
}

void OfferToKeep(AppState& state, const Owner& owner) {
    if (!state.prompts.Confirm("Would you like to add " + owner.Name +
                               " as a new regular \"Wager\" to your database? (Use tour-setup to register a player)")) {
        return;
    }
    if (owner.Name.size() >= ShortestName)
        state.AppendPlayer(NewBidder(owner));
    else
        state.prompts.Tell("Wager ID name must have at least 5 characters to be added to the Wager database.");
}

} // namespace calcutta
