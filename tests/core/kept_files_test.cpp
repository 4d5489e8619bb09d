#include "base/files.h"
#include "core/kept_files.h"
#include "support/odd_files.h"
#include "support/test_hall.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>

TEST(KeptFiles, ARecordIsCopiedOnceAndAHugeFileIsRenamedUnread) {
    QTemporaryDir disk;
    const QString path = disk.filePath("LocHall.hal");
    constexpr qint64 Record = 100;

    // Up to two records, as a careless copy leaves them, the file stays and its copy is made once.
    for (const qint64 size : {Record - 1, Record, 2 * Record}) {
        const QByteArray bytes(size, 'r');
        WriteBytes(path, bytes);
        const std::optional<QString> kept = KeepBeside(path, Record);
        ASSERT_TRUE(kept) << size;
        EXPECT_EQ(BytesOf(*kept), bytes);
        EXPECT_EQ(BytesOf(path), bytes);
        EXPECT_EQ(KeepBeside(path, Record), kept) << size;
    }
    EXPECT_THAT(QDir(disk.path()).entryList({"LocHall-kept-*"}), SizeIs(3));

    // Larger, it is no record, and leaves its name for the new one.
    QElapsedTimer kept;
    kept.start();
    MakeSparseFile(path, FortyGiB);
    EXPECT_EQ(KeepBeside(path, Record), disk.filePath("LocHall-kept-4.hal"));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(QFileInfo(disk.filePath("LocHall-kept-4.hal")).size(), FortyGiB);
    EXPECT_FALSE(QFile::permissions(disk.filePath("LocHall-kept-4.hal")) & (QFile::ReadGroup | QFile::ReadOther));

    // Of a link, the file that it points to goes aside, by its own name.
    QDir(disk.path()).mkdir("elsewhere");
    MakeSparseFile(disk.filePath("elsewhere/real.hal"), 3 * Record);
    QFile::link(disk.filePath("elsewhere/real.hal"), path);
    EXPECT_EQ(KeepBeside(path, Record), disk.filePath("elsewhere/real-kept-1.hal"));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    // A name without an extension gains none.
    MakeSparseFile(disk.filePath("elsewhere/hall"), 3 * Record);
    QFile::remove(path);
    QFile::link(disk.filePath("elsewhere/hall"), path);
    EXPECT_EQ(KeepBeside(path, Record), disk.filePath("elsewhere/hall-kept-1"));
    EXPECT_LT(kept.elapsed(), 2000);

    // What is no file is not kept.
    QFile::remove(path);
    const Pipe pipe(path);
    EXPECT_EQ(KeepBeside(path, Record), std::nullopt);
    EXPECT_LT(kept.elapsed(), PipePatience.count() / 2);
}

TEST(KeptFiles, AFileWhoseNameLeavesNoRoomForTheNumberIsKeptUnderANameCutToFit) {
    QTemporaryDir disk;
    const qsizetype limit = FileNameLimit(disk.path());
    constexpr qint64 Record = 100;
    // As long as the folder holds, in bytes: two letters to a character, and names that differ at their very end.
    const QString accented = QString((limit - 4) / 2, u'é') + ".tor";
    const QString plain = QString(limit - 5, u'a');
    const struct {
        QString Name;
        qint64 Size; // beyond two records, the file is renamed
    } cases[] = {
        {accented, Record}, {plain + "1.tor", Record}, {plain + "2.tor", Record}, {plain + "3.tor", 3 * Record}};
    QStringList copies;
    for (const auto& [name, size] : cases) {
        const QString path = disk.filePath(name);
        MakeSparseFile(path, size);
        const std::optional<QString> kept = KeepBeside(path, Record);
        ASSERT_TRUE(kept) << name.size();
        const QString copy = QFileInfo(*kept).fileName();
        EXPECT_LE(FileNameLength(copy), limit);
        EXPECT_THAT(copy, AllOf(BeginsWith(name.first(limit / 4)), FinishesWith("-kept-1.tor")));
        EXPECT_EQ(QFileInfo(*kept).size(), size);
        EXPECT_EQ(QFile::exists(path), size == Record);
        // Kept again, it is found by the same name.
        if (size == Record) {
            EXPECT_EQ(KeepBeside(path, Record), kept);
        }
        copies << copy;
    }
    EXPECT_THAT(QSet(copies.begin(), copies.end()), SizeIs(copies.size()));
}
