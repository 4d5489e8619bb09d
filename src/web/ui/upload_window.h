#pragma once

#include "toolkit/controls.h"
#include "toolkit/dialog.h"
#include "tournament/app_state.h"
#include "web/publication.h"

#include <array>

class QCheckBox;
class QLineEdit;

namespace web {

/// Takes the operator's login and shows how the publication goes. It closes when a run ends, unless the login was
/// refused. No command of this version opens it.
class frmUpload : public toolkit::Dialog {
    Q_OBJECT
public:
    frmUpload(AppState& state, const PublishRequest& request, QWidget* parent);

protected:
    bool MayClose() override { return !publication_.IsRunning(); }
    void changeEvent(QEvent* event) override;

private:
    void AddHeading(PublishMode mode);
    void AddProgress();
    void AddLogin();
    QLineEdit* AddLoginBox(const QString& name, int top);
    void AddAccountInformation();
    void FitToHall();
    void FillInLogin();

    void PublishToWeb();
    bool CheckBoxes();
    void ShowStage(Publication::Stage stage);
    void EndRun(Publication::Outcome outcome);
    void StorePassword();

    AppState& state_;
    Publication publication_;
    toolkit::Picture* background_ = nullptr;
    toolkit::PictureButton* closeButton_ = nullptr;
    std::array<toolkit::Picture*, 2> strips_{};
    toolkit::Label* message_ = nullptr;
    toolkit::Label* secondLine_ = nullptr;
    toolkit::Picture* light_ = nullptr;
    QLineEdit* user_ = nullptr;
    QLineEdit* password_ = nullptr;
    QPushButton* uploadButton_ = nullptr;
    QCheckBox* remember_ = nullptr;
};

} // namespace web
