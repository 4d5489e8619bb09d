/*
 * Puts files on the disk that hang, are huge or end early. A Pipe runs a thread that frees whoever
 * waits on it, while ReadsShort keeps the full content in memory until it is put back.
 */
#include "support/odd_files.h"

#include <QFile>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <utility>

using namespace std::chrono_literals;

Pipe::Pipe(const QString& path, std::chrono::milliseconds patience) : path_(path) {
    // A writer let go would be stopped by the signal when it writes with no reader left.
    std::signal(SIGPIPE, SIG_IGN);
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0) << path.toStdString();
    releaser_ = std::jthread([this, patience](std::stop_token stop) {
        const QByteArray name = QFile::encodeName(path_);
        for (auto waited = 0ms; !stop.stop_requested(); waited += 50ms) {
            std::this_thread::sleep_for(50ms);
            // With a patience of 3000 ms the first release comes on the pass where `waited` is
            // 3000, after 61 sleeps, and another follows on every tenth pass.
            if (waited < patience || waited % 500ms != 0ms)
                continue;
            // Opened at both ends, a pipe lets go whoever waits at either; closed, it is found empty.
            if (const int handle = ::open(name.constData(), O_RDWR | O_NONBLOCK); handle >= 0)
                ::close(handle);
        }
    });
}

Pipe::~Pipe() {
    // The thread is joined as the members go, before path_, which it reads; that can take one 50
    // ms sleep.
    releaser_.request_stop();
}

void MakeSparseFile(const QString& path, qint64 size) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_TRUE(file.resize(size)) << path.toStdString();
}

ReadsShort::ReadsShort(const QString& path, qint64 at) : path_(path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    whole_ = file.readAll();
    EXPECT_TRUE(file.resize(at)) << path.toStdString();
}

void ReadsShort::PutBack() {
    if (whole_.isNull())
        return;
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path_.toStdString();
    // Emptied here, so that the destructor's call after an explicit one writes nothing over later
    // changes.
    const QByteArray whole = std::exchange(whole_, {});
    ASSERT_EQ(file.write(whole), whole.size());
}
