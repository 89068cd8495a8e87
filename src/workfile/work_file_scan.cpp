// The walk over a work file's JSON text: the picture's length and the keys of each object.
#include "workfile/work_file_scan.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstring>

namespace {

// A work file nests 4 deep (the file, "calibration", "x", "origin"), its keys
// have at most 16 characters and its biggest object 19 of them. Far beyond
// these nothing is a work file, and the walk keeps its memory small.
constexpr std::size_t kMaxDepth = 64;
constexpr qsizetype kMaxKeyBytes = 64;
constexpr qsizetype kMaxKeys = 256;

// Where c is next from `from` on, or size when it is not there.
qint64 NextOf(const char* data, qint64 from, qint64 size, char c) {
    const void* at = std::memchr(data + from, c, std::size_t(size - from));
    return at ? static_cast<const char*>(at) - data : size;
}

QString Joined(const QString& path, const QString& key) {
    return path.isEmpty() ? key : path + u'.' + key;
}

} // namespace

void TWorkFileScan::Feed(const char* data, qint64 size) {
    // Where the next quote and the next backslash are, each searched for once
    // as the walk passes it: a long string of escapes must not search the
    // rest of the piece again at each one.
    qint64 quote = -1;
    qint64 backslash = -1;
    qint64 i = 0;
    while (i < size && end_ == TEnd::None) {
        if (string_ != TString::None) {
            if (escaped_) {
                Take(data + i, 1);
                escaped_ = false;
                ++i;
                continue;
            }
            if (quote < i)
                quote = NextOf(data, i, size, '"');
            if (backslash < i)
                backslash = NextOf(data, i, size, '\\');
            const qint64 stop = std::min(quote, backslash);
            Take(data + i, stop - i);
            if (stop == size || end_ != TEnd::None)
                return;
            if (stop == backslash) {
                Take(data + stop, 1);
                escaped_ = true;
            } else {
                EndString();
            }
            i = stop + 1;
            continue;
        }
        switch (data[i++]) {
        case '{':
            Open(true);
            break;
        case '[':
            Open(false);
            break;
        case '}':
            Close(true);
            break;
        case ']':
            Close(false);
            break;
        case ',':
            if (!frames_.empty() && frames_.back().IsObject)
                frames_.back().ExpectsKey = true;
            break;
        case '"':
            StartString();
            break;
        default: // blanks, numbers, true, false, null, colons
            break;
        }
    }
}

void TWorkFileScan::Open(bool object) {
    if (rootClosed_) {
        end_ = TEnd::NotJson;
        return;
    }
    if (frames_.size() >= kMaxDepth) {
        Damaged(QCoreApplication::translate("TWorkFile",
                                            "o texto tem mais de %1 níveis de objetos e listas")
                    .arg(kMaxDepth));
        return;
    }
    TFrame frame;
    frame.IsObject = object;
    frame.ExpectsKey = object;
    if (!frames_.empty()) {
        const TFrame& parent = frames_.back();
        frame.Path = parent.IsObject ? Joined(parent.Path, lastKey_) : parent.Path;
    }
    frames_.push_back(std::move(frame));
}

void TWorkFileScan::Close(bool object) {
    if (frames_.empty() || frames_.back().IsObject != object) {
        end_ = TEnd::NotJson;
        return;
    }
    frames_.pop_back();
    rootClosed_ = frames_.empty();
}

void TWorkFileScan::StartString() {
    escaped_ = false;
    if (frames_.empty()) {
        string_ = TString::Value;
        return;
    }
    TFrame& top = frames_.back();
    if (top.IsObject && top.ExpectsKey) {
        top.ExpectsKey = false;
        key_.clear();
        string_ = TString::Key;
        return;
    }
    const bool picture =
        frames_.size() == 1 && top.IsObject && lastKey_ == QLatin1String("picture");
    string_ = picture ? TString::Picture : TString::Value;
}

void TWorkFileScan::Take(const char* from, qint64 size) {
    if (string_ == TString::Key) {
        if (key_.size() + size > kMaxKeyBytes) {
            Damaged(
                QCoreApplication::translate("TWorkFile", "uma chave de %1 passa de %2 caracteres")
                    .arg(PlaceOf(frames_.back()), QString::number(kMaxKeyBytes)));
            return;
        }
        key_.append(from, size);
    } else if (string_ == TString::Picture) {
        pictureChars_ += size;
        if (pictureChars_ > maxPictureChars_)
            end_ = TEnd::PictureTooLong;
    }
}

void TWorkFileScan::EndString() {
    if (string_ == TString::Key)
        KeyEnded();
    string_ = TString::None;
}

void TWorkFileScan::KeyEnded() {
    QString key;
    if (key_.contains('\\')) {
        // Escapes read as the parser reads them: "\u0066ormat" is "format".
        const QJsonDocument decoded = QJsonDocument::fromJson("[\"" + key_ + "\"]");
        if (!decoded.isArray()) {
            end_ = TEnd::NotJson;
            return;
        }
        key = decoded.array().at(0).toString();
    } else {
        key = QString::fromUtf8(key_);
    }
    TFrame& top = frames_.back();
    if (top.Keys.contains(key)) {
        Damaged(QCoreApplication::translate("TWorkFile", "\"%1\" aparece mais de uma vez")
                    .arg(Joined(top.Path, key)));
        return;
    }
    if (top.Keys.size() >= kMaxKeys) {
        Damaged(QCoreApplication::translate("TWorkFile", "%1 tem mais de %2 chaves")
                    .arg(PlaceOf(top), QString::number(kMaxKeys)));
        return;
    }
    top.Keys.insert(key);
    lastKey_ = key;
}

void TWorkFileScan::Damaged(const QString& why) {
    end_ = TEnd::Damage;
    damage_ = why;
}

QString TWorkFileScan::PlaceOf(const TFrame& frame) const {
    // The place of a key, put in the texts above for their %1: the keys that
    // lead to its object, or this for an object reached by no key.
    //: Put in for %1 in "uma chave de %1 passa de %2 caracteres" and "%1 tem mais de %2 chaves".
    return frame.Path.isEmpty() ? QCoreApplication::translate("TWorkFile", "um objeto do texto")
                                : QStringLiteral("\"%1\"").arg(frame.Path);
}
