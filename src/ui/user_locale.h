// The decimal separator the user reads and types.
#pragma once

#include <QLocale>
#include <string>

// The decimal separator the user reads and types: the default QLocale, which
// is the system's unless a test sets another.
inline std::string UserDecimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}
