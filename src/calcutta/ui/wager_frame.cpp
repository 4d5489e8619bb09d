/*
 * Edits the wager on the competitor at `auction_.Position` and registers it. `ShowCompetitor`
 * fills the fields from the tournament; typing, picking an owner or clicking an option changes
 * only the frame and sets `changed_`; `Register` checks the input, hands it to `RegisterWager` and
 * shows the stored result again. The owner list helps with the name, and `takenId_` remembers
 * whose database record was last put into the fields. `OfferToRegister` is for callers about to
 * leave the wager, since showing another one discards what was not registered.
 */
#include "calcutta/ui/wager_frame.h"

#include "base/numbers.h"
#include "calcutta/registration.h"
#include "calcutta/ui/owner_list.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace calcutta {

using namespace toolkit;

namespace {

constexpr auto Help = "Enter individual wager information in this section.  If payment of wager has been received, "
                      "select option 'Paid: Yes'.\nSuggestion: Use the 'Memo' field to specify the method of "
                      "payment.\n\nNote: The 'Prize won' field will be automatically filled upon completion of the "
                      "tournament.";

constexpr int Margin = 90;
constexpr int FieldLeft = 930;
constexpr int FieldWidth = 2400;
constexpr int TypedAmountLength = 8;
/// The characters that the tournament keeps of a roster array's text.
template <typename PerPositionText>
constexpr int Kept(const PerPositionText&) {
    return PerPositionText::value_type::Capacity;
}

} // namespace

// The order matters: `AddOwnerList` comes last because it connects to the name's field, which
// `AddFields` creates.
WagerFrame::WagerFrame(AppState& state, const Auction& auction, QWidget* parent)
    : Frame(state.prompts, 3, Help, parent), state_(state), auction_(auction) {
    setTitle("Wager information:");
    AddFields();
    AddOptions();
    AddAuctioneer();
    AddOwnerList();
}

void WagerFrame::AddFields() {
    AddWagerField(Name, 0, "Full name:", FieldWidth);
    AddWagerField(Address, 1, "Address:", FieldWidth);
    AddWagerField(City, 2, "City, State:", FieldWidth);
    AddWagerField(Contact, 3, "Contact :", FieldWidth);
    AddWagerField(IdCard, 4, "ID card:", FieldWidth);
    AddWagerField(Amount, 5, "Wager $:", 705);
    AddWagerField(Memo, 6, "Memo:", 1650);
    // A value that the program puts in beyond this is cut where the box shows it: what is stored is what was seen.
    const TourRecord& tour = state_.mytour;
    for (const auto& [index, length] : {std::pair{Name, Kept(tour.RosterCalcuttaOwner)},
                                        {Address, Kept(tour.RosterCalcuttaAddress)},
                                        {City, Kept(tour.RosterCalcuttaCity)},
                                        {Contact, Kept(tour.RosterCalcuttaContact)},
                                        {IdCard, Kept(tour.RosterCalcuttaIdCard)},
                                        {Memo, Kept(tour.RosterCalcuttaMemo)}}) {
        fields_[index]->setMaxLength(length);
    }
    // Only digits are typed, at most eight of them, but a stored amount is shown whole, with its cents: a length
    // limit of the box itself would cut what the program shows, and the cut text would be stored back.
    EntryField* amount = fields_[Amount];
    // The lookahead limits the whole text, the decimal separator included. With a point as
    // separator, 12345.67 has eight characters and fits, and 123456.78 has nine and doesn't.
    amount->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString("(?=.{0,%1}$)[0-9]*[%2]?[0-9]*").arg(TypedAmountLength).arg(DecimalSeparator())),
        this));
    // Counts what would remain after the selection is replaced. Eight characters with three
    // selected leave five, so the digit goes through; with nothing selected it is stopped. Other
    // keys, such as Backspace, are not held back, so an amount that is too long can still be
    // shortened.
    Intercept(amount, QEvent::KeyPress, [amount](QEvent& event) {
        const QString typed = static_cast<QKeyEvent&>(event).text();
        const bool digit = typed.size() == 1 && typed.front() >= u'0' && typed.front() <= u'9';
        return digit && !amount->isReadOnly() &&
               amount->text().size() - amount->selectedText().size() >= TypedAmountLength;
    });
    amount->Show(FormatMoney(0));
}

