#pragma once
// The one way both programs put bytes on disk or on standard output, and the one check before reading a file.
// A save, a quick save, a converted case: each replaces its file atomically, and a failure anywhere (a full
// disk, an I/O error) leaves the old file whole, no temporary file behind, and the system's reason in the error.
#include <QByteArray>
#include <QString>

class QFile;

namespace qv {

// No reader ever needs more: the largest case the editor can write (every count at its limit, every text of
// every dialogue filled) and its JSON form stay far below it. Endless or huge inputs are refused unread.
inline constexpr qint64 kMaxInputFileBytes = qint64(1) << 30;

// Replaces `path` with `bytes`: written to a temporary file beside it, synced to the disk, then renamed over
// it. A device, a FIFO, a socket or a directory at `path` is refused and left alone.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error);

// Call first in a tool's main: a closed standard output stays closed rather than handed to the next file opened.
void guardStandardOutput();
// Writes to standard output and flushes it; a full or closed output is an error with the system's reason.
bool writeStandardOutput(const QByteArray& bytes, QString* error);

// Opens `path` for reading if it is a regular file of at most kMaxInputFileBytes; FIFOs, devices and
// directories are refused before they are opened, so a reader never blocks or reads without end.
bool openInputFile(const QString& path, QFile& file, QString* error);

// Test seam: a writer step that fails with the errno the hook returns (0: the step runs as usual).
enum class WriteStep { Write, Sync, Commit };
using WriteFaultHook = int (*)(WriteStep);
void setWriteFaultHook(WriteFaultHook hook);

} // namespace qv
