#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// The child a test drives, found by its object name as a user's tool would find it; a
// missing one ends the test run at once rather than crash it later.
template <class T> T* namedChild(const QObject& parent, const char* objectName)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(objectName));
    if (!child)
        qFatal("no child named %s under %s", objectName, qPrintable(parent.objectName()));
    return child;
}
