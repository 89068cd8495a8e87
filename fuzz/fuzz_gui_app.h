#pragma once

#include <QGuiApplication>
#include <cstdlib>

// The offscreen application that pictures and PDF pages need, made once for
// the whole fuzzing run (libFuzzer calls the target again and again).
inline void EnsureGuiApplication(const char* programName) {
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(programName), nullptr};
    static QGuiApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}