void WagerFrame::AddWagerField(Field index, int row, const QString& caption, int width) {
    AddCaption(caption, row, Margin, FieldLeft - Margin);
    EntryField* field = fields_[index] =
        AddField(Indexed("txtWager", index), row, FieldLeft, width, index == Amount ? Keys::Digits : Keys::Any);
    // The fields stay closed until `ShowCompetitor` decides, by the state of the draw, which of
    // them may be edited.
    field->setReadOnly(true);
    // A click selects what a box holds, so that a new bid replaces the old one: typed after its cents, it would be
    // rounded away unnoticed. The name's click places the cursor.
    field->SetSelectsOnClick(index != Name);
    // `textEdited` reports the operator's typing alone. Texts set by the program don't count as
    // changes, which `ShowOwner` and `ShowWager` rely on.
    connect(field, &EntryField::textEdited, this, [this] { changed_ = true; });
    connect(field, &EntryField::Committed, this, [this, index] { CommitField(index); });
    connect(field, &EntryField::Confirmed, this, [this, index] { ConfirmField(index); });

    // Name and amount are the terms of the sale, the other fields its details. `WagerRefusal` is
    // asked about the one or the other.
    const WagerPart part = index == Name || index == Amount ? WagerPart::Terms : WagerPart::Details;
    Intercept(field, QEvent::MouseButtonPress, [this, part](QEvent&) { return Refuse(part, true); });
    // A refusal is silent here, because the press that follows a click tells the reason. The owner
    // list opens when the name gets the focus, but not when the window merely becomes active
    // again: `Open` would search afresh and could move the selection.
    Intercept(field, QEvent::FocusIn, [this, index, part](QEvent& event) {
        if (part == WagerPart::Terms && Refuse(part, false))
            return true;
        if (index == Name && static_cast<QFocusEvent&>(event).reason() != Qt::ActiveWindowFocusReason)
            owners_->Open(fields_[Name]->text());
        return false;
    });
}

void WagerFrame::AddOptions() {
    const Form form(this);
    AddCaption("Paid:", 5, 1680, 405);
    paidOptions_ = new QButtonGroup(this);
    // An exclusive group could not show both options clear, which is how `ShowPaid` leaves them
    // while no competitor is selected. It therefore sets both buttons itself.
    paidOptions_->setExclusive(false);
    paidOptions_->addButton(form.Put<QRadioButton>("optPaid_1", {2100, RowTop(5), 660, 240}, "Yes"), 1);
    paidOptions_->addButton(form.Put<QRadioButton>("optPaid_0", {2775, RowTop(5), 600, 240}, "No"), 0);
    connect(paidOptions_, &QButtonGroup::idClicked, this, [this](int id) { ClickPaid(id == 1); });

    split_ = form.Put<QCheckBox>("chkSplit", {2640, RowTop(6), 735, 240}, "Split");
    // By the time of this signal the box has already changed, so a refusal has to put the tick
    // back. `setChecked` doesn't emit `clicked`, so this doesn't run again.
    connect(split_, &QCheckBox::clicked, this, [this](bool ticked) {
        if (Refuse(WagerPart::Terms, true))
            split_->setChecked(!ticked);
        else
            changed_ = true;
    });
}

void WagerFrame::AddAuctioneer() {
    const Form form(this);
    AddCaption("Auction :", 7, Margin, FieldLeft - Margin);
    number_ = form.Caption("lblWager_0", {FieldLeft, RowTop(7), 600, 240}, {}, FigureStyle);
    AddCaption("Prize won:", 7, 1680, 795);
    prizeWon_ = form.Caption("lblWager_2", {2490, RowTop(7), 840, 240}, {}, FigureStyle);
    AddCaption("Competitor:", 8, Margin, 870);
    competitor_ = form.Caption("lblWager_1", {975, RowTop(8), 2355, 240}, {}, FigureStyle);

    auto* gavel = form.Put<PictureButton>("Image2", {195, 2640, 3030, 405}, "gavel");
    call_ = Form(gavel).Caption("lblAlias", {0, 0, 3030, 405}, {}, {{.Bold = true}, Charcoal, Qt::AlignCenter});
    Intercept(gavel, QEvent::MouseButtonPress, [this](QEvent&) {
        // The gavel strikes only for a competitor in hand who has no owner yet, and with the sound
        // on. The position is tested first, so the owner is not looked up at 0. The press goes on
        // to the picture only when it strikes.
        const bool strikes = auction_.Position > 0 && !state_.mysettings.SoundOff &&
                             state_.mytour.RosterCalcuttaOwner[auction_.Position].IsBlank();
        if (strikes)
            state_.PlaySoundRes(SoundId::Gavel);
        return !strikes;
    });

    form.Button("Command6", {Margin, 3090, 1800, 300}, "Register wager info",
                state_.errors.Guarded("Register", [this] { Register(); }));
    receiptButton_ = form.Button("Command8", {2010, 3090, 1320, 300}, "Print receipt",
                                 state_.errors.Guarded("Command8_Click", [this] { emit ReceiptClicked(); }));
    // `ShowPaid` enables it once the wager in hand is shown as paid.
    receiptButton_->setEnabled(false);
}

