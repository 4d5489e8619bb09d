/*
 * Builds a titled column whose hairlines are not drawn: they are the column's background showing
 * through one-pixel gaps between the panels.
 */
#include "setup/ui/column.h"

#include "toolkit/controls.h"
#include "toolkit/theme.h"

namespace setup {

using namespace toolkit;

namespace {

constexpr Color HairlineColor = Rgb(0xC4, 0xBA, 0x9C);
constexpr int BandHeight = 15;

} // namespace

QVBoxLayout* StackPanels(QWidget* holder) {
    auto* panels = new QVBoxLayout(holder);
    panels->setContentsMargins({});
    panels->setSpacing(1);
    return panels;
}

Column::Column(const QString& name, const QString& title, QWidget* parent)
    : QWidget(parent), panels_(StackPanels(this)), band_(Make<Label>(name + "Title", this, title)) {
    setObjectName(name);
    SetBackColor(this, HairlineColor);
    // StackPanels leaves no margin; one pixel on each side lets the background frame the column as
    // well.
    panels_->setContentsMargins(1, 1, 1, 1);

    band_->setFont(ToQFont({.Points = 8, .Bold = true}));
    band_->setIndent(4);
    band_->setFixedHeight(BandHeight);
    SetBackColor(band_, Felt);
    SetForeColor(band_, Ivory);
    // The band goes in first, so panels added later stand under it.
    Add(band_);
}

void Column::SetTitle(const QString& title) {
    band_->setText(title);
}

void Column::Add(QWidget* panel, int stretch) {
    panels_->addWidget(panel, stretch);
}

} // namespace setup
