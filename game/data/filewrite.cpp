#include "filewrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qv {

namespace {

// Set at start-up or by a test, read by writers on any thread.
std::atomic<WriteFaultHook> g_writeFault{nullptr};
std::atomic<bool> g_stdoutClosed{false};

// The errno a test wants this step to fail with, or 0.
int injected(WriteStep step)
{
    const WriteFaultHook hook = g_writeFault.load();
    return hook ? hook(step) : 0;
}

QString reason(int err) { return QString::fromLocal8Bit(std::strerror(err ? err : EIO)); }

const char* kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

} // namespace

void setWriteFaultHook(WriteFaultHook hook) { g_writeFault = hook; }

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = path + QStringLiteral(": cannot write: ") + why;
        return false;
    };
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // Follows links, as the rename does: a link to a device is a device.
    if (::stat(native.constData(), &st) == 0 && !S_ISREG(st.st_mode))
        return fail(QStringLiteral("it is %1, not a regular file; it is left as it is").arg(QLatin1String(kindOf(st.st_mode))));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // Written on the descriptor itself: QSaveFile buffers small writes and loses the error of the flush that
    // commit() does, so a full disk would replace the old file with an empty one and report success.
    const int fd = file.handle();
    qsizetype done = 0;
    while (done < bytes.size()) {
        int err = injected(WriteStep::Write);
        ssize_t n = -1;
        if (!err) {
            n = ::write(fd, bytes.constData() + done, size_t(qMin<qsizetype>(bytes.size() - done, qsizetype(1) << 30)));
            err = n < 0 ? errno : 0;
        }
        if (n < 0 && err == EINTR)
            continue;
        if (n <= 0) {
            file.cancelWriting(); // the temporary file goes with `file`
            return fail(reason(n == 0 ? ENOSPC : err));
        }
        done += n;
    }
    // The data must be on the disk before the rename makes it the file: a crash after it keeps one or the other.
    int syncErr = injected(WriteStep::Sync);
    if (!syncErr && ::fsync(fd) != 0)
        syncErr = errno;
    if (syncErr) {
        file.cancelWriting();
        return fail(reason(syncErr));
    }
    if (const int err = injected(WriteStep::Commit)) {
        file.cancelWriting();
        return fail(reason(err));
    }
    if (!file.commit())
        return fail(file.errorString());
    // The rename itself reaches the disk with the folder; the file is already replaced, so this is best effort.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

void guardStandardOutput()
{
    // Started with standard output closed: the next file opened would become descriptor 1 and the output would
    // go into it. Hold the place with the null device and report the closed output when it is written.
    if (::fcntl(STDOUT_FILENO, F_GETFD) == -1 && errno == EBADF) {
        const int fd = ::open("/dev/null", O_WRONLY);
        if (fd >= 0 && fd != STDOUT_FILENO)
            ::close(fd);
        g_stdoutClosed = true;
    }
}

bool writeStandardOutput(const QByteArray& bytes, QString* error)
{
    if (g_stdoutClosed) {
        if (error)
            *error = QStringLiteral("standard output: cannot write: ") + reason(EBADF);
        return false;
    }
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
    const bool flushed = std::fflush(stdout) == 0;
    if (written && flushed && !std::ferror(stdout))
        return true;
    const int err = errno;
    std::clearerr(stdout);
    if (error)
        *error = QStringLiteral("standard output: cannot write: ") + reason(err);
    return false;
}

bool openInputFile(const QString& path, QFile& file, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = path + QStringLiteral(": ") + why;
        return false;
    };
    struct stat st {};
    // Checked before opening: opening a FIFO waits for a writer that may never come.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return fail(QStringLiteral("cannot open: ") + reason(errno));
    if (!S_ISREG(st.st_mode))
        return fail(QStringLiteral("cannot read: it is %1; only regular files are read").arg(QLatin1String(kindOf(st.st_mode))));
    if (st.st_size > kMaxInputFileBytes)
        return fail(QStringLiteral("cannot read: %1 bytes is more than any case or save can take (%2 bytes at most)")
                        .arg(qint64(st.st_size))
                        .arg(kMaxInputFileBytes));
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot open: ") + file.errorString());
    // Swapped between the check and the open: check what was opened.
    struct stat opened {};
    if (::fstat(file.handle(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_size > kMaxInputFileBytes) {
        file.close();
        return fail(QStringLiteral("cannot read: it is not a regular file of a size a case or save can have"));
    }
    return true;
}

} // namespace qv