void WagerFrame::AddOwnerList() {
    owners_ = Form(this).Put<OwnerList>("cmbPlayer", {FieldLeft, RowTop(1) - 15, FieldWidth, 1545}, state_);
    connect(owners_, &OwnerList::clicked, this, state_.errors.Guarded("cmbPlayer_click", [this] { TakeOwner(); }));
    connect(fields_[Name], &EntryField::textEdited, owners_, &OwnerList::Search);
    // Hides the list when the focus goes to another widget. The list takes no focus itself, so a
    // click on it leaves the focus with the name, and a null `to`, as when the application loses
    // the focus, leaves it open. With `owners_` as context the connection ends with the list,
    // although the application object lives on.
    connect(qApp, &QApplication::focusChanged, owners_,
            [owners = owners_, name = fields_[Name]](QWidget*, QWidget* to) {
                if (to && to != name)
                    owners->hide();
            });
}

bool WagerFrame::Refuse(WagerPart part, bool tell) {
    return TurnAway(WagerRefusal(state_.mytour, auction_, part), tell);
}

void WagerFrame::CommitField(Field index) {
    EntryField* field = fields_[index];
    // The name is still being looked up: the operator has not chosen its spelling yet.
    if (index == Name && owners_->isVisible())
        return;
    // An amount is shown again as money, and a name that differs from the selected bidder's only
    // in letter case takes the bidder's spelling. Other names, the address and the city are
    // capitalised. Contact, ID card and memo stay as typed.
    const Bidder* bidder = owners_->Selected();
    if (index == Amount)
        field->Show(FormatMoney(FixC(field->text())));
    else if (index == Name && bidder && IsNamed(*bidder, field->text().trimmed()))
        field->Show(bidder->Name); // The listing would total two spellings as two owners.
    else if (index == Name || index == Address || index == City)
        Capitalise(field);
}

// While the list is open, confirming takes the selected bidder if the typed text occurs anywhere
// in that name: "mar" takes a selected "Martin", while "Martinez" doesn't and stays as a new name.
// The list has to be hidden before `CommitField`, which leaves the name alone as long as the list
// is visible. The hint about registering is kept for confirmations made without the list.
void WagerFrame::ConfirmField(Field index) {
    const bool listShown = index == Name && owners_->isVisible();
    const Bidder* bidder = owners_->Selected();
    if (listShown && bidder && bidder->Name.contains(fields_[Name]->text(), Qt::CaseInsensitive)) {
        TakeOwner();
        return;
    }
    owners_->hide();
    if (listShown)
        CommitField(Name);
    window()->setFocus();
    if (!listShown)
        state_.prompts.Tell("Hit \"Register wager info\" once finish editing.");
}

// Sets `changed_` itself, because texts set by the program don't. Choosing nobody empties the
// owner's fields but leaves amount and split as they are. Choosing a bidder clears both, since
// they belonged to the former bid, and goes on to the amount. If the bidder's record can't be
// read, the name alone is filled in.
void WagerFrame::TakeOwner() {
    owners_->hide();
    changed_ = true;
    const Bidder* bidder = owners_->Selected();
    takenId_ = bidder ? bidder->Id : 0;
    if (!bidder) {
        ShowOwner({});
        window()->setFocus();
        return;
    }
    const std::optional<PlayerRecord> record = state_.players.Read(bidder->Id);
    ShowOwner(record ? OwnerFrom(*record) : Owner{bidder->Name});
    fields_[Amount]->setText({});
    split_->setChecked(false);
    fields_[Amount]->setFocus();
}

