// Why the system refused to read or write a file, in the user's words.
#pragma once

#include <QString>

// The reason of a failed file operation as the user reads it: error is the
// errno value captured right where the call failed, systemText what the
// failing device said (its errorString()), or empty when only errno is known.
// The common reasons (a missing folder, no permission, a full disk, a
// read-only file system...) are said in the program's language; any other is
// left as the system says it. When systemText is not the system's text for error, errno
// was set by something else on the way, and systemText is kept; unless it is
// Qt's "Unknown error", which a device says when it was given no reason.
QString SystemReason(int error, const QString& systemText = QString());
