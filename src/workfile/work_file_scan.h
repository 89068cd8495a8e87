// A look at a work file's JSON text before it is parsed: the picture's length, and the keys.
#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QtGlobal>
#include <vector>

// Walks the JSON text of a work file, piece by piece, keeping only the keys
// of the objects open at the time. It finds what the JSON parser finds only
// after reading everything, or hides: a picture whose text is longer than
// allowed, found before the rest of a file is read or parsed; and a key
// written twice in one object, of which the parser keeps the last.
// Structures no work file has (deep nesting, long keys, objects of many
// keys) end the walk too, so that it takes little memory whatever it reads.
// Text that is no JSON ends the walk quietly: the parser says where.
class TWorkFileScan {
public:
    explicit TWorkFileScan(qint64 maxPictureChars) : maxPictureChars_(maxPictureChars) {}

    // The next piece of the text; nothing happens once the walk has ended.
    void Feed(const char* data, qint64 size);
    void Feed(const QByteArray& bytes) { Feed(bytes.constData(), bytes.size()); }

    // Whether the walk has ended before the end of the text.
    bool Ended() const { return end_ != TEnd::None; }
    // Whether the top-level "picture" text is longer than allowed.
    bool PictureTooLong() const { return end_ == TEnd::PictureTooLong; }
    // Why the text is no work file whatever else it holds (a key written
    // twice, a structure no work file has), in words that follow "está
    // danificado: "; empty when nothing was found.
    QString Damage() const { return end_ == TEnd::Damage ? damage_ : QString(); }

private:
    enum class TEnd { None, PictureTooLong, Damage, NotJson };
    enum class TString { None, Key, Value, Picture };

    struct TFrame {
        bool IsObject = false;
        bool ExpectsKey = false;
        QString Path; // the keys that lead to it, joined by '.'
        QSet<QString> Keys;
    };

    void Open(bool object);
    void Close(bool object);
    void StartString();
    // The string's bytes from..to, none of them a quote or a backslash
    // ending it, nor the character after a backslash.
    void Take(const char* from, qint64 size);
    void EndString();
    void KeyEnded();
    void Damaged(const QString& why);
    QString PlaceOf(const TFrame& frame) const;

    qint64 maxPictureChars_;
    TEnd end_ = TEnd::None;
    QString damage_;
    std::vector<TFrame> frames_;
    bool rootClosed_ = false;
    TString string_ = TString::None;
    bool escaped_ = false; // the next byte is the escaped character
    QByteArray key_;       // the key being read, as written
    QString lastKey_;      // the key whose value comes next
    qint64 pictureChars_ = 0;
};
