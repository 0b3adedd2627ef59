#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace glyphwell {

// The grid as assistive technology walks it: a list of 224 items, each named by its code and
// what it stands for ("74, white smiling face"). Installed once, by the first grid created.
QAccessibleInterface* symbolListAccessibleFactory(const QString& className, QObject* object);

} // namespace glyphwell