void WagerFrame::ClickPaid(bool paid) {
    // The options show the last accepted choice until this one is accepted too.
    ShowPaid(paid_);
    if (auction_.Position == 0 || auction_.EditingTable) {
        state_.prompts.Tell(auction_.Position == 0 ? SelectCompetitorFirst : FinishEditingFirst);
        return;
    }
    // "Yes" needs a name and an amount above zero. With a name and 0 the cursor goes to the
    // amount; without a name it goes to the name, even if the amount is missing too. "No" needs
    // neither.
    const Wager typed = Typed();
    const bool named = !typed.By.Name.isEmpty();
    if (paid && !(named && typed.Amount > 0)) {
        state_.prompts.Tell(named              ? "You must supply the wager's AMOUNT."
                            : typed.Amount > 0 ? "You must supply the wager's NAME."
                                               : "You must supply the Wager's NAME and AMOUNT waged.");
        ShowPaid(false);
        FocusAndSelect(fields_[named ? Amount : Name]);
        return;
    }
    // Compared before `ShowPaid` overwrites `paid_`. Clicking the choice that already holds is no
    // change.
    changed_ = changed_ || paid != paid_;
    ShowPaid(paid);
}

// `auction_.Position` must already be that of this competitor, because the roster arrays are read
// at it. Whatever was typed for the one before is replaced without a question.
void WagerFrame::ShowCompetitor(const QString& fullName) {
    const TourRecord& tour = state_.mytour;
    const double prize = tour.State == TournamentState::Completed ? tour.RosterPrizeWon[auction_.Position] : 0;
    number_->setText("# " + QString::number(auction_.Position));
    competitorName_ = fullName;
    competitor_->setText(fullName);
    prizeWon_->setText(prize > 0 ? FormatMoney(prize) : QString());
    // After the draw only name and amount are closed; the details can still be completed.
    for (int index = 0; index < FieldCount; ++index)
        fields_[index]->setReadOnly(tour.IsDrawn() && (index == Name || index == Amount));
    ShowWager();
    // The fields now come from the tournament and not from a database record, so blanks in them
    // must not erase anything there; see `KeepOwner`.
    takenId_ = 0;

    if (!tour.RosterCalcuttaOwner[auction_.Position].IsBlank()) {
        call_->setText("SOLD: " + Alias());
    } else if (tour.IsDrawn()) {
        call_->setText(Alias() + ", no wager.");
    } else {
        call_->setText("Now auctionning: " + Alias());
        state_.PlaySoundRes(SoundId::Draw);
    }
}

// True means that the wager was registered as typed or that the competitor is now unsold. The
// tests before `RegisterWager` run from the general to the particular, and the one for position 0
// must stay ahead of the roster lookup below it. A missing name or amount leaves the typed text in
// place and puts the cursor on the field concerned.
bool WagerFrame::Register(When allowed) {
    const auto refuse = [this](const QString& reason) {
        state_.prompts.Tell(reason);
        return false;
    };
    owners_->hide();
    if (allowed == When::OnlyBeforeDraw && state_.mytour.IsDrawn())
        return refuse(TournamentStarted);
    if (auction_.EditingTable)
        return refuse(FinishEditingFirst);
    if (RosterCount(state_.mytour) == 0)
        return refuse("You must first register some players using the tournament setup.");
    if (auction_.Position == 0) {
        return refuse("You must first select a competitor from the above listing and complete the wager information "
                      "(Name and amount at the minimum).");
    }

    Wager typed = Typed();
    // A sale registered again keeps the owner it was stored under, in whatever spelling an older release kept.
    const QString stored = state_.mytour.RosterCalcuttaOwner[auction_.Position].Trimmed();
    if (!typed.By.Name.isEmpty() && typed.Amount > 0 && typed.By.Name != stored)
        typed.By.Name = SaleName(typed.By.Name);
    const Registration outcome = RegisterWager(state_, auction_.Position, typed);
    if (outcome == Registration::NameMissing || outcome == Registration::AmountMissing) {
        FocusAndSelect(fields_[outcome == Registration::NameMissing ? Name : Amount]);
        return false;
    }
    if (outcome == Registration::Unsold)
        takenId_ = 0;
    // Reads the wager back from the tournament, so the fields show what was really stored, and
    // clears `changed_`. `KeepOwner` afterwards works with these texts.
    ShowWager();
    call_->setText((outcome == Registration::Unsold ? "Now auctionning " : "SOLD: ") + Alias());
    emit Registered();
    if (outcome == Registration::Sold)
        KeepOwner();
    // A sale that was kept against the input is shown and announced like the others, but the
    // caller learns that the input didn't go through.
    return outcome != Registration::SaleKept;
}

