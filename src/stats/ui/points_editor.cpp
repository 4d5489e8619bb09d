/*
 * Lays out a label and an entry box for each place group of one format. Each box is bound to its
 * element of the hall's points and writes there when an entry is committed; nothing here saves the
 * hall.
 */
#include "stats/ui/points_editor.h"

#include "base/numbers.h"
#include "stats/compiled_tour.h"
#include "stats/season.h"
#include "toolkit/controls.h"
#include "toolkit/entry_field.h"
#include "toolkit/theme.h"

#include <QGridLayout>

namespace stats {

using namespace toolkit;

namespace {

constexpr QSize BoxSize{26, 13};

// The box keeps a reference to `points` for as long as it lives, so the number must outlive it.
EntryField* MakeBox(const QString& name, std::int16_t& points, Prompts& prompts, QWidget* parent) {
    auto* box = Make<EntryField>(name, parent, Keys::Digits, prompts);
    box->setFixedSize(BoxSize);
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    box->Show(QString::number(points));
    QObject::connect(box, &EntryField::Committed, box, [box, &points, &prompts] {
        // An unchanged number is neither validated nor written again.
        if (LeadingNumber(box->text()) == points)
            return;
        points = ValidatePoints(prompts, box->text());
        // Validation may have changed the number: 120 typed becomes 99, and the box has to show
        // that.
        box->Show(QString::number(points));
    });
    QObject::connect(box, &EntryField::Confirmed, box, &QWidget::clearFocus);
    return box;
}

} // namespace

PointsEditor::PointsEditor(AppState& state, bool single, QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(1);

    auto* heading =
        Make<Label>(Indexed("Label1", single ? 2 : 1), this, single ? "Single Elimination" : "Double & Mixed KO");
    heading->setFont(ToQFont({.Points = 7.5, .Bold = true}));
    SetForeColor(heading, Felt);
    grid->addWidget(heading, 0, 0, 1, 2);

    auto& points = single ? state.myhall.SingleElimPoints : state.myhall.DoubleKoPoints;
    const QString format = single ? "DSS" : "DRR";
    // One number serves as name suffix, index of the points and grid row. It starts at 1 because
    // row 0 is the heading, so points[0] has no box.
    for (int group = 1; const char* label : PlaceLabels(single)) {
        grid->addWidget(Make<Label>(Indexed("lbl" + format, group), this, label), group, 0);
        grid->addWidget(MakeBox(Indexed("txt" + format, group), points[group], state.prompts, this), group, 1);
        ++group;
    }
    // The empty row after the last takes all spare height and keeps the boxes together at the top.
    grid->setRowStretch(grid->rowCount(), 1);
}

} // namespace stats
