#include "toolkit/message_boxes.h"

#include "toolkit/dialog.h"
#include "toolkit/theme.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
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
    QFileDialog dialog(FrontWindow(), request.Title, request.Folder, NameFilter(request.Filter));
    // Qt's own dialog matches the patterns in any letter case; a desktop's may not.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    const bool saving = request.For == FileRequest::Save;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.selectFile(request.FileName);
    // Left alone, the columns are too narrow for a long name, a size or a date.
    if (auto* details = dialog.findChild<QTreeView*>()) {
        constexpr int TypeColumn = 2;
        details->hideColumn(TypeColumn);
        details->header()->setStretchLastSection(false);
        details->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        details->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

std::optional<Color> MessageBoxes::ChooseColor(Color current) {
    // Qt's own dialog, like the file dialogs: a desktop's native one would be out of reach of the program's windows.
    const QColor chosen =
        QColorDialog::getColor(ToQColor(current), FrontWindow(), {}, QColorDialog::DontUseNativeDialog);
    return chosen.isValid() ? std::optional(FromQColor(chosen)) : std::nullopt;
}

} // namespace toolkit
