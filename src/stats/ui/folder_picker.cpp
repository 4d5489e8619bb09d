/*
 * Lets the operator walk through folders by drive or by click. Both ways end in Open, which stores
 * the folder, brings the two lists in line with it and then announces it. The lists are built from
 * the stored folder, so it has to be set first.
 */
#include "stats/ui/folder_picker.h"

#include "stats/tour_folder.h"
#include "toolkit/controls.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QListWidget>

namespace stats {

using namespace toolkit;

namespace {

constexpr int PathRole = Qt::UserRole;

/// From the root down to `folder` itself.
QStringList WayTo(const QString& folder) {
    QStringList way{folder};
    // The root is its own parent, which ends the loop. "/a/b" gives "/", "/a", "/a/b".
    while (QFileInfo(way.front()).path() != way.front())
        way.prepend(QFileInfo(way.front()).path());
    return way;
}

} // namespace

FolderPicker::FolderPicker(Prompts& prompts, QWidget* parent)
    : QWidget(parent), drives_(Drives()), driveList_(Make<QComboBox>("Drive1", this)),
      folderList_(Make<QListWidget>("Dir1", this)) {
    for (const QString& drive : std::as_const(drives_))
        driveList_->addItem(QDir::toNativeSeparators(drive));
    driveList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    folderList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    folderList_->setIconSize({13, 13});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(2);
    layout->addWidget(driveList_);
    layout->addWidget(folderList_);

    // This signal comes from the operator's choice only, so setting the index in ShowDrive doesn't
    // lead back here. When no drive is given, the box already shows the refused one, and ShowDrive
    // puts it back.
    connect(driveList_, &QComboBox::activated, this, [this, &prompts](int index) {
        if (const std::optional<QString> drive = ChangeDrive(prompts, drives_, index))
            Open(*drive);
        else
            ShowDrive();
    });
    // The path is copied out of the item before Open runs, since Open clears the list and deletes
    // the item.
    connect(folderList_, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem* item) { Open(item->data(PathRole).toString()); });
}

void FolderPicker::Open(const QString& folder) {
    folder_ = QDir(folder).absolutePath();
    ShowDrive();
    ListFolders();
    emit Opened(folder_);
}

void FolderPicker::ShowDrive() {
    // The way runs from the root down and a later match replaces an earlier one, so the deepest
    // drive wins: below the home folder that is home, not the root.
    for (const QString& folder : WayTo(folder_)) {
        if (const qsizetype drive = drives_.indexOf(folder); drive >= 0)
            driveList_->setCurrentIndex(static_cast<int>(drive));
    }
}

void FolderPicker::ListFolders() {
    const auto add = [this](const QString& path, qsizetype depth, QStyle::StandardPixmap icon) {
        const QString name = QFileInfo(path).fileName();
        // The root has no file name and is shown by its path. The blanks indent each entry by its
        // depth.
        const QString caption = QString(depth, u' ') + (name.isEmpty() ? QDir::toNativeSeparators(path) : name);
        auto* item = new QListWidgetItem(style()->standardIcon(icon), caption, folderList_);
        item->setData(PathRole, path);
    };
    folderList_->clear();
    const QStringList way = WayTo(folder_);
    // The list was just emptied, so its count is the depth of the folder being added: 0, 1, 2.
    for (const QString& folder : way)
        add(folder, folderList_->count(), QStyle::SP_DirOpenIcon);
    for (const QFileInfo& inside :
         QDir(folder_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        add(inside.filePath(), way.size(), QStyle::SP_DirIcon);
    // The current folder is the last of the way, just above its subfolders.
    folderList_->setCurrentRow(static_cast<int>(way.size()) - 1);
    folderList_->scrollToItem(folderList_->currentItem(), QAbstractItemView::PositionAtCenter);
}

} // namespace stats
