// Writing and reading files when the machine is against us: full disks, failing syncs, special files,
// endless inputs. A save is either the new one, whole, or the old one, whole; nothing else is left behind.
#include "careerstate.h"
#include "filewrite.h"
#include "recordjson.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace qv;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

CareerState named(const char* name)
{
    CareerState s;
    s.playerName = QString::fromLatin1(name);
    return s;
}

QString reason(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

struct Fault {
    WriteStep step;
    int err;
};
Fault g_fault{WriteStep::Write, 0};
int injectFault(WriteStep step) { return step == g_fault.step ? g_fault.err : 0; }

class WriteFaults : public ::testing::Test {
protected:
    ~WriteFaults() override { setWriteFaultHook(nullptr); }
    QTemporaryDir dir;
};

} // namespace

// Every step of the writer that fails keeps the old save, leaves no temporary file and names the reason.
TEST_F(WriteFaults, AFailingStepKeepsTheOldSave)
{
    const QString path = dir.filePath(QStringLiteral("game.sav"));
    ASSERT_TRUE(saveCareer(path, named("Old")));
    const QByteArray before = bytesOf(path);
    const Fault faults[] = {
        {WriteStep::Write, ENOSPC}, {WriteStep::Write, EIO}, {WriteStep::Sync, EIO}, {WriteStep::Sync, ENOSPC}, {WriteStep::Commit, EACCES},
    };
    setWriteFaultHook(injectFault);
    for (const Fault& f : faults) {
        g_fault = f;
        QString error;
        EXPECT_FALSE(saveCareer(path, named("New"), &error)) << int(f.step) << " " << f.err;
        EXPECT_TRUE(error.contains(reason(f.err))) << error.toStdString();
        EXPECT_TRUE(error.startsWith(path)) << error.toStdString();
        EXPECT_EQ(bytesOf(path), before);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("game.sav")}) << "no leftovers";
    }
    setWriteFaultHook(nullptr);
    EXPECT_TRUE(saveCareer(path, named("New")));
    CareerState back;
    ASSERT_TRUE(loadCareer(path, back));
    EXPECT_EQ(back.playerName, QStringLiteral("New"));
}

// A real full file system: a save far smaller than any stream buffer meets the full disk only when it is
// flushed, which is where the error used to be lost and an empty file put in the save's place.
TEST(FullDisk, SmallSaveOnAFullFileSystemKeepsTheOldOne)
{
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
    struct Unmount {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{mountPoint};

    const QString save = dir.filePath(QStringLiteral("Quick Save.sav"));
    ASSERT_TRUE(saveCareer(save, named("Before the storm")));
    const QByteArray before = bytesOf(save);
    {
        QFile filler(dir.filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    QString error;
    EXPECT_FALSE(saveCareer(save, named("After"), &error));
    EXPECT_TRUE(error.contains(reason(ENOSPC))) << error.toStdString();
    EXPECT_EQ(bytesOf(save), before);
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, (QStringList{QStringLiteral("Quick Save.sav"), QStringLiteral("filler")}));

    // The JSON tools write through the same writer.
    EXPECT_FALSE(writeFileAtomically(dir.filePath(QStringLiteral("out.json")), recordToJson(named("x")), &error));
    EXPECT_TRUE(error.contains(reason(ENOSPC))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.json"))));
}

// A device, a FIFO or a socket named as the file to write is refused and stays what it was.
TEST(SpecialFiles, NeverReplacedByAWrite)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString socketPath = dir.filePath(QStringLiteral("sock"));
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray sp = QFile::encodeName(socketPath);
    ASSERT_LT(size_t(sp.size()), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, sp.constData(), size_t(sp.size()));
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    QStringList targets = {fifo, socketPath, dir.path()};
    // A device node of our own (the null device's numbers), where the system lets us make one.
    const QString device = dir.filePath(QStringLiteral("null"));
    if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        targets << device;
    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(fifo, link));
    targets << link;

    for (const QString& target : targets) {
        struct stat was {};
        ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &was), 0);
        QString error;
        EXPECT_FALSE(saveCareer(target, named("x"), &error)) << target.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String("not a regular file"))) << error.toStdString();
        struct stat now {};
        ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &now), 0);
        EXPECT_EQ(now.st_mode & S_IFMT, was.st_mode & S_IFMT) << target.toStdString();
        EXPECT_EQ(now.st_ino, was.st_ino) << target.toStdString();
    }
    ::close(sock);
}

// Only regular files are read, and none larger than any case or save can be: a FIFO would block for ever,
// a device would be read without end.
TEST(SpecialFiles, OnlyRegularFilesAreRead)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = dir.filePath(QStringLiteral("huge.sav"));
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(kMaxInputFileBytes + 1)); // sparse: no disk space used
    }
    struct Case {
        QString path;
        const char* message;
    } cases[] = {
        {fifo, "it is a FIFO"},
        {QStringLiteral("/dev/zero"), "it is a device"},
        {QStringLiteral("/dev/urandom"), "it is a device"},
        {dir.path(), "it is a folder"},
        {huge, "more than any case or save can take"},
    };
    for (const Case& c : cases) {
        CareerState s = named("kept");
        QString error;
        EXPECT_FALSE(loadCareer(c.path, s, &error)) << c.path.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.message))) << error.toStdString();
        EXPECT_EQ(s.playerName, QStringLiteral("kept"));
        QByteArray bytes;
        EXPECT_FALSE(readFileBytes(c.path, bytes, &error)) << c.path.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(c.message))) << error.toStdString();
    }
}
