/*
 * Checks how files are replaced, read and cleaned up after, on real files in a temporary folder. A
 * replacement writes to a temporary beside the file, named by the file, a mark and six random
 * characters; the tests kill it midway, look at what is left and have it removed. The others cover
 * permissions, links, read-only files and things that are no ordinary file. Most compare the whole
 * content of the folder with an expected map, so that a file too many shows up as well as one too
 * few. They rely on POSIX calls such as fork, umask and seteuid.
 */
#include "base/files.h"
#include "support/odd_files.h"
#include "support/test_hall.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace {

/// A file's name and what it holds.
using Files = std::map<QString, QByteArray>;

// Joins folder and name as they stand, so the folder has to end in a slash. A name may lead
// through subfolders, which are made first.
void WriteAll(const QString& folder, const Files& files) {
    for (const auto& [name, bytes] : files) {
        QDir().mkpath(QFileInfo(folder + name).absolutePath());
        WriteBytes(folder + name, bytes);
    }
}

/// Every file below `folder`, by its path from there.
Files FilesBelow(const QString& folder) {
    Files files;
    // Hidden files are included, or names that begin with a dot would escape the comparison. A
    // link to a file is listed too, with the bytes of its target.
    for (QDirIterator file(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();) {
        const QString path = file.next();
        files[QDir(folder).relativeFilePath(path)] = BytesOf(path);
    }
    return files;
}

// The permission bits alone, without the type of the file; -1 if there is no such file. A link is
// followed to its target.
int ModeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : -1;
}

const QByteArray Record(100, 'R');

} // namespace

TEST(Leftovers, OnlyTheTemporariesOfReplacementsAreTakenAway) {
    QTemporaryDir disk;
    const QString folder = disk.path() + "/";
    // Whatever they hold, however old, whatever the case of the file's name: nothing but a replacement names a file so.
    const Files cupsTemporaries{{"cup.tor.kordavex-save-Ab12Cd", Record},
                                {"cup.tor.kordavex-save-000000", ""},
                                {"cup.tor.kordavex-save-zzzzzz", "half a rec"},
                                {"CUP.TOR.kordavex-save-XYZ789", Record + Record}};
    // The last of these is the temporary of a close record and goes like any other, while the
    // record itself stays.
    const Files othersTemporaries{{"spring.tor.kordavex-save-Ab12Cd", Record},
                                  {".hidden.kordavex-save-Ab12Cd", Record},
                                  {"notes.txt.kordavex-save-QwErTy", "notes"},
                                  {"Player.plr.kordavex-close-1.kordavex-save-Ab12Cd", Record}};
    const Files belowTemporaries{{"Tourney2013/cup.tor.kordavex-save-Ab12Cd", Record}};
    // The record of a close cut short is work to finish, and one kept aside is the operator's to look at.
    const Files closeRecords{{"Player.plr.kordavex-close-1", Record}, {"Player.plr-kept-1.kordavex-close-1", Record}};
    // Near misses that must survive: five or seven characters after the mark, one that is no ASCII
    // letter or digit, something behind them, the mark in capitals, or no file name before it.
    const Files theOperators{
        {"cup.tor", Record},
        {"cup.tor.Sqlycx", Record},
        {"cup.tor.dhHsJj", Record},
        {"cup.tor.CopyOf", Record},
        {"cup.tor.backup", Record},
        {"cup.tor.kordavex-save-Ab12C", Record},
        {"cup.tor.kordavex-save-Ab12CdE", Record},
        {"cup.tor.kordavex-save-Ab12C!", Record},
        {"cup.tor.kordavex-save-Ab12C\u00e9", Record},
        {"cup.tor.kordavex-save-Ab12Cd.bak", Record},
        {"cup.tor.kordavex-Ab12Cd", Record},
        {"cup.tor.KORDAVEX-SAVE-XYZ789", Record},
        {"cup.tor kordavex-save-Ab12Cd", Record},
        {".kordavex-save-Ab12Cd", Record},
        {"kordavex-save-Ab12Cd", Record},
        {"Tourney2013/cup.tor", Record},
    };
    for (const Files& files : {cupsTemporaries, othersTemporaries, belowTemporaries, closeRecords, theOperators})
        WriteAll(folder, files);
    // Every file is made a year old, so that age cannot be what tells a temporary from the
    // operator's files.
    for (QDirIterator file(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();) {
        QFile old(file.next());
        ASSERT_TRUE(old.open(QIODevice::ReadWrite));
        ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addYears(-1), QFileDevice::FileModificationTime));
    }
    // A folder or a link that bears the mark is nobody's temporary.
    QDir().mkdir(folder + "cup.tor.kordavex-save-Folder");
    QFile::link(folder + "cup.tor", folder + "cup.tor.kordavex-save-Linked");

    // Compares the folder with the groups that should remain. The link is expected each time and
    // reads as the record it points to.
    const auto expectLeft = [&](std::initializer_list<Files> kept, const char* after) {
        Files expected;
        for (const Files& files : kept)
            expected.insert(files.begin(), files.end());
        expected["cup.tor.kordavex-save-Linked"] = Record;
        EXPECT_EQ(FilesBelow(folder), expected) << after;
    };
    // The three calls widen step by step: one file, whatever the case of its name, then the whole
    // folder, then its subfolders. Each may take only the group that is missing from the next
    // list.
    RemoveLeftoversOf(folder + "cup.tor");
    expectLeft({othersTemporaries, belowTemporaries, closeRecords, theOperators}, "after the file's own");
    RemoveLeftoversIn(folder);
    expectLeft({belowTemporaries, closeRecords, theOperators}, "after the folder's");
    RemoveLeftoversIn(folder, Subfolders::Included);
    expectLeft({closeRecords, theOperators}, "after the subfolders'");
    // Checked apart, because FilesBelow lists no empty folder.
    EXPECT_TRUE(QFileInfo(folder + "cup.tor.kordavex-save-Folder").isDir());
}

