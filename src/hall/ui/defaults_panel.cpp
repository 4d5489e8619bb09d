/*
 * Builds the part of the hall window that edits default races, the finale, the Tour Pro fee level
 * and the highlight lines. Races, finale and level go into the hall record as soon as the user
 * changes them, whereas the highlights stay in their boxes until Store is called. Nothing here
 * writes the hall file.
 */
#include "hall/ui/defaults_panel.h"

#include "base/numbers.h"
#include "core/levels.h"
#include "hall/hall_profile.h"
#include "hall/ui/hall_help.h"
#include "hall/ui/hall_style.h"
#include "toolkit/entry_field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

namespace hall {

using namespace toolkit;

DefaultsPanel::DefaultsPanel(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
    Form(this).Caption("Label4_1", {180, 0, 5100, 255}, "Default race definition & tournament features", HeadingStyle);
    AddOptions();
    AddRaces();
    AddHighlights();
}

void DefaultsPanel::AddOptions() {
    const Form form(this);
    form.Caption("Label8", {60, 270, 4635, 240},
                 "Winner of losers side has to beat the winner side opponent twice in finale", LongTextStyle);
    auto* doubleFinal = form.Put<QCheckBox>("Check3", {4710, 270, 630, 240}, "Yes");
    // The box asks the opposite of what the record holds, so the value is inverted both here and
    // when clicked.
    doubleFinal->setChecked(!state_.myhall.DefaultSingleFinal);
    connect(doubleFinal, &QCheckBox::clicked, this, [this](bool twice) { SetDefaultSingleFinal(state_, !twice); });

    form.Caption("Label9", {60, 540, 4590, 285},
                 "Specify which \"World standard\" level & up is charged the Tour Pro fee", LongTextStyle);
    level_ = form.Put<QComboBox>("cmbLevel", {4620, 540, 705, 285});
    level_->setFont(ToQFont({.Points = 6.75}));
    for (int level = 0; level < ProFeeLevelCount; ++level)
        level_->addItem(LevelName(level));
    // activated comes from the user's choice alone, so ShowLevel can set the index without writing
    // to the record.
    connect(level_, &QComboBox::activated, this, [this] { state_.myhall.ProFeeLevel = level_->currentText(); });
    // The handicap tables, which open over this window, can reset the level.
    connect(&state_, &AppState::HallChanged, this, &DefaultsPanel::ShowLevel);
    ShowLevel();
}

void DefaultsPanel::ShowLevel() {
    // A name that is not recognised shows as the last level, while the record keeps its text until
    // the user picks one.
    level_->setCurrentIndex(ProFeeLevelNamed(state_.myhall.ProFeeLevel.Trimmed()).value_or(ProFeeLevelCount - 1));
}

void DefaultsPanel::AddRaces() {
    auto* frame = Form(this).Put<QGroupBox>("Frame1", {60, 840, 1395, 1800}, "Default race");
    const Form form(frame);
    AddHelpMark(state_, frame, HelpTopic::Races, {1065, 0});
    // Rounds count from 1 in the record, but from 0 in the widget names and RaceRoundNames.
    for (int round = 1; round <= RaceRounds; ++round) {
        const int top = 75 + 240 * round;
        form.Caption(Indexed("lblDef", round - 1), {75, top, 870, 240}, RaceRoundNames[round - 1], TextStyle);
        auto* box =
            form.Put<EntryField>(Indexed("txtOF", round - 1), {960, top, 375, 240}, Keys::Digits, state_.prompts);
        std::int16_t& race = state_.myhall.DefaultRace[round];
        // race is a reference, so a negative value is corrected in the record just by building the
        // panel. A 0 is left and shown, though typing can't produce it.
        race = std::max<std::int16_t>(race, 0);
        box->setAlignment(Qt::AlignCenter);
        box->Show(QString::number(race));
        // textEdited is not sent for setText, so the correction in ApplyRace doesn't call it
        // again.
        connect(box, &EntryField::textEdited, this, [this, round, box] { ApplyRace(round, box); });
    }
}

void DefaultsPanel::ApplyRace(int round, EntryField* box) {
    const double typed = LeadingNumber(box->text());
    if (typed > MaxRace) {
        state_.prompts.Tell("The maximum value for a race is currently set at 25.  If you really have requirements for "
                            "a higher race, please contact support and we will arrange this.  The value will now be "
                            "dropped to 25...");
    }
    // Clamped as a double, before the cast, so that a long number can't overflow 16 bits. Typing
    // 40 brings the message and stores 25.
    const auto race = static_cast<std::int16_t>(std::clamp<double>(typed, 1, MaxRace));
    state_.myhall.DefaultRace[round] = race;
    if (box->text() != QString::number(race))
        box->setText(QString::number(race));
    // A value that had to be changed is selected, so the next digit replaces it. Otherwise a box
    // emptied to type 7 would hold 1 and end up as 17.
    if (race != typed)
        box->selectAll();
}

void DefaultsPanel::AddHighlights() {
    auto* frame = Form(this).Put<QGroupBox>("Frame3", {1515, 840, 3810, 1800},
                                            "Additional default tournament features and highlights");
    AddHelpMark(state_, frame, HelpTopic::Highlights, {3555, 0});
    for (int line = 1; line <= HighlightCount; ++line) {
        const auto& text = state_.myhall.Highlights[line];
        auto* box = Form(frame).Put<EntryField>(Indexed("txtADD", line - 1), {60, 45 + 285 * line, 3690, 270},
                                                Keys::Any, state_.prompts);
        // The box takes no more than the record's field can hold, so Store doesn't lose the end of
        // a line.
        box->setMaxLength(text.Capacity);
        box->Show(text.Trimmed());
        highlights_.push_back(box);
    }
}

void DefaultsPanel::Store() {
    for (int line = 1; const EntryField* box : highlights_)
        state_.myhall.Highlights[line++] = box->text().trimmed();
}

} // namespace hall
