#include "toolkit/message_boxes.h"

#include "base/files.h"
#include "toolkit/dialog.h"
#include "toolkit/theme.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeView>

namespace toolkit {
namespace {

struct ButtonSet {
    QMessageBox::StandardButtons All;
    QMessageBox::StandardButton Default;
};

ButtonSet ButtonSetOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::OkCancel:
        return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok};
    case Buttons::YesNo:
        return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes};
    case Buttons::YesNoCancel:
        return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes};
    case Buttons::RetryCancel:
        return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry};
    case Buttons::Ok:
        break;
    }
    return {QMessageBox::Ok, QMessageBox::Ok};
}

Answer AnswerOf(int button) {
    switch (button) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    default:
        return Answer::Cancel;
    }
}

QMessageBox::Icon IconOf(Severity severity) {
    return severity == Severity::Critical      ? QMessageBox::Critical
           : severity == Severity::Exclamation ? QMessageBox::Warning
                                               : QMessageBox::NoIcon;
}

/// Qt reads the patterns from the brackets of the description, separated by blanks.
QString NameFilter(const QString& filter) {
    return filter.section(u'|', 0, 0).replace(u';', u' ');
}

/// Qt's own file dialog, except that a name that Qt's would not take as typed comes back whole: Qt's reads text with a
/// double quote in it as a list of quoted names and takes the first (`Joe's "Big" Cup` would be "Big", and `a"b.tor`
/// "b.tor"), its Save button does nothing for a name that begins with a point, and its Open button takes a file only in
/// its own letter case, where the program's file names match in any. A name to save under is the caller's to judge; a
/// file to open must be there, as every file that the dialog lets through is.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void TakeTypedNameWhole() {
        typed_ = findChild<QLineEdit*>("fileNameEdit");
        auto* buttons = findChild<QDialogButtonBox*>();
        QPushButton* button = nullptr;
        if (buttons)
            button = buttons->button(acceptMode() == AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open);
        if (!typed_ || !button)
            return;
        // Connected after the dialog's own, this has the last word.
        connect(typed_, &QLineEdit::textChanged, button, [this, button] {
            if (IsTakenWhole())
                button->setEnabled(true);
        });
    }

    QString Chosen() const { return typedPath_.isEmpty() ? selectedFiles().value(0) : typedPath_; }

    void accept() override {
        if (!IsTakenWhole())
            return QFileDialog::accept();
        const QString typed = typed_->text();
        const QString path =
            acceptMode() == AcceptOpen ? SpeltAsOnDisk(directory().filePath(typed)) : directory().filePath(typed);
        const QFileInfo file(path);
        // A folder is where the dialog goes, whatever its name.
        if (file.isDir()) {
            setDirectory(path);
            typed_->clear();
            return;
        }
        if (acceptMode() == AcceptOpen && !file.exists()) {
            QMessageBox box(QMessageBox::Warning, windowTitle(), {}, QMessageBox::Ok, this);
            box.setTextFormat(Qt::PlainText);
            box.setText(typed + "\nFile not found.\nPlease verify the correct file name was given.");
            box.exec();
            return;
        }
        typedPath_ = path;
        QDialog::accept();
    }

private:
    /// Whether the typed name is one that Qt's dialog would not take as it stands.
    bool IsTakenWhole() const {
        if (!typed_)
            return false;
        const QString typed = typed_->text();
        if (typed.contains(u'"'))
            return true;
        // Qt's finds a file to open only in its own letter case.
        if (acceptMode() == AcceptOpen)
            return SpeltAsOnDisk(directory().filePath(typed)) != directory().filePath(typed);
        // "." and ".." are the folder and the one above it, where the dialog goes.
        const QString name = QFileInfo(typed).fileName();
        return name.startsWith(u'.') && name != "." && name != "..";
    }

    QLineEdit* typed_ = nullptr;
    QString typedPath_;
};

} // namespace

Answer MessageBoxes::Show(const Message& message) {
    // The question may come in the middle of a save, under the hourglass.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto restore = qScopeGuard(QApplication::restoreOverrideCursor);

    const ButtonSet buttons = ButtonSetOf(message.Choices);
    QMessageBox box(IconOf(message.Icon), message.Title.isEmpty() ? title_ : message.Title, {}, buttons.All,
                    FrontWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(message.Text);
    // An address or a path that a message names can be copied from it.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.setDefaultButton(buttons.Default);
    return AnswerOf(box.exec());
}

std::optional<QString> MessageBoxes::ChooseFile(const FileRequest& request) {
    FileDialog dialog(FrontWindow(), request.Title, request.Folder, NameFilter(request.Filter));
    // Qt's own dialog matches the patterns in any letter case; a desktop's may not.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    const bool saving = request.For == FileRequest::Save;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.selectFile(request.FileName);
    dialog.TakeTypedNameWhole();
    // Left alone, the columns are too narrow for a long name, a size or a date.
    if (auto* details = dialog.findChild<QTreeView*>()) {
        constexpr int TypeColumn = 2;
        details->hideColumn(TypeColumn);
        details->header()->setStretchLastSection(false);
        details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.Chosen().isEmpty())
        return std::nullopt;
    return dialog.Chosen();
}

std::optional<Color> MessageBoxes::ChooseColor(Color current) {
    // Qt's own dialog, like the file dialogs: a desktop's native one would be out of reach of the program's windows.
    const QColor chosen =
        QColorDialog::getColor(ToQColor(current), FrontWindow(), {}, QColorDialog::DontUseNativeDialog);
    return chosen.isValid() ? std::optional(FromQColor(chosen)) : std::nullopt;
}

} // namespace toolkit
