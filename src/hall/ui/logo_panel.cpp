/*
 * Lets the operator choose, show and reset the hall's logo. LogoPanel loads the stored picture
 * when it is built, and both choosing and resetting end in SetLogo, which updates the button and
 * saves the record. LogoButton does the drawing and falls back to the built-in art when its
 * picture is null. The record holds only the path, so the file is read again each time the panel
 * is made.
 */
#include "hall/ui/logo_panel.h"

#include "hall/ui/hall_help.h"
#include "hall/ui/hall_logo.h"
#include "hall/ui/hall_style.h"

#include <QPainter>

namespace hall {

using namespace toolkit;

/// The hall's own picture on black, or else the built-in art.
class LogoButton : public PictureButton {
public:
    using PictureButton::PictureButton;

    void SetPicture(const QImage& picture) {
        picture_ = picture;
        update();
    }

protected:
    // The painter that fills the background is a temporary and is gone at the end of its
    // statement. That matters because a widget takes one active painter at a time, and the base
    // class may open its own.
    void paintEvent(QPaintEvent* event) override {
        QPainter(this).fillRect(rect(), Qt::black);
        if (picture_.isNull()) {
            PictureButton::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // A smaller picture is centred and leaves the black visible around it. A larger one is
        // stretched over the whole box: 520 x 60 is squeezed to half its width.
        painter.drawImage(LogoPlace(picture_.size()), picture_);
    }

private:
    QImage picture_;
};

LogoPanel::LogoPanel(AppState& state, QWidget* parent) : QWidget(parent), state_(state) {
    const Form form(this);
    form.Caption("Label1", {120, 45, 2160, 1680},
                 "Click the image to load your Logo.  Will appear on most tournament hard copy and main window (@ 1024 "
                 "x 768 or higher).  Use an image within 60 pixels high x 260 wide to avoid distortion.",
                 {.Alignment = Qt::AlignCenter, .Wraps = true});
    form.Caption("Label2", {2430, 45, 1350, 255}, "Local Logo hint..", {SmallBoldFont});
    AddHelpMark(state, this, HelpTopic::Logo, {3825, 45});
    form.Button("Command1", {4320, 45, 1995, 270}, "Reset to Kordavex logo",
                state.errors.Guarded("Command1_Click", [this] { SetLogo({}, {}); }))
        ->setFont(ToQFont(SmallBoldFont));
    // 3900 x 900 twips are 260 x 60 pixels, the same as LogoBoxSize. The two must change together,
    // as LogoPlace reckons with the constant and not with the button's size.
    logo_ = form.Put<LogoButton>("imaHallLogo", {2415, 495, 3900, 900}, state.presentation.Art("hall-logo"));
    connect(logo_, &LogoButton::clicked, this, state.errors.Guarded("imaHallLogo_Click", [this] { ChooseLogo(); }));

    const QImage picture = LoadHallLogo(state.myhall);
    logo_->SetPicture(picture);
    // A null picture is an error only if a path is stored; without one the hall simply has no
    // logo. The path is kept, so the logo shows again once its file can be read.
    if (picture.isNull() && !state.myhall.LogoPath.IsBlank()) {
        state.prompts.Tell("Error loading your Logo " + state.myhall.LogoPath.Trimmed() +
                           ".  Please ensure that the format is of .BMP .GIF or .JPG, and that the image is still "
                           "available.");
    }
}

void LogoPanel::ChooseLogo() {
    const std::optional<QString> path = state_.prompts.ChooseFile(
        {.Folder = state_.folders.DataFolder, .Filter = "Logo format (*.jpg;*.gif;*.bmp)|*.jpg;*.gif;*.bmp"});
    if (!path)
        return;

    // A path that the record can't hold as it is would not be found again.
    decltype(HallRecord::LogoPath) stored;
    // Assigning to a field of the record's own type shows what would be left of the path. If it
    // comes back different, for instance because it ends in a space, it is treated like an
    // unreadable picture and the old logo stays.
    stored = *path;
    const QImage picture = stored.Trimmed() == *path ? LoadLogo(*path) : QImage();
    if (picture.isNull()) {
        state_.prompts.Tell("Error loading your image.  Please ensure that format is of .BMP .GIF or .JPG, and that "
                            "the image is available.");
        return;
    }
    if (!FitsLogoBox(picture.size())) {
        state_.prompts.Tell(
            "This logo exceeds 88 pixels high by 256 pixels wide, it will now be adjusted to fit this space.");
    }
    SetLogo(*path, picture);
}

// An empty path with a null picture brings back the built-in art. The path has to be in the record
// before SaveHall runs. The save happens at once, so it does not wait for the checks made when the
// window closes.
void LogoPanel::SetLogo(const QString& path, const QImage& picture) {
    logo_->SetPicture(picture);
    state_.myhall.LogoPath = path;
    state_.SaveHall();
}

} // namespace hall