namespace {

/// Replaces the file in a process of its own that the file-size limit stops after its first thousand bytes, as a
/// kill would: nothing of its own runs after.
void KillInMidWrite(const QString& path) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The system sends this signal when a write starts beyond the limit. Leaving by _exit runs
        // no destructor, so the temporary is not tidied up, and the code 9 tells the parent that
        // the cut happened.
        std::signal(SIGXFSZ, [](int) { _exit(9); });
        // The first value is the soft limit, which is the one that takes effect.
        const rlimit limit{1000, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        // Far more than the limit of 1000 bytes. Should the replacement return all the same, the
        // child exits with 0 and the last assertion fails.
        std::ignore = ReplaceFile(path, QByteArray(25696, 'N'));
        _exit(0);
    }
    int status = 0;
    // Waits for the child to end, so that the caller finds the files in their final state.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 9) << "the replacement was not cut short";
}

} // namespace

TEST(Leftovers, AReplacementKilledInMidWriteLeavesTheFileWholeAndATemporaryThatIsTakenAway) {
    QTemporaryDir disk;
    const QString path = disk.filePath("cup.tor");
    const Files before{{"cup.tor", Record}, {"cup.tor.Sqlycx", Record}, {"cup.tor.backup", Record}};
    WriteAll(disk.path() + "/", before);

    KillInMidWrite(path);

    Files left = FilesBelow(disk.path());
    // Exactly one file more than before: the temporary.
    ASSERT_EQ(left.size(), before.size() + 1);
    const auto leftover = std::ranges::find_if(left, [&](const auto& file) { return !before.contains(file.first); });
    EXPECT_THAT(leftover->first.toStdString(), testing::MatchesRegex("cup\\.tor\\.kordavex-save-[A-Za-z0-9]{6}"));
    // The bytes written up to the limit, which shows that the cut came in the middle of the data.
    EXPECT_THAT(leftover->second, SizeIs(1000));
    // With the temporary taken out, the rest has to equal the start, the old file included.
    left.erase(leftover);
    EXPECT_EQ(left, before);

    RemoveLeftoversOf(path);
    EXPECT_EQ(FilesBelow(disk.path()), before);
}

