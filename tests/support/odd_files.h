#pragma once

// Things that a damaged disk, a shared folder or a careless copy leaves where the program looks for a file.

#include <QByteArray>
#include <QString>

#include <chrono>
#include <thread>

/// Anything that answers later than this has waited on a pipe.
constexpr std::chrono::milliseconds PipePatience{3000};

/// A pipe in the place of a file. Whatever opens it, and would wait there for the other end for good, is let go after
/// `patience` and finds it empty, so that a program that waits on it fails its test instead of stopping it.
class Pipe {
public:
    explicit Pipe(const QString& path, std::chrono::milliseconds patience = PipePatience);
    ~Pipe();

private:
    QString path_;
    std::jthread releaser_;
};

/// A file of `size` bytes that holds nothing but a hole, as a damaged disk leaves it: it takes no room on the disk.
void MakeSparseFile(const QString& path, qint64 size);

/// What the program sets a huge file aside as: it takes far longer than any start to read or copy.
constexpr qint64 FortyGiB = qint64{40} << 30;

/// A file that reads short from byte `at` on, as a disk that fails there does, until it is put back whole.
class ReadsShort {
public:
    ReadsShort(const QString& path, qint64 at);
    ~ReadsShort() { PutBack(); }
    void PutBack();

private:
    QString path_;
    QByteArray whole_;
};
