/*
 * Fills the strip with words, a save indicator, an icon for the tables and a label for the local
 * server. Words and icon carry nothing out themselves: each emits Chosen with its command, and the
 * receiver runs it. The two Show methods let the owner keep the icon and the label in step with
 * the window.
 */
#include "window/ui/command_bar.h"

#include "toolkit/form.h"
#include "window/ui/save_indicator.h"

#include <QMouseEvent>

namespace window {

using namespace toolkit;

namespace {

constexpr Color RestingText{0xC0C0C0};

/// A word that any mouse button presses.
class WordButton : public Label {
public:
    WordButton(const QString& caption, AppState& state, std::function<void()> command, QWidget* parent)
        : Label(caption, parent), state_(state), command_(std::move(command)) {
        setAlignment(Qt::AlignCenter);
        setCursor(Qt::PointingHandCursor);
        SetForeColor(this, RestingText);
    }

protected:
    void mousePressEvent(QMouseEvent*) override {
        state_.PlaySoundRes(SoundId::Click);
        SetForeColor(this, White);
    }

    void mouseReleaseEvent(QMouseEvent*) override {
        SetForeColor(this, RestingText);
        // A plain update would wait for the event loop, which a command with a dialog can hold up.
        // Painting at once shows the word at rest before the command starts.
        repaint();
        command_();
    }

private:
    AppState& state_;
    std::function<void()> command_;
};

// Index only completes the object name and says nothing of the order on the strip. Left and Width
// are in twips.
struct Word {
    int Index;
    QString Caption;
    QString ToolTip;
    Command Does;
    int Left;
    int Width = 660;
};

} // namespace

CommandBar::CommandBar(AppState& state, QWidget* parent) : Picture("command-bar", parent), state_(state) {
    setObjectName("Picture5");
    setFont(ToQFont({.Points = 9, .Bold = true}));

    const QString& noun = state.presentation.TableNoun;
    // A noun of "table" becomes "Tables".
    const QString tables = noun.left(1).toUpper() + noun.mid(1) + "s";
    const QString tablesTip = "Open/close " + tables;
    // The entries stand in their order from left to right. Calcutta is wider than the rest and
    // ends at 5505 + 750 = 6255, before the next word at 6435.
    for (const Word& word : {Word{0, "Open", "Open a tournament file (*.tor)", Command::Open, 285},
                             Word{1, "New", "Plan a new tournament", Command::New, 1005},
                             Word{4, "Print", "Open report selection...", Command::Print, 1905},
                             Word{5, "Rank", "Show current player's ranking ", Command::Ranking, 2850},
                             Word{7, "Tour", "Go to Tournament setup", Command::TourSetup, 3765},
                             Word{6, "Hall", "Go to Hall setup", Command::HallSetup, 4665},
                             Word{9, "Calcutta", "Open Calcutta manager", Command::Calcutta, 5505, 750},
                             Word{8, tables, tablesTip, Command::Tables, 6435}}) {
        // The command is copied into the handler, because the word itself is gone once the loop
        // has ended.
        auto* button = Make<WordButton>(Indexed("lblCom", word.Index), this, word.Caption, state,
                                        [this, command = word.Does] { emit Chosen(command); });
        button->setToolTip(word.ToolTip);
        Place(button, {word.Left, 30, word.Width, 210});
    }

    Place(new SaveIndicator(state, this), {15, 15, 255, 255});

    const Form form(this);
    // The icon starts at 7125, just past the tables word, which ends at 6435 + 660 = 7095. Both
    // emit the same command.
    tablesIcon_ = form.Put<PictureButton>("imaShowT", {7125, 0, 480, 270}, QString());
    tablesIcon_->setToolTip(tablesTip);
    connect(tablesIcon_, &QAbstractButton::clicked, this, [this] { emit Chosen(Command::Tables); });
    ShowTablesIcon(false);

    localServer_ = form.Put<Label>("lblLocal", {13950, 30, 1320, 210}, "Local server");
    SetForeColor(localServer_, Brass);
    // This shows the state at start-up. Later switches have to be reported through
    // ShowLocalServer.
    ShowLocalServer(state.LocalServer);
}

void CommandBar::ShowTablesIcon(bool tablesShown) {
    tablesIcon_->SetArt(state_.presentation.Art(tablesShown ? "tables-open" : "tables-closed"));
}

void CommandBar::ShowLocalServer(bool local) {
    localServer_->setVisible(local);
}

} // namespace window
