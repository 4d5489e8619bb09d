#include "tournament/app_state.h"

#include "base/files.h"
#include "core/hall_defaults.h"
#include "core/version_mark.h"

namespace {

template <typename Record>
bool Save(const Record& record, const QString& what, const QString& path, Prompts& prompts) {
    if (!ReplaceFile(path, EncodeRecord(record)))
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

} // namespace

AppState::AppState(const Platform& platform) : Platform(platform), deployment(folders.ProgramFolder), clocks(clock) {}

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

bool AppState::LoadHall() {
    const auto stored = Load<HallRecord>(folders.HallPath(), "LoadHall", errors);
    if (!stored)
        return false;
    myhall = PrepareHall(*stored, deployment.Value("Sites/Publishing"));
    emit HallChanged();
    return true;
}

bool AppState::LoadSettings() {
    const auto stored = Load<SettingsRecord>(folders.SettingsPath(), "LoadSettings", errors);
    if (!stored)
        return false;
    mysettings = PrepareSettings(*stored, ScreenWidthPx);
    emit SettingsChanged();
    return true;
}

std::optional<int> AppState::AppendPlayer(const PlayerRecord& record) {
    const std::optional<int> id = players.Append(record, UniStr(random));
    if (!id) {
        prompts.Tell(players.IsFull() ? "The player database is full." : NotAbleToSave("Player", players.Path()));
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
