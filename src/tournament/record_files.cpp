#include "base/files.h"
#include "core/hall_defaults.h"
#include "core/hall_ranges.h"
#include "core/kept_files.h"
#include "core/version_mark.h"
#include "tournament/app_state.h"

#include <QDir>
#include <QFile>

// The hall profile and the preferences that `AppState` holds: reading their files, telling of and keeping aside what
// is damaged, and saving them.

namespace {

/// Whether a secret that an earlier write or a copy left open to others is closed to them, without a write of its
/// bytes. A file that is not this user's can't be closed so.
bool CloseToOthers(const QString& path) {
    constexpr QFile::Permissions Others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    // What the current user may do is no bit of the file's own, and would be given to its owner.
    constexpr QFile::Permissions Owners = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFile::Permissions permissions = QFile::permissions(path);
    return !(permissions & Others) || QFile::setPermissions(path, permissions & Owners);
}

/// Tells once a run of a preferences file that holds the remembered password where other users can read it, since it
/// could not be closed to them. A change that could not be saved is told as such.
void TellIfOpenToOthers(const QString& path, AppState::FileMemory& file, Prompts& prompts) {
    constexpr QFile::Permissions OthersRead = QFile::ReadGroup | QFile::ReadOther;
    if (file.OpenToOthersTold || !file.Holds || file.Holds->size() != RecordSize<SettingsRecord> ||
        !(QFile::permissions(path) & OthersRead))
        return;
    if (const auto held = DecodeRecord<SettingsRecord>(*file.Holds);
        held.Marker != SettingsRecord::Initialised || held.WebPassword.IsBlank())
        return;
    file.OpenToOthersTold = true;
    prompts.Tell("The file " + QDir::toNativeSeparators(path) +
                     " can be read by other users of this computer and could not be closed to them, so it holds the "
                     "remembered password where they can read it.",
                 {}, Severity::Exclamation);
}

/// Keeps beside the file what it held when a reading could not keep it there, before the first write that can land.
/// Whether the write may go on.
bool KeepBeforeFirstWrite(const QString& path, qint64 recordSize, AppState::FileMemory& file, Prompts& prompts) {
    // Where the file can't be written, the write fails as it is, and the copy waits for one that can land.
    if (!file.ToKeep || !MayReplace(path))
        return true;
    const std::optional<QString> kept = KeepBeside(path, recordSize);
    const QString shown = QDir::toNativeSeparators(path);
    if (!kept) {
        prompts.Tell("No copy of " + shown +
                         " as it was when it was read could be made, so nothing was written: it stays as it is.",
                     {}, Severity::Exclamation);
        return false;
    }
    file.ToKeep = false;
    prompts.Tell(shown +
                     " could not be written when it was read, so it stayed as it was.  Before it is saved, the "
                     "file as it was is kept as " +
                     QDir::toNativeSeparators(*kept) + ".",
                 {}, Severity::Exclamation);
    return true;
}

/// Whether `bytes` differ from what the file holds only in the release mark that a hall profile carries.
template <typename Record>
bool OnlyTheMarkDiffers(const QByteArray& bytes, const std::optional<QByteArray>& holds) {
    if constexpr (std::is_same_v<Record, HallRecord>) {
        if (!holds || holds->size() != bytes.size())
            return false;
        HallRecord held = DecodeRecord<HallRecord>(*holds);
        held.Version = DecodeRecord<HallRecord>(bytes).Version;
        return EncodeRecord(held) == bytes;
    }
    return false;
}

/// Whether `record` is now in its file; `file` remembers it either way. A file that already holds it is not written,
/// so that a file that can't be written says nothing where nothing changed.
template <typename Record>
bool Save(const Record& record, const QString& what, const QString& path, AppState::FileMemory& file, Prompts& prompts,
          UnconfirmedWrites& unconfirmed) {
    // The preferences hold the remembered publishing password.
    const bool secret = std::is_same_v<Record, SettingsRecord>;
    const QByteArray bytes = EncodeRecord(record);
    if (file.Holds == bytes) {
        // Where it can't be closed to others as it lies, it is written anew as the operator's alone. The file holds the
        // record either way, so a write that fails tells nothing.
        if (secret && !CloseToOthers(path))
            static_cast<void>(ReplaceFile(path, bytes, Readers::OwnerOnly));
        if (secret)
            TellIfOpenToOthers(path, file, prompts);
        file.Unsaved = false;
        return true;
    }
    if (!KeepBeforeFirstWrite(path, RecordSize<Record>, file, prompts)) {
        file.Unsaved = true;
        return false;
    }
    const Replacement replaced = ReplaceFile(path, bytes, secret ? Readers::OwnerOnly : Readers::Anyone);
    // The mark is there only so that a later start says nothing of an upgrade, which it doesn't anyway where nothing
    // else changed: a file that can't take it is left as it is, without a word.
    if (replaced.Failed && OnlyTheMarkDiffers<Record>(bytes, file.Holds)) {
        file.Unsaved = false;
        return true;
    }
    const bool saved = !replaced.Failed;
    if (!saved)
        prompts.Tell(NotAbleToSave(what, path));
    else if (unconfirmed.Tells(path, replaced))
        prompts.Tell(SavedUnconfirmed(what, path));
    // A write that failed leaves the file as it was.
    if (saved)
        file.Holds = bytes;
    file.HeldRecord |= saved;
    file.Unsaved = !saved;
    return saved;
}

/// Whether a reading keeps the record in force rather than take the file: while its last save has failed, the file
/// holds no edit of it. A start judges the file afresh.
bool KeepsWhatIsInForce(AppState::FileMemory& file, AppState::NotARecord otherwise) {
    if (otherwise == AppState::NotARecord::StartAfresh)
        file.Unsaved = false;
    return file.Unsaved;
}

/// What a file holds, and a byte more, so that one too long shows; nothing when it can't be read, which is reported
/// once for as long as it stays so, and again at a start. A missing file holds nothing.
std::optional<QByteArray> Load(const QString& path, qint64 recordSize, AppState::FileMemory& file,
                               AppState::NotARecord otherwise, const QString& label, ErrorReporter& errors) {
    FileContents contents = ReadFile(path, recordSize + 1);
    if (!contents.IsUnreadable()) {
        file.Refused.clear();
        file.Holds = contents.Bytes;
        return std::move(contents.Bytes);
    }
    // What it holds now is not known, so the next save writes it.
    file.Holds.reset();
    if (otherwise == AppState::NotARecord::StartAfresh || file.Refused != contents.Error->Description)
        errors.ReportError(*contents.Error, label);
    file.Refused = contents.Error->Description;
    return std::nullopt;
}

/// The record that `bytes` hold: exactly one, with its mark. Nothing for any other bytes.
template <typename Record>
std::optional<Record> RecordIn(const QByteArray& bytes, std::int16_t Record::*mark, std::int16_t initialised) {
    if (bytes.size() != RecordSize<Record>)
        return std::nullopt;
    auto record = DecodeRecord<Record>(bytes);
    if (record.*mark != initialised)
        return std::nullopt;
    return record;
}

QString FileName(const QString& path) {
    return "The file " + QDir::toNativeSeparators(path);
}

void Warn(Prompts& prompts, const QString& text) {
    prompts.Tell(text, {}, Severity::Exclamation);
}

/// Whether a file that holds no `what` may give way to the defaults; the operator is told either way, except of a
/// file that is not there at a start, as at the very first. `held` is whether it has held one during this run.
bool MayStartAfresh(const QString& path, const QString& what, qint64 recordSize, AppState::NotARecord otherwise,
                    bool held, Prompts& prompts) {
    const bool exists = QFile::exists(path);
    const QString file = FileName(path);
    if (otherwise == AppState::NotARecord::KeepWhatIsOpen) {
        const QString holds = held ? " no longer holds " : " does not hold ";
        Warn(prompts, file + (exists ? holds + what + "." : " is missing.") +
                          "  Nothing open is changed, and the next save writes the file anew.");
        return false;
    }
    if (!exists)
        return true;
    // A copy beside a file that can't be replaced would only be made again at the next start.
    if (!MayReplace(path)) {
        Warn(prompts, file + " does not hold " + what + ", and can't be written.  It is left as it is.");
        return false;
    }
    if (const std::optional<QString> kept = KeepBeside(path, recordSize)) {
        Warn(prompts, file + " did not hold " + what + ".  It is kept as " + QDir::toNativeSeparators(*kept) +
                          ", and a new file with the first-start settings takes its place.");
        return true;
    }
    // The start goes on with the first-start settings, a window with what it shows: either way the next save writes it.
    Warn(prompts, file + " does not hold " + what + ", and no copy of it could be made.  It is left as it is until " +
                      "the next save.");
    return false;
}

/// Tells of a hall profile whose values had to be put right or upgraded, and keeps the file as it was. Whether it may
/// be written over.
bool MayReplaceRepaired(const QString& path, const HallRecord& stored, bool repaired, Prompts& prompts) {
    QStringList told;
    const QStringList upgrades = UpgradeChanges(stored);
    const bool markDamaged = !IsReleaseMark(stored.Version);
    if (markDamaged) {
        told << FileName(path) + " is damaged: its revision mark reads " + ShownMark(stored.Version) +
                    ", which no release wrote, so it is read as a hall profile of the oldest kind.";
    }
    if (!upgrades.isEmpty()) {
        told << (markDamaged ? QString("It") : FileName(path) + " was saved by an earlier release, and it") +
                    " is upgraded: " + upgrades.join(" and ") +
                    (upgrades.size() == 1 && !upgrades.first().endsWith(u's') ? " takes its default."
                                                                              : " take their defaults.");
    }
    if (repaired) {
        told << (told.isEmpty() ? FileName(path) : QString("It")) +
                    " held values that the program can't use, in the payout or Calcutta tables, the prize percentage, "
                    "the default races, the season points, the handicap tables or the levels.  They are put right.";
    }
    const QString what = told.join("  ");
    if (!MayReplace(path)) {
        Warn(prompts, what + "  The file can't be written, so it is left as it is.");
        return false;
    }
    if (const std::optional<QString> kept = KeepBeside(path, RecordSize<HallRecord>)) {
        Warn(prompts, what + "  The file as it was is kept as " + QDir::toNativeSeparators(*kept) + ".");
        return true;
    }
    Warn(prompts, what + "  No copy of the file could be made, so it is left as it is until the next save.");
    return false;
}

/// Whether `file` has been told of as it is now: a reading then says nothing and changes nothing. A start judges the
/// file afresh.
std::optional<bool> AlreadyTold(AppState::FileMemory& file, AppState::NotARecord otherwise, bool exists,
                                const QByteArray& bytes) {
    if (otherwise == AppState::NotARecord::StartAfresh) {
        file = {.Holds = file.Holds};
        return std::nullopt;
    }
    if (file.LastTold && file.LastTold->Existed == exists && file.LastTold->Bytes == bytes)
        return file.LastTold->MayReplace;
    return std::nullopt;
}

} // namespace
bool AppState::SaveHall() {
    const bool saved = Save(myhall, "Hall", folders.HallPath(), hallFile_, prompts, unconfirmedWrites);
    hallInForce_ = myhall;
    emit HallChanged();
    return saved;
}

