/*
 * Builds an error box around the text of a failure and turns the button pressed into an answer for
 * the caller. Resume and End close the box through `done` with their enum values, which
 * `WittyShow` gets back from `exec`. Email leaves the box open, so the operator still has to
 * choose one of the other two.
 */
#include "core/ui/error_window.h"

#include "toolkit/form.h"

using namespace toolkit;

MyMsgbox::MyMsgbox(const QString& detail, const Deployment& deployment, Prompts& prompts, Shell& shell, QWidget* parent)
    : Dialog("MyMsgbox", "Kordavex / Error", parent) {
    SetSize({5055, 4950}, ScreenSpot::UpperThird);
    SetBackColor(this, Rgb(255, 255, 128));
    Make<Picture>("imaBack", this, "error-background")->setGeometry(rect());
    Form(this).Put<Picture>("imaError", {2168, 210, 720, 720}, "error");

    auto* message =
        Form(this).Put<Label>("txtMsgBox", {330, 1050, 4395, 3120},
                              "An unexpected error has occurred.  Please use 'E-mail' and support will look into it "
                              "right away.\n\n" +
                                  QString(detail).remove(u'\r') + "\n\nWe apologize for the inconvenience.");
    message->setFont(ToQFont({.Bold = true}));
    message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    message->setWordWrap(true);
    SetForeColor(message, Rgb(0, 64, 0));

    const auto addButton = [this](int index, const QString& caption, auto command) {
        // Index 4 stands at the left edge, so 4, 5 and 6 land at 330, 1845 and 3360.
        auto* button =
            Form(this).Put<QPushButton>(Indexed("cmdOk", index), {330 + (index - 4) * 1515, 4305, 1365, 390}, caption);
        connect(button, &QPushButton::clicked, this, command);
    };
    addButton(4, "Resume", [this] { done(static_cast<int>(ErrorBoxButton::Resume)); });
    // `detail` is copied, but the three references must outlive the window, because the click
    // comes after the constructor has returned.
    addButton(5, "Email", [detail, &deployment, &prompts, &shell] {
        const QString body =
            "The following error occured during a session...  " + detail + ".  Thank you for reporting the error.";
        if (const auto support = deployment.Require("Addresses/Support", prompts))
            shell.ShellOpen(MailAddress(*support, {{"subject", "KordavexV2_error"}, {"body", body}}), prompts);
    });
    addButton(6, "End", [this] { done(static_cast<int>(ErrorBoxButton::End)); });
}

ErrorBoxButton MyMsgbox::WittyShow() {
    // Rejecting a `QDialog` gives 0, which is not 503 and so counts as Resume.
    return exec() == static_cast<int>(ErrorBoxButton::End) ? ErrorBoxButton::End : ErrorBoxButton::Resume;
}
