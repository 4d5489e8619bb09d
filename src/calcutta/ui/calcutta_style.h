#pragma once

#include "toolkit/entry_field.h"
#include "toolkit/form.h"

#include <QGroupBox>

// What the frames of the Calcutta manager have in common.

namespace calcutta {

constexpr Color WindowColor{0xC5BB9E};
constexpr Color FieldColor = LightGrey;
constexpr Color Navy{0x800000};
constexpr Color DarkTeal{0x404000};

constexpr Typeface TextFont{.Family = Face::Serif};
constexpr Typeface ListFont{.Family = Face::Courier};

constexpr toolkit::CaptionStyle TextStyle{TextFont, DarkTeal};
constexpr toolkit::CaptionStyle FigureStyle{{.Family = Face::Serif, .Bold = true}, DarkTeal};

/// The top of a frame's rows of fields, counted from 0.
constexpr int RowTop(int row) {
    return 330 + 255 * row;
}

/// One of the three frames, with its help mark at the top right.
class Frame : public QGroupBox {
public:
    Frame(Prompts& prompts, int helpIndex, const QString& help, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

    toolkit::Label* AddCaption(const QString& text, int row, int left, int width);
    toolkit::EntryField* AddField(const QString& name, int row, int left, int width,
                                  toolkit::Keys keys = toolkit::Keys::Any);

    /// When there is a refusal, takes the focus away from the control that it concerns, and may say why.
    bool TurnAway(const std::optional<QString>& refusal, bool tell);

private:
    Prompts& prompts_;
    QWidget* helpMark_;
};

/// The colours of the manager's fields and lists.
void ColorAsField(QWidget* widget);

/// Gives each word of a field its capital.
void Capitalise(toolkit::EntryField* field);

} // namespace calcutta