bool AppState::SaveSettings() {
    const bool saved = Save(mysettings, "Settings", folders.SettingsPath(), settingsFile_, prompts, unconfirmedWrites);
    emit SettingsChanged();
    return saved;
}

void AppState::SaveUnsavedSettings() {
    if (settingsFile_.Unsaved)
        SaveSettings();
}

void AppState::SaveUnsaved() {
    if (hallFile_.Unsaved)
        SaveHall();
    SaveUnsavedSettings();
}

bool AppState::LoadHall(NotARecord otherwise) {
    // What a start goes on with when the file can't be taken.
    if (otherwise == NotARecord::StartAfresh)
        hallInForce_ = myhall;
    // A reading that can't take the file still drops the edits made since the profile in force was set.
    const auto keepInForce = [this](bool mayReplace) {
        myhall = hallInForce_;
        emit HallChanged();
        return mayReplace;
    };
    if (KeepsWhatIsInForce(hallFile_, otherwise))
        return keepInForce(true);
    const QString path = folders.HallPath();
    const std::optional<QByteArray> bytes =
        Load(path, RecordSize<HallRecord>, hallFile_, otherwise, "LoadHall", errors);
    if (!bytes)
        return keepInForce(false);
    const bool exists = QFile::exists(path);
    if (const std::optional<bool> mayReplace = AlreadyTold(hallFile_, otherwise, exists, *bytes))
        return keepInForce(*mayReplace);
    const auto remember = [&](bool mayReplace) {
        hallFile_.LastTold = FileMemory::Told{exists, *bytes, mayReplace};
        hallFile_.ToKeep = !mayReplace && exists && !MayReplace(path);
        return mayReplace;
    };

    const QString publishingSite = deployment.Value("Sites/Publishing");
    const std::optional<HallRecord> stored = RecordIn(*bytes, &HallRecord::Signature, HallRecord::Initialised);
    if (!stored) {
        if (!remember(MayStartAfresh(path, "a hall profile", RecordSize<HallRecord>, otherwise, hallFile_.HeldRecord,
                                     prompts)))
            return keepInForce(false);
        // What the file held beyond the record's end, or the record that it held too little of, is no profile.
        HallRecord rebuilt = DecodeRecord<HallRecord>(bytes->left(RecordSize<HallRecord>));
        rebuilt.Signature = 0;
        myhall = PrepareHall(rebuilt, publishingSite);
        BringAmountsIntoRange(myhall);
        hallInForce_ = myhall;
        emit HallChanged();
        return true;
    }
    hallFile_.HeldRecord = true;
    myhall = PrepareHall(*stored, publishingSite);
    const bool repaired = BringAmountsIntoRange(myhall) || NeedsRepairs(*stored);
    hallInForce_ = myhall;
    // An upgrade changes what the file holds too, and a mark that no release wrote is damage.
    const bool changed = repaired || !UpgradeChanges(*stored).isEmpty() || !IsReleaseMark(stored->Version);
    const bool mayReplace = !changed || remember(MayReplaceRepaired(path, *stored, repaired, prompts));
    emit HallChanged();
    return mayReplace;
}

