/*
 * Builds a dialog over draft_, a copy of the settings taken when it opens. The check boxes and
 * message boxes write straight into that draft, the colour panel is handed it too, and their edits
 * end in SetUnapplied(true), which enables the apply button. SaveSetup passes the draft to
 * ApplyPreferences and clears the mark again. Closing looks at the same mark to decide whether to
 * ask first. The check boxes come from a table of Option entries, so a plain new preference needs
 * an entry there and no further code.
 */
#include "window/ui/preferences_window.h"

#include "toolkit/entry_field.h"
#include "toolkit/form.h"
#include "toolkit/limited_box.h"
#include "window/preferences.h"
#include "window/ui/color_scheme_panel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QTextEdit>

namespace window {

using namespace toolkit;

namespace {

constexpr Color CaptionColor = Rgb(189, 208, 215);

/// A check box of the window, and the field that it shows.
struct Option {
    // Becomes the object name of the box. MakeOptions finds "chkBuzz" and "chkSoundOn" again by
    // this name, so a change here has to be made there too, or the lookup returns null.
    QString Name;
    QString Caption;
    // A pointer to member: the entry holds no value itself, but says which field of the draft to
    // read and write.
    Flag SettingsRecord::*Field;
    // Goes into the object name of the help mark and has no bearing on the order of the rows. 5 is
    // left out of the table, since the mark beside the apply button is imHelp_5.
    int HelpIndex;
    QString Help;
    /// The box is ticked when the field is off.
    bool Inverse = false;
    // In the compact layout the box is disabled, but it still shows the stored value, which stays
    // in the draft unchanged.
    bool NeedsFullLayout = false;
};

// Built anew at each call, because two of the help texts take their words from the presentation.
// The order of the entries is the order of the rows.
std::vector<Option> Options(const Presentation& words) {
    return {
        {"chkSaveAuto", "Tournament Auto-save", &SettingsRecord::AutoSave, 0,
         "We strongly recommend keeping Auto-save on, so that every result is on disk as soon as it is registered.  "
         "For an event of several days, also print the chart and the player list at the end of each day, and keep a "
         "backup of the tournament file (ending with .tor).  The option is ON by default on all new tournament setup."},
        {.Name = "chkSqueeze",
         .Caption = "Squeeze brackets when viewing tables",
         .Field = &SettingsRecord::SqueezeBrackets,
         .HelpIndex = 2,
         .Help = "Select if the brackets are to be squeezed when viewing the tables, or scrolled by manually sliding "
                 "the 9-Ball rack.  Available for 1024 x 768 resolution only.",
         .NeedsFullLayout = true},
        {.Name = "chkSoundOn",
         .Caption = "Sound on",
         .Field = &SettingsRecord::SoundOff,
         .HelpIndex = 1,
         .Help =
             words.AppTitle + " offers a variety of sound effects for Tournament & Calcutta when sound is selected.",
         .Inverse = true},
        {"chkBuzz", "Buzz when exceeding time", &SettingsRecord::OvertimeBuzz, 4,
         "When this option is selected, a buzzer will go off when players are exceeding the preset time at the table."},
        {"chkConfirm", "Confirm winner", &SettingsRecord::ConfirmWinner, 3,
         "This option turns the game-winner confirmation window On & Off.  Note: the option must be On to record Games "
         "& Scores."},
        {.Name = "chkRace",
         .Caption = "Show race lines on standard definition",
         .Field = &SettingsRecord::ShowRaceLines,
         .HelpIndex = 6,
         .Help = "Select if the races are shown using color coded lines within the brackets when standard definition "
                 "is in use.  Available for 1024 x 768 resolution only.",
         .NeedsFullLayout = true},
        {.Name = "chkAnnounce",
         .Caption = "Auto announce match",
         .Field = &SettingsRecord::NoAutoAnnounce,
         .HelpIndex = 7,
         .Help = "Select if the Match announcement window is automatic when 2 players are paired and their " +
                 words.RackNoun + " is dragged to a " + words.TableNounLong +
                 ", a chime will sound and a detailled dispatch-window will popup.",
         .Inverse = true},
    };
}

// The stretch of 1 gives the control the spare width, while the help mark keeps its own size at
// the left.
QLayout* Row(QWidget* control, QWidget* helpMark) {
    auto* row = new QHBoxLayout;
    row->setSpacing(5);
    row->addWidget(helpMark);
    row->addWidget(control, 1);
    return row;
}

/// The caption is a label of its own, because a check box can't wrap its text.
QLayout* WrappingRow(QCheckBox* box, const QString& caption, QWidget* helpMark) {
    // The label has to pass its clicks on to the box. click() emits clicked just as a press on the
    // box does, and does nothing while the box is disabled, so the caption needs no check of its
    // own.
    auto* label = Make<Label>(box->objectName() + "Caption", box->parentWidget(), caption);
    label->setWordWrap(true);
    label->OnClick([box] { box->click(); });
    // The box is given no text, so without this a screen reader would have nothing to read out for
    // it.
    box->setAccessibleName(caption);
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    row->addWidget(helpMark);
    row->addWidget(box);
    row->addWidget(label, 1);
    return row;
}

} // namespace

frmSettings::frmSettings(AppState& state, QWidget* parent)
    : Dialog("frmSettings", "Kordavex preferences", parent), state_(state), draft_(state.mysettings) {
    // Heights are in twips. The message panel ends at 4110 + 2835 = 6945, inside the full 7095;
    // the compact 4050 stops short of where that panel begins.
    SetSize({4875, state.IsCompact() ? 4050 : 7095});
    setFont(ToQFont({}));
    SetForeColor(this, CaptionColor);
    Make<Picture>("imaBack", this, "dialog-background")->setGeometry(rect());
    Form(this).Put<Picture>("imaLog", {150, 90, 2100, 720}, state.presentation.Art("logo"));

    // Has to come before any call of SetUnapplied, which uses applyButton_ without a check; the
    // pointer has no value until this line.
    applyButton_ = Make<QPushButton>("Command1", this, "Save and apply");
    connect(applyButton_, &QPushButton::clicked, this, state.errors.Guarded("SaveSetup", [this] { SaveSetup(); }));
    auto* applyRow = new QWidget(this);
    applyRow->setLayout(
        Row(applyButton_, MakeHelpMark("imHelp_5", this, state.prompts,
                                       "You must hit 'Apply' to save any changes made to the preferences.")));
    applyRow->layout()->setContentsMargins({});
    Place(applyRow, {2850, 240, 1875, 420});

    auto* options = new QWidget(this);
    options->setLayout(MakeOptions());
    Place(options, {150, 900, 2625, 3000});

    auto* colors = new ColorSchemePanel(state, draft_, this);
    Place(colors, {2850, 900, 1875, 3000});
    connect(colors, &ColorSchemePanel::Edited, this, [this] { SetUnapplied(true); });

    auto* messages = new QWidget(this);
    auto* explanation = Make<Label>("Label1", messages,
                                    "Any text entered in the following 2 boxes will scroll in sequence, within the "
                                    "bracket window, along with both Tournament & Calcutta payouts if applicable.");
    explanation->setWordWrap(true);
    auto* boxes = new QGridLayout(messages);
    boxes->setContentsMargins({});
    boxes->addWidget(explanation, 0, 0, 1, 2);
    boxes->addLayout(MakeMessageBox(1, draft_.BoardMessage1), 1, 0);
    boxes->addLayout(MakeMessageBox(2, draft_.BoardMessage2), 1, 1);
    Place(messages, {150, 4110, 4575, 2835});
    // The panel is built in either layout. When it is hidden, the draft keeps the messages it was
    // loaded with, and applying the preferences passes them along as they were.
    messages->setVisible(!state.IsCompact());

    // A new button starts enabled, so it must be brought in line with the unedited draft once the
    // controls are filled.
    SetUnapplied(false);
}

QLayout* frmSettings::MakeOptions() {
    auto* column = new QVBoxLayout;
    column->setContentsMargins({});
    column->setSpacing(0);
    for (const Option& option : Options(state_.presentation)) {
        auto* box = Make<QCheckBox>(option.Name, this);
        // The != works as an exclusive or. AutoSave on gives true != false, a ticked box; SoundOff
        // on gives true != true, so "Sound on" is not ticked. The click handler turns the value
        // back in the same way.
        box->setChecked(draft_.*option.Field != option.Inverse);
        box->setEnabled(!option.NeedsFullLayout || !state_.IsCompact());
        // clicked is not emitted by setChecked, so filling the boxes from code neither plays the
        // sound nor marks the draft as edited. The option is captured by copy, because the table
        // is a temporary that is gone after the loop.
        connect(box, &QCheckBox::clicked, this, [this, option](bool ticked) {
            state_.PlaySoundRes(SoundId::Click);
            draft_.*option.Field = ticked != option.Inverse;
            SetUnapplied(true);
        });
        column->addLayout(
            WrappingRow(box, option.Caption,
                        MakeHelpMark(Indexed("imHelp", option.HelpIndex), this, state_.prompts, option.Help)),
            1);
    }

    // The buzzer depends on the sound. This runs after the loop, which would otherwise leave the
    // box enabled with the sound off.
    auto* buzzBox = findChild<QCheckBox*>("chkBuzz");
    buzzBox->setEnabled(!draft_.SoundOff);
    // A second handler on the same box; the one from the loop, connected earlier, has already
    // stored SoundOff. Turning the sound off clears OvertimeBuzz too, and turning it on again
    // enables the box but leaves it unticked, since true && false is false.
    connect(findChild<QCheckBox*>("chkSoundOn"), &QCheckBox::clicked, this, [this, buzzBox](bool soundOn) {
        draft_.OvertimeBuzz = soundOn && draft_.OvertimeBuzz;
        buzzBox->setChecked(draft_.OvertimeBuzz);
        buzzBox->setEnabled(soundOn);
    });
    return column;
}

// The handler below keeps a reference to the message, so the argument must live as long as the
// dialog, as the fields of draft_ do. A local variable would not do.
QLayout* frmSettings::MakeMessageBox(int number, Text<120>& message) {
    // A line break takes two of the field's characters.
    auto* box = Make<LimitedBox<QTextEdit>>(Indexed("txtMyMess", number), this,
                                            TextLimit{.Capacity = message.Capacity, .BreaksAsTwo = true});
    box->setAcceptRichText(false);
    toolkit::KeepToCodePage(box, state_.prompts);
    // Tab moves on to the next control instead of putting a tab character into the message.
    box->setTabChangesFocus(true);
    box->setFont(ToQFont({Face::Courier, 9, true}));
    box->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    // Filled before textChanged is connected, so that loading the stored message doesn't count as
    // an edit.
    box->setPlainText(message.Trimmed());
    SetBackColor(box, Black);
    SetForeColor(box, Rgb(79, 213, 21));

    auto* deleteButton = Make<QPushButton>(Indexed("cmdClear", number), this, "Delete");
    deleteButton->setEnabled(!message.IsBlank());
    // Clearing the box emits textChanged, so the handler below empties the draft's message and
    // disables this button.
    connect(deleteButton, &QPushButton::clicked, box, &QTextEdit::clear);
    connect(box, &QTextEdit::textChanged, this, [this, box, deleteButton, &message] {
        // The box reports a line break as one character, but the field stores two: "AB", a break
        // and "C" are 4 characters here and 5 in the draft. BreaksAsTwo makes the limit count them
        // likewise.
        const QString stored = box->toPlainText().replace("\n", "\r\n");
        // The draft gets the text without its outer blanks, while the box keeps what was typed.
        // The button goes by the untrimmed text, so a box holding just spaces can still be
        // cleared.
        message = stored.trimmed();
        deleteButton->setEnabled(!stored.isEmpty());
        SetUnapplied(true);
    });

    auto* column = new QVBoxLayout;
    column->addWidget(box);
    column->addWidget(deleteButton);
    return column;
}

// Changes the flag and the button together; setting unapplied_ alone would let the button disagree
// with the question asked on closing.
void frmSettings::SetUnapplied(bool unapplied) {
    unapplied_ = unapplied;
    applyButton_->setEnabled(unapplied);
}

void frmSettings::SaveSetup() {
    // Comes before the mark is cleared: if applying throws, the draft still counts as unapplied
    // and the button stays enabled for another try.
    ApplyPreferences(state_, draft_);
    SetUnapplied(false);
}

// Does not hold the window open, whatever the answer. The question comes up for unapplied edits
// alone; declining it leaves the draft unapplied, and SaveUnsavedSettings then runs just as it
// does when nothing was edited.
bool frmSettings::MayClose() {
    if (unapplied_ && state_.prompts.Confirm("Save changes to preferences?"))
        SaveSetup();
    else
        state_.SaveUnsavedSettings();
    return true;
}

} // namespace window