TEST(Leftovers, ANameWithoutRoomForTheMarkGivesATemporaryThatFitsAndIsItsOwn) {
    QTemporaryDir disk;
    const QString folder = disk.path() + "/";
    // Of 235, 255 and 254 bytes; the last two begin alike, and only the digest of the whole keeps them apart.
    const QString cup = QString(231, u'a') + ".tor";
    const QString longest = QString(240, u'b') + QString(11, u'1') + ".tor";
    // Each of the five letters takes two bytes in UTF-8, so this name has fewer characters than
    // the one above but is only a byte shorter. The limit counts bytes.
    const QString twin = QString(240, u'b') + QString(5, u'\u00e9') + ".tor";
    const QString ordinary = "cup.tor";
    // The last name looks like a shortened temporary but lacks the six characters at its end, so
    // it belongs to the operator.
    const Files operators{{cup, Record},
                          {longest, Record},
                          {twin, Record},
                          {ordinary, Record},
                          {QString(225, u'b') + "~0123abcd.kordavex-save.bak", Record}};
    WriteAll(folder, operators);

    for (const QString& name : {cup, longest, twin, ordinary})
        KillInMidWrite(folder + name);
    Files left = FilesBelow(folder);
    ASSERT_THAT(left, SizeIs(operators.size() + 4));
    QStringList temporaries;
    for (const auto& [name, bytes] : left) {
        if (!operators.contains(name))
            temporaries << name;
    }
    // The mark and its six characters take 21 bytes, so 235 would become 256, one too many. Cut to
    // 225, with a tilde and eight digits of the digest, the name comes to 225 + 1 + 8 + 21 = 255.
    for (const QString& name : temporaries)
        EXPECT_LE(QFile::encodeName(name).size(), 255) << name.toStdString();
    EXPECT_THAT(temporaries.filter(QRegularExpression("^a{225}~[0-9a-f]{8}\\.kordavex-save-[A-Za-z0-9]{6}$")),
                SizeIs(1));
    EXPECT_THAT(temporaries.filter(QRegularExpression("^b{225}~[0-9a-f]{8}\\.kordavex-save-[A-Za-z0-9]{6}$")),
                SizeIs(2));
    // A name with room for the mark is kept whole and gets no digest.
    EXPECT_THAT(temporaries.filter(QRegularExpression("^cup\\.tor\\.kordavex-save-[A-Za-z0-9]{6}$")), SizeIs(1));

    // Each file's removal takes its own, in whatever case its name is spelt, and leaves the other's.
    RemoveLeftoversOf(folder + longest.toUpper());
    RemoveLeftoversOf(folder + cup);
    // Two of the four are gone.
    EXPECT_EQ(FilesBelow(folder).size(), operators.size() + 2);
    RemoveLeftoversOf(folder + twin);
    RemoveLeftoversOf(folder + ordinary);
    EXPECT_EQ(FilesBelow(folder), operators);

    // The sweep knows them by the mark as well.
    for (const QString& name : {cup, longest, twin})
        KillInMidWrite(folder + name);
    RemoveLeftoversIn(folder);
    EXPECT_EQ(FilesBelow(folder), operators);

    // And a replacement that is not killed leaves nothing but the file.
    for (const QString& name : {cup, longest, twin})
        EXPECT_FALSE(ReplaceFile(folder + name, "new").Failed) << name.toStdString();
    EXPECT_EQ(BytesOf(folder + twin), "new");
    EXPECT_EQ(FilesBelow(folder).size(), operators.size());

    // 255 bytes just fit; one more letter gives the 256 in the message below.
    EXPECT_EQ(NameTooLong(folder, longest), std::nullopt);
    EXPECT_EQ(NameTooLong(folder, longest.toUpper() + "x"),
              "This name is 256 bytes long, and its folder holds names of at most 255.  Please pick a shorter name.");
}

TEST(Replacing, KeepsAFilesPermissionsAndItsLinkUnlessItIsForTheOwnerAlone) {
    QTemporaryDir disk;
    // Fixes what a new file gets: 0666 without 022 is 0644, as in the first case. The existing
    // file with 0666 has to keep it, so its mode may not pass through the mask. The mask belongs
    // to the whole process and is put back after the loop.
    const mode_t umaskBefore = umask(022);
    const struct {
        int Before; // -1: no such file
        Readers For;
        int After;
    } cases[] = {
        {-1, Readers::Anyone, 0644},   {-1, Readers::OwnerOnly, 0600}, {0640, Readers::Anyone, 0640},
        {0604, Readers::Anyone, 0604}, {0666, Readers::Anyone, 0666},  {0644, Readers::OwnerOnly, 0600},
    };
    // Numbers the files, so that each case has its own and the listing at the end can name them.
    int n = 0;
    for (const auto& [before, readers, after] : cases) {
        const QString path = disk.filePath(QString::number(++n));
        if (before >= 0) {
            WriteBytes(path, "old");
            ::chmod(QFile::encodeName(path).constData(), before);
        }
        EXPECT_EQ(ReplaceFile(path, "new", readers).Failed, std::nullopt);
        EXPECT_EQ(BytesOf(path), "new");
        EXPECT_EQ(ModeOf(path), after) << "case " << n;
    }
    umask(umaskBefore);

    // The new content has to reach the file behind the link; renaming a temporary over the link
    // itself would put a plain file in its place.
    WriteBytes(disk.filePath("real.tor"), "old");
    QFile::link(disk.filePath("real.tor"), disk.filePath("link.tor"));
    EXPECT_EQ(ReplaceFile(disk.filePath("link.tor"), "new").Failed, std::nullopt);
    EXPECT_TRUE(QFileInfo(disk.filePath("link.tor")).isSymbolicLink());
    EXPECT_EQ(BytesOf(disk.filePath("real.tor")), "new");
    // No temporary may be left beside the six cases, the file and its link.
    EXPECT_THAT(QDir(disk.path()).entryList(QDir::Files),
                UnorderedElementsAre("1", "2", "3", "4", "5", "6", "link.tor", "real.tor"));
}

