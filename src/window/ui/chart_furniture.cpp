/*
 * Creates the boxes that stand on the chart, wires them to the pool and moves them between the
 * wide and the squeezed form. The constructor places only the race box and the maintenance panel;
 * Arrange must be called to place the others and to apply the settings to visibility and colours.
 * Refresh follows the tournament and updates just the single-final box and the headline.
 */
#include "window/ui/chart_furniture.h"

#include "bracket/second_final.h"
#include "toolkit/placing.h"
#include "toolkit/theme.h"
#include "window/captions.h"
#include "window/chart_layout.h"
#include "window/scheme.h"
#include "window/single_final.h"
#include "window/ui/maintenance_panel.h"
#include "window/ui/pool.h"
#include "window/ui/race_box.h"
#include "window/ui/search_box.h"
#include "window/ui/state_panel.h"
#include "window/ui/status_board.h"

#include <QCheckBox>

namespace window {

using namespace toolkit;

ChartFurniture::ChartFurniture(AppState& state, Pool& pool, QWidget* chart)
    : QObject(chart), state_(state), statusBoard_(new StatusBoard(state, chart)) {
    auto* statePanel = new StatePanel(state, chart);
    // The signals need the concrete type, so they are connected before the pointer is kept as a
    // plain QWidget. Naming the pool as context drops the connection when the pool is destroyed.
    connect(statePanel, &StatePanel::OpenWanted, &pool, [&pool] { pool.Run(Command::Open); });
    statePanel_ = statePanel;

    auto* searchBox = new SearchBox(state, chart);
    connect(searchBox, &SearchBox::Sought, &pool, &Pool::FindPlayerOnBracket);
    searchBox_ = searchBox;

    auto* raceBox = new RaceBox(state, chart);
    // One place is enough, because Arrange hides this box in the squeezed form.
    Place(raceBox, TwipsPoint{12810, 8300});
    connect(raceBox, &RaceBox::EditWanted, &pool, [&pool] { pool.Run(Command::EditRaces); });
    connect(raceBox, &RaceBox::MenuWanted, this, &ChartFurniture::RacesMenuWanted);
    raceBox_ = raceBox;

    auto* logo = Make<PictureButton>("imakvloGo", chart, state.presentation.Art("logo"));
    logo->resize(logo->sizeHint() * 0.85);
    connect(logo, &QAbstractButton::clicked, &pool, [&pool] { pool.Run(Command::Tables); });
    logo_ = logo;

    chalk_ = new MaintenancePanel(state, chart);
    Place(chalk_, TwipsPoint{11880, 4935});
    connect(chalk_, &MaintenancePanel::LocalServerSwitched, this, &ChartFurniture::LocalServerSwitched);

    singleFinal_ = Make<QCheckBox>("chkKO", chart, "Single KO");
    singleFinal_->setFont(ToQFont({.Points = 7.5}));
    singleFinal_->setFocusPolicy(Qt::NoFocus);
    // Uses clicked, which only the operator's action emits. The setChecked in Refresh therefore
    // doesn't lead back here, although SetSingleFinal itself triggers that Refresh.
    connect(singleFinal_, &QCheckBox::clicked, this, [this, &pool](bool single) {
        pool.StopAllBlinking();
        SetSingleFinal(state_, single);
    });

    headline_ = Make<Label>("lblTourID", chart);
    headline_->setFont(ToQFont({.Family = Face::Serif, .Points = 20, .Bold = true}));
    headline_->setAlignment(Qt::AlignCenter);

    connect(&state, &AppState::TourChanged, this, &ChartFurniture::Refresh);
    Refresh();
}

void ChartFurniture::Refresh() {
    singleFinal_->setVisible(bracket::OffersSingleFinal(state_.mytour));
    singleFinal_->setChecked(state_.mytour.SingleFinal);
    headline_->setText(TourCaption(state_));
}

void ChartFurniture::Arrange(bool squeezed) {
    const TwipsPoint logo = squeezed ? TwipsPoint{255, 9060} : TwipsPoint{2505, 4740};
    Place(logo_, logo);
    // Kept at a fixed offset from the logo, so it moves along: 2505 + 1005 = 3510 across and 4740
    // + 105 = 4845 down in the wide form.
    Place(chalk_->ArmingSpot(), TwipsPoint{logo.X + 1005, logo.Y + 105});
    Place(statePanel_, squeezed ? TwipsPoint{60, 60} : TwipsPoint{12345, 60});
    Place(statusBoard_, squeezed ? TwipsRect{9645, 60, 1710, 1440} : TwipsRect{13470, 1020, 1830, 1440});
    Place(searchBox_, TwipsPoint{150, squeezed ? 2205 : 3060});
    Place(singleFinal_, {squeezed ? 10380 : 14250, 6045, 1035, 255});
    // The text is centred in this width, so its middle shifts from 7680 to 5700 when squeezed.
    Place(headline_, {0, 10020, squeezed ? 11400 : 15360, 540});

    const SettingsRecord& settings = state_.mysettings;
    // Visibility by settings is decided here and not in Refresh, so a changed background or search
    // preference takes effect at the next Arrange.
    logo_->setVisible(IsDark(settings));
    chalk_->setVisible(IsDark(settings) && !squeezed);
    raceBox_->setVisible(!squeezed);
    searchBox_->setVisible(!settings.HideSearch);
    SetForeColor(singleFinal_, SchemeOf(settings).Lines);
    SetForeColor(headline_, SchemeOf(settings).Headline);
}

} // namespace window
