#pragma once

// Work files the program could never have saved, made from one it saved, for
// every way a work file comes in (the window, --extract).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct THostileWork {
    const char* Name;
    // Writes at path the hostile file made from good, a work file the
    // program saved (a calibrated work with points, of a picture file).
    std::function<void(const QByteArray& good, const QString& path)> Write;
    // What the refusal says besides the file's name: the part that is wrong
    // and why.
    QStringList Says;
};

const std::vector<THostileWork>& HostileWorks();
