// Work of the table windows that may take long: made on a thread of its own, a wait box after 0.3
// s.
#pragma once

#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <chrono>
#include <future>
#include <optional>

class QWidget;

// What a frame or two may cost before the user is told to wait.
inline constexpr std::chrono::milliseconds kWaitBoxDelay{300};

// Runs make() on a thread of its own and gives its result. Work that ends
// within kWaitBoxDelay shows nothing; longer work shows a wait box over parent
// saying text, while the window keeps painting. Nothing when the user called
// it off: the work's result is dropped once it ends, since it reads what the
// window shows. An exception of make() reaches the caller.
template <class Make>
auto WithWaitBox(TDialogs& dialogs, QWidget* parent, const QString& text, Make&& make)
    -> std::optional<decltype(make())> {
    auto work = std::async(std::launch::async, std::forward<Make>(make));
    const auto ended = [&work] {
        return work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    if (work.wait_for(kWaitBoxDelay) != std::future_status::ready &&
        !dialogs.WaitBox(parent, text, ended)) {
        while (work.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        work.get();
        return std::nullopt;
    }
    return work.get();
}
