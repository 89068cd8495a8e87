// Reading a list of pictures for "--extract --files-from": any bytes, cut
// into pieces anywhere (the first byte says where), give the same names or
// the same refusal as the bytes fed whole. Every name is one line's, not
// empty, with no newline or NUL; a refusal names the list. Never a crash,
// a hang or unbounded memory.
#include "batch/picture_list.h"
#include "fuzz_check.h"

#include <algorithm>
#include <cstdint>

namespace {

struct TRead {
    QStringList Names;
    std::string Error;
};

TRead Read(const char* bytes, qsizetype size, qsizetype piece) {
    TRead read;
    try {
        TPictureListParser parser(QStringLiteral("fuzz.txt"));
        for (qsizetype at = 0; at < size; at += piece)
            parser.Feed(bytes + at, std::min(piece, size - at));
        read.Names = parser.Finish();
    } catch (const TPictureListError& e) {
        read.Error = e.what();
    }
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const qsizetype piece = 1 + data[0] % 16;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const qsizetype length = qsizetype(size) - 1;
    const TRead whole = Read(bytes, length, length + 1);
    const TRead pieces = Read(bytes, length, piece);
    FUZZ_CHECK(whole.Error == pieces.Error);
    FUZZ_CHECK(whole.Names == pieces.Names);
    if (!whole.Error.empty()) {
        FUZZ_CHECK(whole.Error.find("\"fuzz.txt\"") != std::string::npos);
        return 0;
    }
    qsizetype lines = 1;
    for (qsizetype i = 0; i < length; ++i)
        lines += bytes[i] == '\n';
    FUZZ_CHECK(whole.Names.size() <= lines);
    for (const QString& name : whole.Names) {
        FUZZ_CHECK(!name.isEmpty());
        FUZZ_CHECK(!name.contains(QLatin1Char('\n')) && !name.contains(QChar(0)));
        // A byte decodes to one UTF-16 unit at most.
        FUZZ_CHECK(name.size() <= kMaxPictureListLine + 1);
    }
    return 0;
}
