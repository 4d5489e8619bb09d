#include "calcutta/ui/calcutta_style.h"

#include "core/names.h"

namespace calcutta {

using namespace toolkit;

Frame::Frame(Prompts& prompts, int helpIndex, const QString& help, QWidget* parent)
    : QGroupBox(parent), prompts_(prompts),
      helpMark_(MakeHelpMark(Indexed("imaHelp", helpIndex), this, prompts, help)) {
    SetForeColor(this, Navy);
}

void Frame::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    Place(helpMark_, {ToTwips(width()) - 240, 0, 240, 240});
}

Label* Frame::AddCaption(const QString& text, int row, int left, int width) {
    return Form(this).Caption({}, {left, RowTop(row), width, 240}, text, TextStyle);
}

EntryField* Frame::AddField(const QString& name, int row, int left, int width, Keys keys) {
    auto* field = Form(this).Put<EntryField>(name, {left, RowTop(row), width, 240}, keys, prompts_);
    field->setFrame(false);
    field->SetSelectsOnEntry(true);
    ColorAsField(field);
    // The boxes are narrow, the amount's most of all: a long text is shown in a smaller face rather than scrolled
    // out of sight. The cursor takes a pixel, and the box keeps two at each side.
    connect(field, &EntryField::textChanged, field, [field](const QString& text) {
        constexpr double SmallestPoints = 6;
        const int room = field->contentsRect().width() - 5;
        field->setFont(ToQFont(ShrunkToFit(TextFont, text, room, SmallestPoints, 0.25)));
    });
    return field;
}

bool Frame::TurnAway(const std::optional<QString>& refusal, bool tell) {
    if (!refusal)
        return false;
    window()->setFocus();
    if (tell)
        prompts_.Tell(*refusal);
    return true;
}

void ColorAsField(QWidget* widget) {
    SetBackColor(widget, FieldColor);
    SetForeColor(widget, Navy);
}

void Capitalise(EntryField* field) {
    field->Show(ProperCase(field->text()));
}

} // namespace calcutta
