#pragma once

#include <QString>

class MiniMasterForm;
class QObject;

// What tests and the demonstration (scripts/run) ask of the program through
// the environment; nothing of it is set in normal use:
//  - QUOVI_MINIWINDOW_CAPTURE_DIR: a folder where a MiniWindowCapture keeps
//    the mini window's report and pictures;
//  - QUOVI_TRUSTED_CA_FILE: a PEM file of certificate authorities trusted
//    besides the system's, so the program reaches a test's local HTTPS
//    server with certificate checks on.
// (The engine data port, QUOVI_ENGINE_PORT, is read by Connection.)
class TestEnvironment
{
public:
    // Applies the variables that are set; called once, after the
    // application object's start. The capture is a child of parent.
    static void apply(MiniMasterForm *miniWindow, QObject *parent);

private:
    static void trustAuthorities(const QString &path);
};
