/*
 * Holds test conditions for a scope and undoes them in destructors: an environment variable, the
 * process's file size limit, a SIGALRM handler with a pending alarm, and, through HeldFile, write
 * protection or another connection's open transaction under a shortened busy wait. The byte
 * helpers read or replace a whole file, which SpoilFirstPage uses to overwrite part of a database
 * header.
 */
#include "support/FileFaults.h"

#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

ConfigFolderAt::ConfigFolderAt(const QString& folder) : previous_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
}

ConfigFolderAt::~ConfigFolderAt() {
    qputenv("XDG_CONFIG_HOME", previous_);
}

HeldFile::HeldFile(const QString& path, std::optional<FileHold> hold) {
    if (!hold) return;
    if (*hold == FileHold::ReadOnly) {
        writeProtected_.emplace(path);
        enforced_.emplace();
        return;
    }
    shortWait_.emplace();
    otherProgram_.emplace(path, *hold == FileHold::ExclusiveTransaction
                                    ? "begin exclusive;"
                                    : "begin immediate; create table held_by_another_program (x);");
    if (!otherProgram_->ready())
        ADD_FAILURE() << "no write transaction could be held on " << path.toStdString();
}

FileSizeLimit::FileSizeLimit(unsigned long long bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    before_ = limit.rlim_cur;
    // Only the soft limit changes; the hard limit stays, so the destructor may raise the soft
    // limit back up to its earlier value.
    limit.rlim_cur = rlim_t(bytes);
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(before_);
    setrlimit(RLIMIT_FSIZE, &limit);
}

namespace {
// Set only from the signal handler, hence volatile sig_atomic_t; reset by each new
// InterruptedAfter.
volatile std::sig_atomic_t alarmRang = 0;
} // namespace

InterruptedAfter::InterruptedAfter(unsigned seconds) {
    alarmRang = 0;
    struct sigaction ring {};
    // A captureless lambda converts to the plain function pointer sa_handler needs.
    ring.sa_handler = [](int) { alarmRang = 1; };
    sigemptyset(&ring.sa_mask);
    // Without SA_RESTART: the waiting call returns with EINTR instead of waiting on.
    ring.sa_flags = 0;
    EXPECT_EQ(::sigaction(SIGALRM, &ring, &before_), 0);
    ::alarm(seconds);
}

InterruptedAfter::~InterruptedAfter() {
    ::alarm(0);
    ::sigaction(SIGALRM, &before_, nullptr);
}

bool InterruptedAfter::interrupted() const {
    return alarmRang != 0;
}

void HeldFile::release() {
    // Reverse of construction: closing the other connection ends its transaction before the busy
    // wait is restored.
    otherProgram_.reset();
    shortWait_.reset();
    enforced_.reset();
    writeProtected_.reset();
}

void SpoilFirstPage(const QString& path) {
    QByteArray bytes = FileBytes(path);
    // Bytes 16 through 99 become 0xff, leaving the first 16 bytes untouched.
    bytes.replace(16, 84, QByteArray(84, '\xff'));
    WriteFileBytes(path, bytes);
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}
