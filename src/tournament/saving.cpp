#include "tournament/saving.h"

#include "base/files.h"
#include "tournament/tour_file.h"

#include <QDir>
#include <QFileInfo>

namespace tournament {
namespace {

std::optional<Failure> WriteTour(AppState& state) {
    state.clocks.SaveData(state.mytour);
    return ReplaceFile(state.TourPath, EncodeRecord(state.mytour));
}

std::optional<QString> AskForPath(AppState& state) {
    const FileRequest request{.For = FileRequest::Save,
                              .Title = state.presentation.AppTitle + " / Saving currently opened Tournament",
                              .Folder = state.folders.DataFolder,
                              .FileName = state.mytour.FileTitle.Trimmed(),
                              .Filter = "Tournament File (*.tor)|*.tor"};
    while (const std::optional<QString> chosen = state.prompts.ChooseFile(request)) {
        const QFileInfo file(*chosen);
        QString name = file.fileName();
        if (!name.contains(".tor", Qt::CaseInsensitive))
            name += ".tor";
        if (name.startsWith("UNTITLED", Qt::CaseInsensitive)) {
            state.prompts.Tell("Please pick a more meaningfull name then 'Untitled'.");
            continue;
        }
        const QString path = FileIn(file.absolutePath() + u'/', name);
        if (!QFileInfo::exists(path) ||
            state.prompts.Confirm(QFileInfo(path).fileName() + " already exists.\nDo you want to replace it?"))
            return path;
    }
    return std::nullopt;
}

} // namespace

bool SaveTour(AppState& state) {
    if (!HasIdentity(state.myhall)) {
        state.prompts.Tell("You must complete the minimum required fields in 'Hall setup' before saving, creating or "
                           "publishing a new tournament.  These fields identify the tournament location.  'Hall setup' "
                           "is accessible from the main window's setup menu, or clicking 'Hall setup' from section 9 "
                           "of Tournament setup.");
        return false;
    }
    if (IsUntitled(state.mytour))
        return SaveAsTour(state);

    emit state.BeginSaving();
    const std::optional<Failure> failure = WriteTour(state);
    emit state.EndSaving();
    if (!failure)
        return true;
    if (failure->Number == Failure::FileAccess)
        state.prompts.Tell(NotAbleToSave("Tournament", state.TourPath));
    else
        state.errors.ReportError(*failure, "SaveTour");
    return false;
}

bool SaveAsTour(AppState& state) {
    const std::optional<QString> path = AskForPath(state);
    if (!path)
        return false;

    TourRecord& tour = state.mytour;
    const TourRecord former = tour;
    const QString formerPath = state.TourPath;
    UpdateTourName(state, *path);
    if (tour.WebTourId.Raw() == NoWebTourId) {
        tour.WebTourId = UniStr(state.random);
        tour.DatabaseId = state.players.DatabaseId();
    }
    const std::optional<Failure> failure = WriteTour(state);
    if (!failure) {
        emit state.TourChanged();
        return true;
    }

    const QString refusedTitle = tour.FileTitle.Raw();
    tour = former;
    state.TourPath = formerPath;
    if (failure->Number == Failure::FileAccess) {
        state.prompts.Tell(NotAbleToSave("Tournament", *path));
    } else {
        state.prompts.Tell("Unkown error while saving Tournament " + refusedTitle +
                           ".  Please use the 'Email' button from the next window and include the tournament file "
                           "(*.tor) as an attachment.  We will investigate the problem promptly.  We apologize for any "
                           "inconvenience.");
        state.errors.ReportError(*failure, "SaveAsTour");
    }
    return false;
}

void AutoSave(AppState& state) {
    if (state.AutoSaveActive() && !state.IsSimulation())
        SaveTour(state);
}

void UpdateTourName(AppState& state, const QString& path) {
    state.TourPath = path;
    state.mytour.FilePath = QDir::toNativeSeparators(path);
    state.mytour.FileTitle = QFileInfo(path).fileName();
    state.mytour.TourName = DisplayName(QFileInfo(path).fileName());
}

} // namespace tournament
