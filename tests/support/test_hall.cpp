/*
 * Builds a throw-away installation in a temporary folder and an AppState that runs on scripted
 * prompts and other fakes. TestMachine can close that disk to writing and open it again, and fails
 * the test if an error report is left untaken. TestHall goes on from there: it opens the data,
 * fills in the hall, and offers short cuts for players, roster, event and saving. The disk has to
 * be mended before the temporary folder is removed, which the destructor sees to.
 */
#include "support/test_hall.h"

#include "core/names.h"
#include "tournament/saving.h"
#include "tournament/start_up.h"

#include <QCoreApplication>
#include <QDirIterator>

#include <unistd.h>

namespace {

// Copies the two files from the folder above the test program's own. The data folder is only named
// here, not made.
Folders InstallIn(const QTemporaryDir& disk) {
    QDir(disk.path()).mkdir("program");
    for (const QString name : {"kordavex.ini", "KVhelp.html"})
        QFile::copy(QCoreApplication::applicationDirPath() + "/../" + name, disk.filePath("program/" + name));
    return {disk.filePath("program"), disk.filePath("data")};
}

void SetWritable(const QString& root, bool writable) {
    const auto set = [&](const QString& path) {
        QFile::Permissions permissions = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        // A folder keeps its execute bits even when read-only, because without them nothing inside
        // it could be reached.
        if (QFileInfo(path).isDir())
            permissions |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QFile::setPermissions(path, writable ? permissions | QFile::WriteOwner : permissions);
    };
    set(root);
    for (QDirIterator entry(root, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         entry.hasNext();)
        set(entry.next());
}

/// Root ignores permissions, so a test run by root goes on as another user while the disk is broken.
void ActAs(uid_t user) {
    // Only the effective user changes. The real one stays root, so this test still holds later and
    // ActAs(0) can switch back.
    if (getuid() == 0) {
        ASSERT_EQ(seteuid(user), 0);
    }
}

void GiveTo(const QString& root, uid_t user) {
    if (getuid() != 0)
        return;
    ASSERT_EQ(chown(QFile::encodeName(root).constData(), user, gid_t(-1)), 0);
    // QDir::System brings in pipes and broken links too, and lchown changes a link itself, not
    // what it points to.
    for (QDirIterator entry(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
         entry.hasNext();)
        ASSERT_EQ(lchown(QFile::encodeName(entry.next()).constData(), user, gid_t(-1)), 0);
}

constexpr uid_t Nobody = 65534;

} // namespace

// disk_ and the fakes are declared before `state`, so they exist when it is built from them and
// outlive it.
TestMachine::TestMachine(int screenWidthPx)
    : state({prompts, clock, random, speaker, shell, InstallIn(disk_), screenWidthPx}) {
    state.errors.SetDisplay([this](const QString& detail) { errors_ << detail; });
}

TestMachine::~TestMachine() {
    // Comes first, so that the temporary folder can be deleted with its content when disk_ goes.
    MendDisk();
    EXPECT_THAT(errors_, IsEmpty()) << "Something went to the error window";
}

void TestMachine::BreakDisk() {
    broken_ = true;
    // Permissions are changed before the user is, as only a file's owner or root may change them.
    SetWritable(disk_.path(), false);
    ActAs(Nobody);
}

void TestMachine::MakeReadOnly(const QStringList& paths) {
    broken_ = true;
    // The disk becomes the other user's, so that only what is named here is closed to him.
    SetWritable(disk_.path(), true);
    GiveTo(disk_.path(), Nobody);
    for (const QString& path : paths) {
        QFile::Permissions permissions = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        if (QFileInfo(path).isDir())
            permissions |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        ASSERT_TRUE(QFile::setPermissions(path, permissions));
    }
    ActAs(Nobody);
}

void TestMachine::MendDisk() {
    // Does nothing on a disk that is not broken, so a test may mend it and leave the destructor to
    // call again.
    if (!std::exchange(broken_, false))
        return;
    ActAs(0);
    SetWritable(disk_.path(), true);
}

TestHall::TestHall(int screenWidthPx) : TestMachine(screenWidthPx) {
    tournament::OpenData(state);
    HallRecord& hall = state.myhall;
    hall.HallName = "The Corner Pocket";
    hall.Street = "12 Main Street";
    hall.City = "Austin";
    hall.State = "Texas";
    hall.Country = "United States";
    hall.AreaCode = "555";
    hall.Phone = "123-4567";
    state.SaveHall();
}

int TestHall::AddPlayer(const QString& alias, const QString& level) {
    PlayerRecord player;
    player.Active = true;
    player.Male = true;
    player.Alias = alias;
    player.FullName = alias + " Smith";
    player.Level = level;
    // Gives 0 when the record could not be appended.
    return state.AppendPlayer(player).value_or(0);
}

void TestHall::Register(const QStringList& aliases) {
    for (const QString& alias : aliases) {
        // Counted again for each player, as the line written in the last round moves the next
        // position on.
        const int position = RosterCount(Tour()) + 1;
        Tour().RosterPlayerId[position] = static_cast<std::int16_t>(AddPlayer(alias));
        Tour().RosterAlias[position] = alias;
        Tour().RosterSex[position] = SexCode::Male;
    }
    emit state.TourChanged();
}

// Finds the mark's place without knowing the layout: the record is encoded with AliasChanged off
// and on, and the first byte that differs is where the mark starts. A mark of 2 then writes the
// bytes 02 00 there.
PlayerRecord WithMark(PlayerRecord player, std::int16_t mark) {
    player.AliasChanged = false;
    QByteArray bytes = EncodeRecord(player);
    PlayerRecord marked = player;
    marked.AliasChanged = true;
    const QByteArray markedBytes = EncodeRecord(marked);
    const auto at = std::ranges::mismatch(bytes, markedBytes).in1 - bytes.begin();
    qToLittleEndian(mark, bytes.data() + at);
    return DecodeRecord<PlayerRecord>(bytes);
}

void TestHall::KeepApart(int position) {
    state.Binding.KeepApart(Tour().RosterPlayerId[position], Tour().RosterAlias[position].Trimmed());
    SetKeptApart(Tour(), position, true);
}

void TestHall::Register(int count) {
    QStringList aliases;
    // The names go on from the roster's end: with two registered, three more take first names 3 to
    // 5. The count holds still meanwhile, as nobody is registered until the list is complete.
    for (int i = 1; i <= count; ++i)
        aliases << FirstName(RosterCount(Tour()) + i);
    Register(aliases);
}

void TestHall::SetUpEvent(EliminationFormat format) {
    TourRecord& tour = Tour();
    tour.DrawDay = "13";
    tour.DrawMonth = "March";
    tour.DrawYear = "2010";
    tour.DrawTime = "08:00 PM";
    tour.Game = GameCode::NineBall;
    tour.Elimination = format;
    tour.Handicap = HandicapMode::NotHandicapped;
    tour.HandicapTable = NoHandicapTable;
    tour.Calcutta = tour.BreakPool = YesNoOption::No;
    tour.EntryFee = 10;
    tour.MaxEntries = MaxPlayers;
    tour.OpenToMen = tour.OpenToWomen = tour.OpenToPro = tour.OpenToAmateur = true;
    tour.LineUpMode = LineUpMode::AtRandom;
    emit state.TourChanged();
}

QString TestHall::SaveAs(const QString& name) {
    // The answer is laid ready before the save asks for a file name.
    prompts.WillChoose(DataPath(name));
    EXPECT_TRUE(tournament::SaveAsTour(state));
    return state.TourPath;
}

PayoutGrid ServingNoField() {
    // The last bound of each table is never 0: the payout editor holds none, and the file would be taken for damaged.
    PayoutGrid table;
    table(1, 8) = 1;
    table(SinglePayoutOffset + 1, 6) = 1;
    return table;
}

QByteArray BytesOf(const QString& path) {
    QFile file(path);
    // A file that can't be opened gives the same empty bytes as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    // Makes the missing folders above the file first, as opening a file for writing creates none.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}
