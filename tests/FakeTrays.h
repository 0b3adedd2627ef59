#pragma once

#include <QString>
#include <QWidget>

#include "ui/desktop/Tray.h"

// While it lives, every window's tray icon is a FakeTray, with or without a notification
// area as `available` says when the window is made.
struct FakeTrays
{
    bool available = true;

    FakeTrays()
    {
        glyphwell::overrideTrayFactory(
            [this](QObject* parent) { return new glyphwell::FakeTray(available, parent); });
    }
    ~FakeTrays() { glyphwell::overrideTrayFactory({}); }
    FakeTrays(const FakeTrays&) = delete;
    FakeTrays& operator=(const FakeTrays&) = delete;

    static glyphwell::FakeTray* of(const QWidget& window)
    {
        return window.findChild<glyphwell::FakeTray*>(QStringLiteral("TrayIcon"));
    }
};
