/*
 * Answers a gesture in two steps: a double-click on the arming spot starts a timer, and the cubes
 * respond only while it runs. The timer is the only record of being armed, so nothing has to be
 * reset when the time is up.
 */
#include "window/ui/maintenance_panel.h"

#include "toolkit/form.h"
#include "web/web_keys.h"

#include <QTimer>

namespace window {

using namespace toolkit;

namespace {

constexpr std::chrono::seconds ArmedFor{5};
constexpr int LocalServerSpot = 0;
constexpr int FirstKeySpot = 4;
constexpr int PasswordKey = 1;

struct Cube {
    int Spot;
    TwipsPoint At;
};

constexpr std::array<Cube, 5> Cubes{{{0, {45, 90}}, {4, {45, 345}}, {5, {315, 315}}, {6, {600, 315}}, {7, {600, 570}}}};

/// An invisible area that answers a double-click.
QWidget* MakeHotSpot(const QString& name, QWidget* parent, std::function<void()> command) {
    auto* spot = Make<QWidget>(name, parent);
    Intercept(spot, QEvent::MouseButtonPress, [](QEvent&) { return true; });
    OnDoubleClick(spot, std::move(command));
    return spot;
}

} // namespace

MaintenancePanel::MaintenancePanel(AppState& state, QWidget* parent)
    : Picture("chalk", parent), state_(state), armed_(Make<QTimer>("Timer11", this)),
      armingSpot_(MakeHotSpot("Label6", parent, [this] { armed_->start(); })) {
    setObjectName("picChalk");
    resize(sizeHint());
    // The timer stops by itself after one interval. Another double-click on the arming spot starts
    // the full time again, and using a cube does not end it, so several can be used in one period.
    armed_->setSingleShot(true);
    armed_->setInterval(ArmedFor);
    armingSpot_->resize(ToQSize({195, 195}));

    for (const Cube& cube : Cubes) {
        const auto use = state.errors.Guarded("imaDebug", [this, spot = cube.Spot] { Use(spot); });
        Place(MakeHotSpot(Indexed("imaDebug", cube.Spot), this, use), {cube.At.X, cube.At.Y, 240, 240});
    }
}

void MaintenancePanel::Use(int spot) {
    if (!armed_->isActive())
        return;
    if (spot == LocalServerSpot) {
        state_.LocalServer = !state_.LocalServer;
        emit LocalServerSwitched(state_.LocalServer);
        return;
    }
    // Key numbers follow from the spots: spot 4 is key 0 and spot 7 is key 3. Spot 0 has returned
    // above, so the number is not negative for the spots in Cubes.
    const int number = spot - FirstKeySpot;
    if (const auto key = number == PasswordKey ? QString("********") : web::ReadWebKey(state_, number))
        state_.prompts.Tell(QString("Key %1 is %2").arg(number).arg(*key));
}

} // namespace window
