/*
 * Builds the controls of a set-up section and ties them to the tournament record. The factory
 * methods make a named, compact control and connect the operator's action to Run, which commits,
 * executes the command and refreshes. Refresh, supplied by the derived class, then brings the
 * controls back in line with the record. Changes announced by the application state take the same
 * way while the section is visible, and showEvent catches up on what was missed while it was
 * hidden.
 */
#include "setup/ui/section.h"

#include "toolkit/theme.h"

#include <QRadioButton>

namespace setup {

using namespace toolkit;

namespace {

template <typename Control, typename... Arguments>
Control* MakeControl(const QString& name, QWidget* parent, Arguments&&... arguments) {
    auto* control = Make<Control>(name, parent, std::forward<Arguments>(arguments)...);
    MakeCompact(control);
    return control;
}

} // namespace

QWidget* MakeHelp(AppState& state, HelpTopic topic, QWidget* parent) {
    QWidget* mark = MakeHelpMark(Indexed("imaHelp", static_cast<int>(topic)), parent, state.prompts,
                                 HelpText(topic, state.presentation));
    mark->setFixedSize(HelpMarkSize, HelpMarkSize);
    return mark;
}

Section::Section(const QString& name, AppState& state, QWidget* parent)
    : QWidget(parent), state_(state), tour_(state.mytour), rows_(new QVBoxLayout(this)) {
    setObjectName(name);
    setFont(ToQFont(SectionType));
    SetBackColor(this, Ivory);
    rows_->setContentsMargins(4, 1, 4, 2);
    rows_->setSpacing(1);
    for (const auto change : {&AppState::TourChanged, &AppState::HallChanged, &AppState::PlayersChanged}) {
        // With `this` as context, Qt drops the connection when the section is destroyed. A hidden
        // section skips the work, since showEvent refreshes it before it is seen.
        connect(&state, change, this, [this] {
            if (isVisible())
                Refresh();
        });
    }
}

// An inner section also stops filling its own background, so that of the surrounding row shows
// through.
void Section::DropMargins() {
    rows_->setContentsMargins({});
    setAutoFillBackground(false);
}

void Section::Run(const QString& label, const std::function<void()>& command) {
    // An edit still open in another field goes into the record first, so the command works with it
    // and the Refresh below does not overwrite it with the old value.
    CommitEditInHand(this);
    state_.errors.Guard(label, command);
    Refresh();
}

void Section::Acknowledge() {
    emit SettingChanged();
    state_.PlaySoundRes(SoundId::Click);
}

// The order of the list is the order from left to right, and an empty list gives an empty row that
// the caller can fill through the returned layout.
QHBoxLayout* Section::AddRow(std::initializer_list<QWidget*> controls) {
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    for (QWidget* control : controls) {
        if (control == Gap)
            row->addStretch();
        else
            row->addWidget(control);
    }
    rows_->addLayout(row);
    return row;
}

Label* Section::Heading(const QString& text) {
    // The controls beside the headings line up under one another.
    constexpr int HeadingWidth = 72;
    Label* heading = Caption(text);
    heading->setFont(ToQFont(HeadingType));
    // A heading wider than the common column keeps its full width: a hint of 90 gives 90, a hint
    // of 50 gives 72.
    heading->setMinimumWidth(std::max(HeadingWidth, heading->sizeHint().width()));
    SetForeColor(heading, Felt);
    return heading;
}

Label* Section::Caption(const QString& text) {
    auto* caption = new Label(text, this);
    caption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return caption;
}

Label* Section::Figure(const QString& name, int width) {
    auto* figure = Make<Label>(name, this);
    figure->setFont(ToQFont(HeadingType));
    figure->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    figure->setMinimumWidth(width);
    return figure;
}

QPushButton* Section::Button(const QString& name, const QString& caption, std::function<void()> command) {
    auto* button = MakeControl<QPushButton>(name, this, caption);
    connect(button, &QPushButton::clicked, this, [=, this] { Run(name, command); });
    return button;
}

QCheckBox* Section::Check(const QString& name, const QString& caption, std::function<void(bool)> command) {
    auto* box = MakeControl<QCheckBox>(name, this, caption);
    // `clicked` is not emitted by setChecked, so a Refresh that sets the box does not run the
    // command. The command is captured by reference because Run finishes before this lambda
    // returns.
    connect(box, &QCheckBox::clicked, this, [=, this](bool on) { Run(name, [&] { command(on); }); });
    return box;
}

OptionGroup* Section::Options(const QString& name, const QStringList& captions, std::function<void(int)> command) {
    auto* group = new OptionGroup(this);
    // The button's id is its position in `captions`, and that id is what the command receives.
    for (int index = 0; index < captions.size(); ++index)
        group->addButton(MakeControl<QRadioButton>(Indexed(name, index), this, captions[index]), index);
    connect(group, &OptionGroup::Chosen, this, [=, this](int index) { Run(name, [&] { command(index); }); });
    return group;
}

QComboBox* Section::List(const QString& name, const QStringList& items, std::function<void(int)> command) {
    constexpr int VisibleItems = 16;
    auto* list = MakeControl<QComboBox>(name, this);
    list->addItems(items);
    list->setMaxVisibleItems(VisibleItems);
    // `activated` answers the operator's choice, even of the item already shown, and stays silent
    // when Refresh sets the index.
    connect(list, &QComboBox::activated, this, [=, this](int index) { Run(name, [&] { command(index); }); });
    return list;
}

EntryField* Section::Field(const QString& name, Keys keys, int width, std::function<void(const QString&)> command) {
    auto* field = MakeControl<EntryField>(name, this, keys, state_.prompts);
    if (width > 0)
        field->setFixedWidth(width);
    if (keys != Keys::Any)
        field->setAlignment(Qt::AlignRight);
    // The text is copied before Run starts, so the command gets what was typed even if a refresh
    // on the way changes the field.
    connect(field, &EntryField::Committed, this,
            [=, this] { Run(name, [&, typed = field->text()] { command(typed); }); });
    return field;
}

void Section::showEvent(QShowEvent*) {
    Refresh();
}

} // namespace setup
