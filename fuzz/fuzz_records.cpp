// Fuzz entry points for everything that reads untrusted bytes: case files, save files and their JSON forms.
// Built as libFuzzer targets (QV_FUZZ) and, everywhere else, as regression tests over the kept corpus.
#include "careerstate.h"
#include "casecheck.h"
#include "casefile.h"
#include "recordjson.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void broken(const char* what, const QString& error = QString())
{
    std::fprintf(stderr, "invariant broken: %s %s\n", what, qPrintable(error));
    std::abort();
}

// A record that decoded must encode, decode again to the same bytes, and survive its JSON form.
template <class R>
void binaryInput(const QByteArray& bytes)
{
    R r;
    QString error;
    if (!qv::decodeRecord(bytes, r, &error)) {
        if (error.isEmpty())
            broken("refusal without a message");
        return;
    }
    QByteArray once;
    if (!qv::encodeRecord(r, once, &error))
        broken("a decoded record does not encode", error);
    if (!bytes.startsWith(once))
        broken("encoding differs from the bytes read");
    R again;
    if (!qv::decodeRecord(once, again, &error))
        broken("re-encoded record does not decode", error);
    R fromJson;
    if (!qv::recordFromJson(qv::recordToJson(r), fromJson, &error))
        broken("JSON form does not read back", error);
    QByteArray viaJson;
    if (!qv::encodeRecord(fromJson, viaJson, &error) || viaJson != once)
        broken("JSON round trip changes the bytes");
    if constexpr (std::is_same_v<R, qv::CaseFile>)
        (void)qv::checkCase(r);
}

template <class R>
void jsonInput(const QByteArray& text)
{
    R r;
    QString error;
    if (!qv::recordFromJson(text, r, &error)) {
        if (error.isEmpty())
            broken("JSON refusal without a message");
        return;
    }
    QByteArray bytes;
    if (!qv::encodeRecord(r, bytes, &error))
        return; // e.g. a string too long for a file: refused with a message, nothing written
    R back;
    if (!qv::decodeRecord(bytes, back, &error))
        broken("a record read from JSON writes a file that does not read back", error);
    QByteArray again;
    if (!qv::encodeRecord(back, again, &error) || again != bytes)
        broken("bytes change on the second pass");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
#if defined(QV_FUZZ_CASE)
    binaryInput<qv::CaseFile>(bytes);
#elif defined(QV_FUZZ_CAREER)
    binaryInput<qv::CareerState>(bytes);
#else
    // The first byte picks the record type, the rest is the JSON text.
    if (size == 0)
        return 0;
    const QByteArray text = bytes.mid(1);
    if (data[0] & 1)
        jsonInput<qv::CareerState>(text);
    else
        jsonInput<qv::CaseFile>(text);
#endif
    return 0;
}