// False only when the operator wanted to save and `Register` failed, so the caller should stay
// with this competitor. No change, or a declined offer, counts as leave to go on.
bool WagerFrame::OfferToRegister(When allowed) {
    return !changed_ || !state_.prompts.Confirm("Save change to " + competitorName_ + "'s wager info?") ||
           Register(allowed);
}

// Looks for a bidder twice, by the typed name and then by its capitalised form, and prefers the
// database's spelling both times. With an empty database the name stays as typed.
QString WagerFrame::SaleName(const QString& typed) const {
    // However the name was left, with the owner list open or not, the listing totals each spelling as an owner.
    if (const Bidder* bidder = owners_->Named(typed))
        return bidder->Name;
    // Capitalising may also close up blanks, into the name of one who is kept.
    const QString offered = state_.players.Count() > 0 ? OfferedName(typed) : typed;
    const Bidder* bidder = owners_->Named(offered);
    return bidder ? bidder->Name : offered;
}

// A selected bidder of that name has the record updated. If the fields were filled from that
// record, a blank means that the operator removed the text, so it is erased there too; otherwise
// it may just not have been entered, and the record keeps its own. An owner unknown to the list is
// offered as a new player, but only if the database has players at all.
void WagerFrame::KeepOwner() {
    const Owner owner = Typed().By;
    const Bidder* selected = owners_->Selected();
    if (selected && IsNamed(*selected, owner.Name))
        UpdateBidder(state_, selected->Id, owner, selected->Id == takenId_ ? Blanks::Erase : Blanks::Keep);
    else if (state_.players.Count() > 0 && !owners_->Named(owner.Name))
        OfferToKeep(state_, owner);
}

Wager WagerFrame::Typed() const {
    const auto text = [this](Field index) { return fields_[index]->text().trimmed(); };
    // The owner's texts are given by position, with the memo before the ID card, which is not the
    // order of the rows on screen. `Paid` comes from the last accepted choice and not from the
    // buttons.
    return {.By = {text(Name), text(Address), text(City), text(Contact), text(Memo), text(IdCard)},
            .Amount = FixC(text(Amount)),
            .Split = split_->isChecked(),
            .Paid = paid_};
}

void WagerFrame::ShowOwner(const Owner& owner) {
    const std::pair<Field, QString> texts[]{{Name, owner.Name},       {Address, owner.Address}, {City, owner.City},
                                            {Contact, owner.Contact}, {Memo, owner.Memo},       {IdCard, owner.IdCard}};
    for (const auto& [index, text] : texts) {
        fields_[index]->setText(text);
        // Without this a text longer than its box would show its end instead of its beginning.
        fields_[index]->setCursorPosition(0);
    }
}

void WagerFrame::ShowWager() {
    const Wager wager = WagerAt(state_.mytour, auction_.Position);
    ShowOwner(wager.By);
    fields_[Amount]->setText(FormatMoney(wager.Amount));
    split_->setChecked(wager.Split);
    ShowPaid(wager.Paid);
    // From here on the fields equal the stored wager, so there is nothing to offer for saving.
    changed_ = false;
}

// Keeps `paid_`, both buttons and the receipt button in step. Unpaid ticks "No" for a selected
// competitor and neither button at position 0.
void WagerFrame::ShowPaid(bool paid) {
    paid_ = paid;
    paidOptions_->button(1)->setChecked(paid);
    paidOptions_->button(0)->setChecked(!paid && auction_.Position > 0);
    receiptButton_->setEnabled(paid);
}

QString WagerFrame::Alias() const {
    return state_.mytour.RosterAlias[auction_.Position].Trimmed();
}

} // namespace calcutta