bool AppState::LoadSettings(NotARecord otherwise) {
    if (KeepsWhatIsInForce(settingsFile_, otherwise))
        return true;
    const QString path = folders.SettingsPath();
    const std::optional<QByteArray> bytes =
        Load(path, RecordSize<SettingsRecord>, settingsFile_, otherwise, "LoadSettings", errors);
    if (!bytes)
        return false;
    const bool exists = QFile::exists(path);
    if (const std::optional<bool> mayReplace = AlreadyTold(settingsFile_, otherwise, exists, *bytes))
        return *mayReplace;
    const std::optional<SettingsRecord> stored = RecordIn(*bytes, &SettingsRecord::Marker, SettingsRecord::Initialised);
    if (stored) {
        settingsFile_.HeldRecord = true;
    } else {
        const bool mayReplace = MayStartAfresh(path, "the preferences", RecordSize<SettingsRecord>, otherwise,
                                               settingsFile_.HeldRecord, prompts);
        settingsFile_.LastTold = FileMemory::Told{exists, *bytes, mayReplace};
        settingsFile_.ToKeep = !mayReplace && exists && !MayReplace(path);
        if (!mayReplace)
            return false;
    }
    mysettings = PrepareSettings(stored.value_or(SettingsRecord{}), ScreenWidthPx);
    emit SettingsChanged();
    return true;
}
