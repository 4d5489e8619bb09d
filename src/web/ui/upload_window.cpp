/*
 * Runs the publishing dialog around one Publication. The constructor builds the controls, fills in
 * the login and shows the idle stage before it connects the signals. From then on the upload
 * button or the return key starts a run, StageChanged redraws the progress part through ShowStage,
 * and Ended either closes the dialog or sends the operator back to the box that was refused. While
 * a run is on, IsRunning blocks a second start and keeps the window from closing. When the dialog
 * finishes, the password is stored or forgotten.
 */
#include "web/ui/upload_window.h"

#include "toolkit/entry_field.h"
#include "toolkit/theme.h"
#include "tournament/published_pages.h"
#include "web/remembered_password.h"
#include "web/ui/captions.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>

namespace web {

using namespace toolkit;
using tournament::PublishingSite;
using tournament::TournamentPage;

namespace {

using Stage = Publication::Stage;
using Outcome = Publication::Outcome;

constexpr int WindowWidth = 5610;
// The account paragraphs start at 4170, so at this height they and the link fall below the edge of
// the window.
constexpr int LoginHeight = 4110;
constexpr int FullHeight = 7245;
constexpr int LongestLogin = 20;
constexpr auto DemonstrationTourId = "AYS11723";

constexpr Color Teal{0xC0C000};
constexpr Typeface Bold{.Bold = true};

// The two strips index `strips_`; NoStrip matches neither, so both are hidden.
enum Strip { NoStrip = -1, ContactingStrip, VerifyingStrip };

// The defaults describe a quiet stage: no strip, no text, the ordinary pointer. An entry names
// just what differs, as the idle one gives only its light.
struct StageLook {
    const char* Light;
    Strip Shown = NoStrip;
    const char* Message = "";
    const char* SecondLine = "";
    Qt::CursorShape Pointer = Qt::ArrowCursor;
};

/// By `Stage`.
constexpr StageLook StageLooks[] = {
    {"light-grey"},
    {"light-red", ContactingStrip, "Contacting publishing center, please wait...", "(This might take a few seconds)",
     Qt::WaitCursor},
    {"light-amber", VerifyingStrip, "Verifying user name & password...", "", Qt::WaitCursor},
    {"light-blue", VerifyingStrip, "Access granted. Uploading....", "", Qt::WaitCursor},
    {"light-green", VerifyingStrip, "Uploading successful"},
};

/// By `PublishMode`.
constexpr const char* Headings[] = {"", "Publishing tournament", "Publishing Hall Info"};

struct Paragraph {
    TwipsRect Place;
    const char* Text;
};

constexpr Paragraph AccountInformation[] = {
    {{375, 4170, 4845, 765},
     "Publishing puts your hall and its tournaments on the Web, where players can look up the date, the format, the "
     "prizes and the results."},
    {{375, 4935, 4845, 795},
     "You need a publishing account. Its user name and password come from the publishing service, together with the "
     "four Web Keys of your hall."},
    {{375, 5730, 4845, 435},
     "Click the following link for an example of a Web published tournament (internet connection required)."},
};

} // namespace

frmUpload::frmUpload(AppState& state, const PublishRequest& request, QWidget* parent)
    : Dialog("frmUpload", "Kordavex Online", parent), state_(state), publication_(state, request, this) {
    RemoveCloseBox();
    // Made first so that everything added later lies above it; FitToHall gives it its size.
    background_ = new Picture("dialog-background", this);
    AddHeading(request.Mode);
    AddProgress();
    AddLogin();
    AddAccountInformation();
    FitToHall();
    FillInLogin();
    ShowStage(Stage::Idle);

    connect(&publication_, &Publication::StageChanged, this, &frmUpload::ShowStage);
    connect(&publication_, &Publication::Ended, this, &frmUpload::EndRun);
    // Runs after a finished run and after a plain close alike, so ticking or clearing the box
    // counts even when nothing was published.
    connect(this, &QDialog::finished, this, state.errors.Guarded("frmUpload", [this] { StorePassword(); }));
}

void frmUpload::AddHeading(PublishMode mode) {
    Place(new Picture(state_.presentation.Art("logo"), this), TwipsRect{1500, 345, 2625, 900});
    AddCaption(this, "lblType", Headings[static_cast<int>(mode)], {1590, 1395, 2460, 240}, Bold);

    closeButton_ = Form(this).Put<PictureButton>("imaClose", {5295, 45, 195, 180}, "close");
    connect(closeButton_, &PictureButton::clicked, this, &QWidget::close);
}

void frmUpload::AddProgress() {
    strips_ = {Make<Picture>("Image1_0", this, "progress-contacting"),
               Make<Picture>("Image1_1", this, "progress-verifying")};
    for (Picture* strip : strips_)
        Place(strip, TwipsRect{1410, 1650, 2835, 105});
    message_ = AddCaption(this, "lblMess", {}, {555, 1920, 3870, 240}, Bold);
    secondLine_ = AddCaption(this, "lblMessS", {}, {465, 2205, 4665, 180}, {.Points = 6.75}, Qt::AlignCenter, White);
    light_ = Form(this).Put<Picture>("imaLight", {4425, 1935, 360, 225}, QString());
}

void frmUpload::AddLogin() {
    AddCaption(this, "Label1_0", "User name:", {555, 2520, 1080, 270}, Bold, Qt::AlignVCenter);
    AddCaption(this, "Label1_1", "Password:", {555, 2880, 1080, 270}, Bold, Qt::AlignVCenter);
    user_ = AddLoginBox("txtUser", 2505);
    password_ = AddLoginBox("txtPassword", 2865);
    password_->setEchoMode(QLineEdit::Password);

    const Form form(this);
    uploadButton_ = form.Put<QPushButton>("cmdPublish", {3615, 2505, 1380, 465}, "Upload");
    uploadButton_->setFont(ToQFont(Bold));

    remember_ = form.Put<QCheckBox>("chkRemember", {555, 3255, 1920, 240}, "Remember password");
    remember_->setFont(ToQFont({.Family = Face::Serif}));
    SetForeColor(remember_, LightOrange);

    // One guarded action serves the button and the return key in either box, so all three pass the
    // same checks.
    const auto publish = state_.errors.Guarded("PublishToWeb", [this] { PublishToWeb(); });
    connect(uploadButton_, &QPushButton::clicked, this, publish);
    connect(user_, &QLineEdit::returnPressed, this, publish);
    connect(password_, &QLineEdit::returnPressed, this, publish);
    user_->setFocus();
}

QLineEdit* frmUpload::AddLoginBox(const QString& name, int top) {
    auto* box = Form(this).Put<QLineEdit>(name, {1695, top, 1500, 300});
    box->setMaxLength(LongestLogin);
    toolkit::KeepToCodePage(box, state_.prompts);
    return box;
}

void frmUpload::AddAccountInformation() {
    for (int index = 0; const Paragraph& paragraph : AccountInformation) {
        AddCaption(this, Indexed("Label2", index++), paragraph.Text, paragraph.Place, {}, Qt::AlignTop, LightGrey)
            ->setWordWrap(true);
    }
    // The caption shows the configured site, while the page to open is worked out at the click.
    const QString caption = TournamentPage(state_.deployment.Value("Sites/Publishing"), DemonstrationTourId);
    AddCaption(this, "Label3", caption, {240, 6285, 5130, 210}, {.Underline = true}, Qt::AlignCenter, Teal)
        ->OnClick(state_.errors.Guarded("frmUpload", [this] {
            state_.shell.ShellOpen(TournamentPage(PublishingSite(state_), DemonstrationTourId), state_.prompts);
        }));
}

/// A hall that has been published needs no introduction to publishing.
void frmUpload::FitToHall() {
    SetSize({WindowWidth, state_.myhall.Published ? LoginHeight : FullHeight}, ScreenSpot::UpperThird);
    background_->setGeometry(rect());
}

void frmUpload::changeEvent(QEvent* event) {
    // The height is worked out again when the window becomes active, in case the hall has been
    // published since.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FitToHall();
    Dialog::changeEvent(event);
}

void frmUpload::FillInLogin() {
    if (state_.LocalServer) {
        user_->setText(state_.deployment.Value("Publishing/LocalUser"));
        password_->setText(state_.deployment.Value("Publishing/LocalPassword"));
    }
    // A remembered password takes precedence over the one set for a local server; with none, that
    // one stays.
    if (const QString remembered = RecallPassword(state_); !remembered.isEmpty())
        password_->setText(remembered);
    // Read after RecallPassword, which may have switched SavePassword off.
    remember_->setChecked(state_.mysettings.SavePassword);
}

void frmUpload::PublishToWeb() {
    // A trigger during a run is ignored without a message, as IsRunning is tested before the boxes
    // are checked.
    if (!publication_.IsRunning() && CheckBoxes())
        publication_.Start(user_->text(), password_->text());
}

// Blanks count as nothing. The focus goes to the box that is missing, and to the user name when
// both are: a name without a password leads to the password box.
bool frmUpload::CheckBoxes() {
    const bool hasUser = !TrimBlanks(user_->text()).isEmpty();
    const bool hasPassword = !TrimBlanks(password_->text()).isEmpty();
    if (hasUser && hasPassword)
        return true;
    if (hasUser)
        state_.prompts.Tell("Please fill in your password...");
    else if (hasPassword)
        state_.prompts.Tell("Please fill in the Username...");
    else
        state_.prompts.Tell("Please fill in the Username and password...");
    (hasUser ? password_ : user_)->setFocus();
    return false;
}

void frmUpload::ShowStage(Stage stage) {
    // StageLooks must keep the order of Publication::Stage, or a stage would show another's light
    // and text.
    const StageLook& look = StageLooks[static_cast<int>(stage)];
    light_->SetArt(look.Light);
    strips_[ContactingStrip]->setVisible(look.Shown == ContactingStrip);
    strips_[VerifyingStrip]->setVisible(look.Shown == VerifyingStrip);
    message_->setText(look.Message);
    secondLine_->setText(look.SecondLine);
    setCursor(look.Pointer);
    // Both buttons follow IsRunning, not the stage, and are updated nowhere else; they come back
    // only when a stage is shown after the run has stopped.
    uploadButton_->setEnabled(!publication_.IsRunning());
    closeButton_->setVisible(!publication_.IsRunning());
    // Reaching the server may hold up the event loop for many seconds.
    repaint();
}

void frmUpload::EndRun(Outcome outcome) {
    // Done covers more than success: Publication::Fail uses it by default, so a failure reported
    // that way closes the window too.
    if (outcome == Outcome::Done)
        return accept();
    QLineEdit* refused = outcome == Outcome::UnknownUser ? user_ : password_;
    FocusAndSelect(refused);
}

void frmUpload::StorePassword() {
    if (remember_->isChecked())
        RememberPassword(state_, password_->text());
    else
        ForgetPassword(state_);
}

} // namespace web
