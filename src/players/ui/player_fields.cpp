/*
 * Edits one player record in a form and tracks changes by comparison. Show fills the widgets and
 * keeps the record's values in shown_, Form reads the widgets back, and the two together tell
 * whether anything was edited. Save has the difference checked before it is written. User changes
 * pass through OnEdited, which brings dependent widgets up to date in Refresh and then emits
 * Edited. The scope decides which fields may be changed at all.
 */
#include "players/ui/player_fields.h"

#include "core/levels.h"
#include "players/ui/compact_style.h"
#include "setup/ratings.h"
#include "setup/ui/section.h"
#include "toolkit/entry_field.h"
#include "toolkit/form.h"
#include "toolkit/theme.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QToolButton>

namespace players {

using namespace toolkit;

namespace {

/// A drop-down list that is there only while it is open.
class PassingList : public QComboBox {
public:
    PassingList(QWidget* opener, QWidget* parent) : QComboBox(parent), opener_(opener) { hide(); }

    // Qt calls this whenever the list closes, with or without a choice. Focus goes to the opener
    // before the box hides, because hiding a focused widget would let Qt pass the focus on to some
    // other one.
    void hidePopup() override {
        QComboBox::hidePopup();
        opener_->setFocus();
        hide();
    }

private:
    QWidget* opener_;
};

void SetLocked(EntryField* field, bool locked) {
    field->setReadOnly(locked);
    // Clearing the palette restores the normal colour on unlocking. It also means the disabled
    // colour is read from the inherited palette rather than from an earlier override.
    field->setPalette({});
    if (locked)
        SetBackColor(field, FromQColor(field->palette().color(QPalette::Disabled, QPalette::Base)));
}

} // namespace

// The order of these steps matters. MakeKindOptions treats all the buttons that exist so far as
// options, so the ratings button must come later. MakeRatingList needs the level field, and Show
// ends in Refresh, which touches widgets from all three.
PlayerFields::PlayerFields(AppState& state, Scope scope, QWidget* parent)
    : QWidget(parent), state_(state), scope_(scope) {
    setFont(ToQFont(CompactType));
    MakeTextFields();
    MakeKindOptions();
    MakeRatingList();
    Arrange();
    Show(NewRecord, {});
    connect(&state, &AppState::HallChanged, this, &PlayerFields::Refresh);
}

void PlayerFields::MakeTextFields() {
    const QString name = scope_ == Scope::Everything ? "txtBank" : "txtPlayerInfo";
    for (int index = 0; index < PlayerForm::FieldCount; ++index) {
        // The loop index is both the field's place in fields_ and its place in PlayerForm::Texts,
        // so the two arrays can be copied by index.
        const auto field = PlayerForm::Field(index);
        auto* box = fields_[field] = Make<EntryField>(Indexed(name, index), this, Keys::Any, state_.prompts);
        box->setMaxLength(FieldWidth(field));
        box->setFixedHeight(FieldHeight);
        box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // textEdited fires for typing but not for text set by the program, so it doesn't report a
        // record being filled in as an edit.
        connect(box, &EntryField::textEdited, this, &PlayerFields::OnEdited);
        connect(box, &EntryField::Committed, this, [this, box, field] {
            // Only a changed text is tidied. If a stored value that Tidied would alter were
            // rewritten on merely leaving its field, the record would count as edited.
            if (box->text() != shown_.Texts[field])
                box->Show(Tidied(field, box->text()));
            OnEdited();
        });
    }
    fields_[PlayerForm::Alias]->setFont(ToQFont({.Points = CompactType.Points, .Bold = true}));
}

void PlayerFields::MakeKindOptions() {
    sexes_ = new setup::OptionGroup(this);
    for (const auto& [sex, caption] : {std::pair{Sex::Male, "Male"}, {Sex::Female, "Female"}, {Sex::Mixed, "Mixed"}}) {
        // The button id is the Sex value itself. Show and Form convert between the two with plain
        // casts.
        const int index = static_cast<int>(sex);
        sexes_->addButton(Make<QRadioButton>(Indexed("optSex", index), this, caption), index);
    }
    team_ = Make<QCheckBox>("chkTeam", this, "Team");
    emailTour_ = Make<QCheckBox>("chkEmail", this, "Email tournaments");
    for (QAbstractButton* option : findChildren<QAbstractButton*>()) {
        setup::MakeCompact(option);
        // In the Details scope "Email tournaments" is the one option left enabled.
        option->setEnabled(scope_ == Scope::Everything || option == emailTour_);
        connect(option, &QAbstractButton::clicked, this, [this] {
            state_.PlaySoundRes(SoundId::Click);
            OnEdited();
        });
    }
}

void PlayerFields::MakeRatingList() {
    levelName_ = Make<Label>("lblisRating", this);
    levelName_->setFont(ToQFont({.Points = CompactType.Points, .Bold = true}));
    levelName_->setAlignment(Qt::AlignCenter);
    levelName_->setFixedWidth(27);
    SetForeColor(levelName_, Felt);

    ratingsButton_ = Make<QToolButton>("cmdRating", this);
    ratingsButton_->setArrowType(Qt::DownArrow);
    ratingsButton_->setToolTip("Select the level");
    ratingsButton_->setFixedSize(16, FieldHeight);
    connect(ratingsButton_, &QToolButton::clicked, this, &PlayerFields::OfferRatings);
    // Clicking into the level box opens the list as well, but only while levels are picked. When
    // the hall allows free ratings, the click just places the cursor for typing.
    Intercept(fields_[PlayerForm::Level], QEvent::MouseButtonRelease, [this](QEvent&) {
        if (LevelIsPicked())
            ratingsButton_->click();
        return false;
    });

    ratings_ = Make<PassingList>("cmbRating", this, ratingsButton_);
    ratings_->setFont(ToQFont({.Family = Face::Courier}));
    ratings_->setMaxVisibleItems(20);
    // activated fires when the user chooses a line, not when OfferRatings sets the current one, so
    // opening the list alone changes nothing.
    connect(ratings_, &QComboBox::activated, this, &PlayerFields::PickRating);
}

void PlayerFields::Arrange() {
    using enum PlayerForm::Field;
    const auto caption = [this](const QString& text) { return Caption(text, this); };
    const auto sex = [this](Sex which) { return sexes_->button(static_cast<int>(which)); };
    QHBoxLayout* identity =
        Row({{fields_[Alias], 2}, caption("Level:"), {fields_[Level], 1}, ratingsButton_, levelName_});
    if (scope_ == Scope::Everything) {
        // This is made in the Everything scope only and stays null otherwise, so code that uses it
        // must allow for null.
        levelHelp_ = setup::MakeHelp(state_, setup::HelpTopic::Level, this);
        identity->addWidget(levelHelp_);
    }

    auto* form = new QFormLayout(this);
    form->setContentsMargins({});
    form->setLabelAlignment(Qt::AlignRight);
    form->setHorizontalSpacing(3);
    form->setVerticalSpacing(1);
    form->addRow(caption("Alias:"), identity);
    form->addRow(Row({sex(Sex::Male), sex(Sex::Female), sex(Sex::Mixed), Gap, team_}));
    form->addRow(caption("Name:"), Row({fields_[FullName]}));
    form->addRow(caption("Street:"), Row({fields_[Street]}));
    form->addRow(caption("City:"), Row({{fields_[City], 4}, caption("State:"), {fields_[State], 3}}));
    form->addRow(caption("Postal:"), Row({{fields_[Postal], 1}, emailTour_}));
    form->addRow(caption("Day:"), Row({{fields_[PhoneDay], 2}, caption("Ext.:"), {fields_[PhoneExt], 1}}));
    form->addRow(caption("Evening:"), Row({fields_[PhoneEvening]}));
    form->addRow(caption("E-mail:"), Row({fields_[Email]}));
    form->addRow(caption("Note:"), Row({fields_[Note]}));

    // Without an explicit order, Tab would follow the order of creation and visit all the text
    // boxes before the options. The loop links each widget to the one before it.
    const QWidgetList order{
        fields_[Alias], fields_[Level],    ratingsButton_,    sex(Sex::Male),        sex(Sex::Female), sex(Sex::Mixed),
        team_,          fields_[FullName], fields_[Street],   fields_[City],         fields_[State],   fields_[Postal],
        emailTour_,     fields_[PhoneDay], fields_[PhoneExt], fields_[PhoneEvening], fields_[Email],   fields_[Note]};
    for (qsizetype index = 1; index < order.size(); ++index)
        setTabOrder(order[index - 1], order[index]);
}

void PlayerFields::Show(int id, const PlayerRecord& player) {
    id_ = id;
    // This is the baseline that IsEdited, CheckEdits and SavePlayer compare with. It must come
    // from the same record as the widgets, or an untouched form would count as edited.
    shown_ = FormOf(player);
    for (int field = 0; field < PlayerForm::FieldCount; ++field) {
        fields_[field]->setModified(false);
        fields_[field]->Show(shown_.Texts[field]);
    }
    // The id -1 stands for a record without a sex, so no option is marked.
    sexes_->Show(shown_.Sex ? static_cast<int>(*shown_.Sex) : -1);
    team_->setChecked(shown_.Team);
    emailTour_->setChecked(shown_.EmailTour);
    SetLocked(fields_[PlayerForm::Alias], scope_ == Scope::Details || player.AliasChanged);
    Refresh();
}

PlayerForm PlayerFields::Form() const {
    PlayerForm form{.Texts = {}, .Sex = {}, .Team = team_->isChecked(), .EmailTour = emailTour_->isChecked()};
    for (int field = 0; field < PlayerForm::FieldCount; ++field)
        form.Texts[field] = fields_[field]->text();
    // With no option checked, checkedId() is -1, which is no Sex, so the field is left empty
    // instead.
    if (sexes_->checkedButton())
        form.Sex = Sex{sexes_->checkedId()};
    return form;
}

// A refusal gives nullopt and leaves the edits in place to be corrected. After a success the owner
// is expected to call Show with the stored record, as PlayerInfoPanel::Load does, so that the
// baseline matches what was written.
std::optional<int> PlayerFields::Save() {
    const std::optional<Refusal> refusal = CheckEdits(state_, id_, shown_, Form());
    if (!refusal)
        return SavePlayer(state_, id_, shown_, Form());
    state_.prompts.Tell(refusal->Message);
    if (refusal->Field)
        FocusOn(*refusal->Field);
    else
        sexes_->button(std::max(0, sexes_->checkedId()))->setFocus();
    return std::nullopt;
}

void PlayerFields::SetHasRecord(bool hasRecord) {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->setEnabled(hasRecord || child == levelHelp_);
    // The loop has also enabled options that depend on others, so Refresh must follow to grey
    // "Mixed" again when "Team" isn't ticked.
    Refresh();
}

void PlayerFields::FocusOn(PlayerForm::Field field) {
    FocusAndSelect(fields_[field]);
}

void PlayerFields::OnEdited() {
    Refresh();
    emit Edited();
}

// Sets the state that depends on other fields or on the hall: whether the level can be typed,
// whether its list is offered, the level's name, and whether "Mixed" is available. It emits
// nothing, so Show and HallChanged can call it without reporting an edit.
void PlayerFields::Refresh() {
    const bool editable = scope_ == Scope::Everything;
    EntryField* level = fields_[PlayerForm::Level];
    SetLocked(level, !editable || !state_.myhall.FreeRating);
    ratingsButton_->setVisible(LevelIsPicked());
    levelName_->setText(LevelName(setup::LevelIndex(state_.myhall, level->text())));
    // isEnabledTo(this) looks at the check box but not at what lies above this widget, so a
    // disabled window doesn't affect the result. "Mixed" is open only to a team.
    sexes_->button(static_cast<int>(Sex::Mixed))->setEnabled(team_->isEnabledTo(this) && team_->isChecked());
}

bool PlayerFields::LevelIsPicked() const {
    return scope_ == Scope::Everything && !state_.myhall.FreeRating;
}

// The list is rebuilt at each opening, so it follows the hall's current settings. A level that
// isn't in it gives -1 from findData, and the first line is marked instead.
void PlayerFields::OfferRatings() {
    const EntryField* level = fields_[PlayerForm::Level];
    ratings_->clear();
    for (const setup::RatingChoice& choice : setup::RatingList(state_.myhall))
        ratings_->addItem(choice.Line, choice.Rating);
    ratings_->setCurrentIndex(std::max(0, ratings_->findData(level->text())));
    // The list covers the level box and runs to the right edge: in a form 300 wide with the box at
    // x 180, it is 120 wide.
    ratings_->setGeometry(QRect(level->pos(), QSize(width() - level->x(), level->height())));
    ratings_->raise();
    // The box hides itself whenever its list closes, so it has to be shown again before the popup
    // can open.
    ratings_->show();
    ratings_->showPopup();
}

void PlayerFields::PickRating(int index) {
    ratings_->hidePopup();
    fields_[PlayerForm::Level]->Show(ratings_->itemData(index).toString());
    // Text set by the program doesn't fire textEdited, so the choice has to be reported as an edit
    // here.
    OnEdited();
}

} // namespace players
