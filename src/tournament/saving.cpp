#include "tournament/saving.h"

#include "base/files.h"
#include "base/text.h"
#include "core/kept_files.h"
#include "tournament/line_decisions.h"
#include "tournament/tour_file.h"

#include <QDir>
#include <QFileInfo>

namespace tournament {
namespace {

/// What came of writing the record: a write that failed is told, unless the caller tells it, and so is one that the
/// disk did not confirm, which counts as saved, unless its folder has been told of already. A caller that tells for
/// itself asks that of a write the disk did not confirm; one that it confirmed is noted here either way. Once its file
/// says closed, the players' histories carry the name that it held then: every later save keeps that name, while the
/// windows and printouts go on showing the name of the file that is open.
Replacement WriteTour(AppState& state, bool tell = true) {
    state.clocks.SaveData(state.mytour);
    TourRecord written = state.mytour;
    if (written.Closed && !state.ClosedName.IsBlank())
        written.TourName = state.ClosedName;
    // A save that was killed half-way left its temporary beside the file, wherever the tournament was saved.
    RemoveLeftoversOf(state.TourPath);
    const FirstWriteCopy copy = KeepBeforeFirstWrite(state);
    const Replacement replaced =
        copy.Failed ? Replacement{.Failed = copy.Failed} : ReplaceFile(state.TourPath, EncodeRecord(written));
    // Told once the write is over, so that a kill behind the message loses nothing that the chart shows.
    TellKept(state, copy);
    if (!replaced.Failed) {
        // What is open is on disk, though its name there may be the one kept; so are the decisions it carries.
        state.TourOnDisk = EncodeRecord(state.mytour);
        state.TourRefused.clear();
        state.DecisionsUnstored.clear();
        state.TourToKeep.clear();
        if (written.Closed)
            state.ClosedName = written.TourName;
        if ((tell || !replaced.Unconfirmed) && state.unconfirmedWrites.Tells(state.TourPath, replaced))
            state.prompts.Tell(SavedUnconfirmed("Tournament", state.TourPath));
        return replaced;
    }
    if (tell)
        state.prompts.Tell(NotAbleToSave("Tournament", state.TourPath) +
                           (copy.Failed ? "  " + NoCopyToKeep(state.TourPath) : QString()));
    state.TourRefused = EncodeRecord(state.mytour);
    return replaced;
}

struct ChosenFile {
    QString Path;
    /// The name as the operator typed it, without the ".tor" that the path may have been given.
    QString Title;
};

/// The file keeps its whole name, while the record, and with it the chart, the results and the Calcutta, holds the
/// beginning of it: the operator learns what they will show.
void TellNameKept(AppState& state, const QString& title) {
    constexpr int Kept = decltype(TourRecord::TourName)::Capacity;
    const QString name = DisplayName(title);
    if (name.size() > Kept)
        state.prompts.Tell("A tournament's name is kept to its first " + QString::number(Kept) +
                           " characters: this one is shown as \"" + name.left(Kept).trimmed() + "\".");
}

std::optional<ChosenFile> AskForFile(AppState& state) {
    const FileRequest request{.For = FileRequest::Save,
                              .Title = state.presentation.AppTitle + " / Saving currently opened Tournament",
                              .Folder = state.folders.DataFolder,
                              .FileName = state.mytour.FileTitle.Trimmed(),
                              .Filter = "Tournament File (*.tor)|*.tor"};
    while (const std::optional<QString> chosen = state.prompts.ChooseFile(request)) {
        const QFileInfo file(*chosen);
        const QString title = file.fileName();
        // "St.Toronto Open" is no tournament file yet: only a name that ends so is one.
        const QString name = title.endsWith(".tor", Qt::CaseInsensitive) ? title : title + ".tor";
        // A file whose name begins with a point is hidden, and File > Open doesn't show it.
        if (title.trimmed().startsWith(u'.')) {
            state.prompts.Tell("A tournament's name can't begin with a point, which hides its file from File > Open on "
                               "some computers.  Please pick another name.");
            continue;
        }
        // A name of blanks or of the extension alone might leave the chart without a name; one that says "untitled"
        // would never be auto-saved.
        if (IsUntitledName(title) || DisplayName(title).isEmpty()) {
            state.prompts.Tell("Please pick a more meaningfull name then 'Untitled'.");
            continue;
        }
        // Windows takes no double quote in a file's name: the tournament could not be copied there as it is.
        if (title.contains(u'"')) {
            state.prompts.Tell(
                "A tournament's name can't hold a double quote (\"), which some computers don't allow in "
                "a file's name.  Please pick another name.");
            continue;
        }
        // The record, the players' histories and every window show the name as the record holds it.
        if (const QString refused = FirstOutsideCodePage(title); !refused.isEmpty()) {
            state.prompts.Tell(CodePageRefusal(refused));
            continue;
        }
        // A folder typed before the name is not made: without it, the save could only fail.
        if (!QFileInfo(file.absolutePath()).isDir()) {
            state.prompts.Tell("There is no folder " + QDir::toNativeSeparators(file.absolutePath()) +
                               ", so the tournament can't be saved there.  Please pick another folder or name.");
            continue;
        }
        if (const std::optional<QString> tooLong = NameTooLong(file.absolutePath(), name)) {
            state.prompts.Tell(*tooLong);
            continue;
        }
        const QString path = FileIn(file.absolutePath() + u'/', name);
        if (!QFileInfo::exists(path) ||
            state.prompts.Confirm(QFileInfo(path).fileName() + " already exists.\nDo you want to replace it?"))
            return ChosenFile{path, title};
    }
    return std::nullopt;
}

} // namespace

QString NoCopyToKeep(const QString& path) {
    return "No copy of " + QDir::toNativeSeparators(path) +
           " as it was when it was opened could be made, so nothing was written: it stays as it is.";
}

FirstWriteCopy KeepBeforeFirstWrite(AppState& state) {
    if (state.TourToKeep.isEmpty() || QFileInfo(state.TourToKeep) != QFileInfo(state.TourPath))
        return {};
    // Where the file can't be written, the write fails as it is, and the copy waits for one that can land.
    if (!MayReplace(state.TourPath))
        return {};
    const std::optional<QString> kept = KeepBeside(state.TourPath, RecordSize<TourRecord>);
    if (!kept)
        return {.Failed = Failure(Failure::FileAccess, "No copy of the file could be made")};
    state.TourToKeep.clear();
    return {.Kept = *kept};
}

void TellKept(AppState& state, const FirstWriteCopy& copy) {
    if (copy.Kept.isEmpty())
        return;
    state.prompts.Tell(QDir::toNativeSeparators(state.TourPath) +
                           " could not be written when it was opened, so it stayed as it was.  Before it is saved, "
                           "the file as it was is kept as " +
                           QDir::toNativeSeparators(copy.Kept) + ".",
                       {}, Severity::Exclamation);
}

bool SaveTour(AppState& state) {
    // A save is refused while the hall can't name the tournament's place, whatever its file holds, so that a command
    // that is carried out only once it is saved, such as the draw, is refused before it is carried out.
    if (!HallAllowsSaving(state))
        return false;
    // Nothing is written, nor told as failed, where the file holds the tournament already.
    if (state.TourIsOnDisk())
        return true;
    if (IsUntitled(state.mytour))
        return SaveAsTour(state);
    // The operator's tournament is in the file: only the program's decisions are put in, into the file as it stands.
    // Where they can't be yet, they wait for the next chance, and leaving the tournament tells it.
    if (state.TourSaved()) {
        StoreUnstoredDecisions(state, false);
        return true;
    }

    emit state.BeginSaving();
    const bool saved = !WriteTour(state).Failed;
    emit state.EndSaving();
    return saved;
}

bool HallAllowsSaving(AppState& state) {
    if (HasIdentity(state.myhall))
        return true;
    state.prompts.Tell("You must complete the minimum required fields in 'Hall setup' before saving, creating or "
                       "publishing a new tournament.  These fields identify the tournament location.  'Hall setup' "
                       "is accessible from the main window's setup menu, or clicking 'Hall setup' from section 9 "
                       "of Tournament setup.");
    return false;
}

Replacement SaveNamedTourUntold(AppState& state) {
    if (IsUntitled(state.mytour))
        return {.Failed = Failure(Failure::FileAccess, "The tournament has no file yet")};
    emit state.BeginSaving();
    const Replacement saved = WriteTour(state, false);
    emit state.EndSaving();
    return saved;
}

bool SaveAsTour(AppState& state) {
    const std::optional<ChosenFile> chosen = AskForFile(state);
    if (!chosen)
        return false;

    TourRecord& tour = state.mytour;
    const TourRecord former = tour;
    const QString formerPath = state.TourPath;
    UpdateTourName(state, chosen->Path, chosen->Title);
    if (tour.WebTourId.Raw() == NoWebTourId) {
        tour.WebTourId = UniStr(state.random);
        tour.DatabaseId = state.players.DatabaseId();
    }
    if (!WriteTour(state).Failed) {
        // Only a save that landed has a name to speak of.
        TellNameKept(state, chosen->Title);
        emit state.TourChanged();
        return true;
    }
    tour = former;
    state.TourPath = formerPath;
    return false;
}

bool ClocksUnsaved(const AppState& state) {
    return !IsUntitled(state.mytour) && !state.IsSimulation() && state.TourSaved() &&
           state.clocks.MovedOnFrom(state.mytour) && MayReplace(state.TourPath);
}

bool SaveClocks(AppState& state) {
    if (!HallAllowsSaving(state))
        return false;
    const auto seconds = state.mytour.TableSeconds;
    emit state.BeginSaving();
    const bool saved = !WriteTour(state).Failed;
    emit state.EndSaving();
    // The clocks go on all the same.
    if (!saved)
        state.mytour.TableSeconds = seconds;
    return saved;
}

bool RefuseIfUnwritable(AppState& state) {
    if (IsUntitled(state.mytour) || MayReplace(state.TourPath))
        return false;
    state.prompts.Tell(NotAbleToSave("Tournament", state.TourPath));
    return true;
}

void AutoSave(AppState& state) {
    // A save that the command in hand has just seen refused, and told, is not tried again unchanged: the operator's
    // next step tries it.
    if (state.AutoSaveActive() && !state.IsSimulation() && !state.TourIsOnDisk() &&
        EncodeRecord(state.mytour) != state.TourRefused)
        SaveTour(state);
}

void UpdateTourName(AppState& state, const QString& path, const QString& title) {
    const QString fileTitle = title.isEmpty() ? QFileInfo(path).fileName() : title;
    state.TourPath = path;
    state.mytour.FilePath = QDir::toNativeSeparators(path);
    state.mytour.FileTitle = fileTitle;
    state.mytour.TourName = DisplayName(fileTitle);
}

} // namespace tournament
