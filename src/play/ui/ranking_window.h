#pragma once

#include "toolkit/dialog.h"
#include "tournament/app_state.h"

namespace play {

/// The ranking with its prizes, as it stands when the window opens.
class frmWinner : public toolkit::Dialog {
    Q_OBJECT
public:
    explicit frmWinner(const AppState& state, QWidget* parent = nullptr);

signals:
    void PrintRequested();

private:
    void DrawPicWin(const AppState& state);
    void DrawGroups(const AppState& state);
    void DrawFooter(const AppState& state);
    void Write(const QString& text, TwipsPoint at, bool bold);
    void WriteCentred(const QString& text, int y, double points, bool bold = false);
};

} // namespace play
