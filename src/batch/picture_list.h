// A list of pictures for "mirelda --extract --files-from": one name a line.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>

// The longest name a list may hold, in bytes (the longest path Linux opens),
// and the most names: a list beyond either is no list of pictures, and is
// refused before it fills the memory.
inline constexpr qsizetype kMaxPictureListLine = 4096;
inline constexpr qsizetype kMaxPictureListNames = 1000000;

// A list that cannot be read, or is no list of pictures; the message names
// the list.
class TPictureListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a list as it arrives, in pieces cut anywhere: one name a line,
// '\n' ending a line, a '\r' before it (a list written on Windows) taken
// away, empty lines skipped. Names are decoded as the command line's are;
// spaces are part of a name. A line longer than kMaxPictureListLine, more
// than kMaxPictureListNames names or a NUL byte are refused, naming the list
// (shown) and the line.
class TPictureListParser {
public:
    explicit TPictureListParser(QString shown) : shown_(std::move(shown)) {}

    void Feed(const char* bytes, qsizetype size);
    // The names, once the whole list was fed: a last line needs no '\n'.
    QStringList Finish();

private:
    void EndLine();

    QString shown_;
    QByteArray line_;
    qsizetype lineNumber_ = 1;
    QStringList names_;
};

// The names of the list file at path, "-" for the standard input. Read as a
// stream, front to back, so that a pipe or a FIFO serves as well as a file.
// Throws TPictureListError, naming the list, when it cannot be read.
QStringList ReadPictureList(const QString& path);