// Renaming over a file needs write permission on the folder only, so the system would allow it
// here. The refusal has to come from a look at the file's own permissions.
TEST(Replacing, AReadOnlyFileIsRefusedThoughItsFolderWouldLetItBeReplaced) {
    QTemporaryDir disk;
    const QString path = disk.filePath("LocHall.hal");
    WriteBytes(path, "old");
    // The file is made read-only and the folder open to everyone, so that nothing but the file's
    // mode can cause the refusal, for the other user as well.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    ::chmod(QFile::encodeName(disk.path()).constData(), 0777);
    // Root may write any file, so the test goes on as somebody else.
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(seteuid(65534), 0);
    }
    // Only the result is taken under the other user. The assertions wait until root is restored,
    // since a failing one would leave the test with the wrong user for those that follow.
    const std::optional<Failure> failure = ReplaceFile(path, "new").Failed;
    if (root) {
        ASSERT_EQ(seteuid(0), 0);
    }

    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Number, Failure::FileAccess);
    EXPECT_THAT(failure->Description, Mentions("LocHall.hal"));
    EXPECT_EQ(BytesOf(path), "old");
    // The refusal leaves no temporary behind.
    EXPECT_THAT(QDir(disk.path()).entryList(QDir::Files), ElementsAre("LocHall.hal"));
}

TEST(Reading, OnlyAnOrdinaryFileIsReadOrReplacedAndNothingElseIsWaitedOn) {
    QTemporaryDir disk;
    WriteBytes(disk.filePath("real.hal"), "record");
    QFile::link(disk.filePath("real.hal"), disk.filePath("link.hal"));
    QDir(disk.path()).mkdir("folder.hal");
    // Opening a pipe in the usual way to read it waits for a writer, so the kind of file has to be
    // found out without such a wait.
    const Pipe pipe(disk.filePath("pipe.hal"));
    QFile::link(disk.filePath("pipe.hal"), disk.filePath("pipe-link.hal"));
    // The two links point at each other, so following either never arrives at a file.
    QFile::link(disk.filePath("loop.hal"), disk.filePath("round.hal"));
    QFile::link(disk.filePath("round.hal"), disk.filePath("loop.hal"));
    const struct {
        const char* Name;
        const char* Why;
    } refused[] = {
        {"pipe.hal", "no ordinary file"},
        {"pipe-link.hal", "no ordinary file"},
        {"/dev/zero", "no ordinary file"},
        {"folder.hal", "a folder"},
        {"loop.hal", "a link that leads round in a loop"},
    };
    for (const auto& [name, why] : refused) {
        // A name with a leading slash is used as it is; the others lie in the temporary folder.
        const QString path = QString(name).startsWith('/') ? QString(name) : disk.filePath(name);
        QElapsedTimer answered;
        answered.start();
        const FileContents contents = ReadFile(path, 100);
        ASSERT_TRUE(contents.Error) << name;
        EXPECT_EQ(contents.Error->Number, Failure::FileAccess) << name;
        EXPECT_THAT(contents.Error->Description, AllOf(Mentions(QDir::toNativeSeparators(path)), Mentions(why)));
        EXPECT_FALSE(IsOrdinaryFile(path)) << name;
        // Replacement is tried only on the test's own files, not on a device of the system, which
        // root could really replace.
        if (!path.startsWith("/dev/")) {
            EXPECT_FALSE(MayReplace(path)) << name;
            const std::optional<Failure> failure = ReplaceFile(path, "new").Failed;
            ASSERT_TRUE(failure) << name;
            EXPECT_THAT(failure->Description, Mentions(why)) << name;
        }
        // Covers the reading and the replacing together; a wait as long as PipePatience in either
        // would exceed the half.
        EXPECT_LT(answered.elapsed(), PipePatience.count() / 2) << name;
    }
    // The refused replacements must have left the pipe a pipe and the loop a link.
    EXPECT_TRUE(std::filesystem::is_fifo(QFileInfo(disk.filePath("pipe.hal")).filesystemFilePath()));
    EXPECT_TRUE(QFileInfo(disk.filePath("loop.hal")).isSymbolicLink());
    // A link as such is no obstacle: one that leads to an ordinary file is read through.
    EXPECT_EQ(ReadFile(disk.filePath("link.hal"), 100).Bytes, "record");
    EXPECT_TRUE(IsOrdinaryFile(disk.filePath("link.hal")));
    // A missing file has an error number of its own, so callers can tell it from one that is
    // refused.
    EXPECT_EQ(ReadFile(disk.filePath("missing.hal"), 100).Error->Number, Failure::FileNotFound);
}
