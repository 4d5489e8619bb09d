#pragma once

#include "base/prompts.h"

#include <QWidget>

class QComboBox;
class QListWidget;

namespace stats {

/// The drives, and under them the way to the current folder and the folders inside it. One click opens a folder.
class FolderPicker : public QWidget {
    Q_OBJECT
public:
    FolderPicker(Prompts& prompts, QWidget* parent);

    void Open(const QString& folder);

signals:
    void Opened(const QString& folder);

private:
    void ListFolders();
    void ShowDrive();

    QStringList drives_;
    QString folder_;
    QComboBox* driveList_;
    QListWidget* folderList_;
};

} // namespace stats
