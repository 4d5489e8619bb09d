#include "tournament/app_state.h"

#include "base/files.h"
#include "core/hall_defaults.h"
#include "core/kept_files.h"
#include "core/version_mark.h"

#include <QDir>
#include <QFile>

namespace {

template <typename Record>
bool Save(const Record& record, const QString& what, const QString& path, Prompts& prompts) {
    // The preferences hold the remembered publishing password.
    const bool secret = std::is_same_v<Record, SettingsRecord>;
    if (!ReplaceFile(path, EncodeRecord(record), secret ? Readers::OwnerOnly : Readers::Anyone))
        return true;
    prompts.Tell(NotAbleToSave(what, path));
    return false;
}

/// A missing or short file reads as zeros, and so as a record that is not initialised.
template <typename Record>
std::optional<Record> Load(const QString& path, const QString& label, ErrorReporter& errors) {
    const FileContents contents = ReadFile(path, RecordSize<Record>);
    if (!contents.IsUnreadable())
        return DecodeRecord<Record>(contents.Bytes);
    errors.ReportError(*contents.Error, label);
    return std::nullopt;
}

/// Whether a file that holds no `what` may give way to the defaults; the operator is told either way.
bool MayStartAfresh(const QString& path, const QString& what, AppState::NotARecord otherwise, Prompts& prompts) {
    const bool exists = QFile::exists(path);
    const QString file = "The file " + QDir::toNativeSeparators(path);
    const auto tell = [&](const QString& text) { prompts.Tell(text, {}, Severity::Exclamation); };
    if (otherwise == AppState::NotARecord::KeepWhatIsOpen) {
        tell(file + (exists ? " no longer holds " + what + "." : " is missing.") +
             "  Nothing open is changed, and the next save writes the file anew.");
        return false;
    }
    if (!exists)
        return true;
    if (const std::optional<QString> kept = KeepBeside(path)) {
        tell(file + " did not hold " + what + ".  It is kept as " + QDir::toNativeSeparators(*kept) +
             ", and a new file with the first-start settings takes its place.");
        return true;
    }
    // The start goes on with the first-start settings, a window with what it shows: either way the next save writes it.
    tell(file + " does not hold " + what + ", and no copy of it could be made.  It is left as it is until the next " +
         "save.");
    return false;
}

} // namespace

AppState::AppState(const Platform& platform) : Platform(platform), deployment(folders.ProgramFolder), clocks(clock) {
    // Connected first, so that it sees the tournament as it was read, before anyone acts on its loading.
    connect(this, &AppState::TourLoaded, this,
            [this] { TourOnDisk = IsUntitled(mytour) ? QByteArray() : EncodeRecord(mytour); });
}

int AppState::EntryCount() const {
    if (!simulation)
        return RosterCount(mytour);
    int count = 0;
    while (count < MaxPlayers && !mytour.RosterAlias[count + 1].IsBlank())
        ++count;
    return count;
}

bool AppState::Bracket64() const {
    constexpr int SmallBracket = 32;
    if (simulation)
        return std::max(simulation->Players, EntryCount()) > SmallBracket;
    return IsOlderThan(mytour.FormatRevision, u'K') ||
           std::count_if(mytour.RosterSex.begin() + 1, mytour.RosterSex.end(),
                         [](SexCode sex) { return sex > SexCode::Empty; }) > SmallBracket;
}

bool AppState::SaveHall() {
    const bool saved = Save(myhall, "Hall", folders.HallPath(), prompts);
    emit HallChanged();
    return saved;
}

bool AppState::SaveSettings() {
    const bool saved = Save(mysettings, "Settings", folders.SettingsPath(), prompts);
    emit SettingsChanged();
    return saved;
}

bool AppState::LoadHall(NotARecord otherwise) {
    const auto stored = Load<HallRecord>(folders.HallPath(), "LoadHall", errors);
    if (!stored)
        return false;
    if (stored->Signature != HallRecord::Initialised &&
        !MayStartAfresh(folders.HallPath(), "a hall profile", otherwise, prompts))
        return false;
    myhall = PrepareHall(*stored, deployment.Value("Sites/Publishing"));
    emit HallChanged();
    return true;
}

bool AppState::LoadSettings(NotARecord otherwise) {
    const auto stored = Load<SettingsRecord>(folders.SettingsPath(), "LoadSettings", errors);
    if (!stored)
        return false;
    if (stored->Marker != SettingsRecord::Initialised &&
        !MayStartAfresh(folders.SettingsPath(), "the preferences", otherwise, prompts))
        return false;
    mysettings = PrepareSettings(*stored, ScreenWidthPx);
    emit SettingsChanged();
    return true;
}

std::optional<int> AppState::AppendPlayer(const PlayerRecord& record) {
    const std::optional<int> id = players.Append(record, UniStr(random));
    if (!id) {
        if (players.IsFull()) {
            prompts.Tell("The player database is full.");
            return std::nullopt;
        }
        const QString traces = "  The file could not be put back as it was, so the program may find part of this "
                               "player in it when it next starts.";
        prompts.Tell(NotAbleToSave("Player", players.Path()) + (players.AppendLeftTraces() ? traces : QString()));
        return std::nullopt;
    }
    // The first record gives the database its identity.
    if (*id == 1 && DatabaseSupport)
        mytour.DatabaseId = players.DatabaseId();
    emit PlayersChanged();
    return id;
}

bool AppState::ChangePlayer(int id, const std::function<void(PlayerRecord&)>& edit) {
    if (!players.Change(id, edit)) {
        prompts.Tell(NotAbleToSave("Player", players.Path()));
        return false;
    }
    emit PlayersChanged();
    return true;
}

void AppState::PlaySoundRes(SoundId sound) {
    if (!mysettings.SoundOff && !Busy)
        speaker.Play(sound);
}
