#pragma once

#include <QCoreApplication>
#include <QDBusArgument>
#include <QObject>
#include <QTimer>
#include <QVariantMap>
#include <functional>
#include <optional>

#include "core/symbols/SymbolSearch.h"

namespace glyphwell {

// The desktop's search served by the program: GNOME Shell's org.gnome.Shell.SearchProvider2
// and KRunner's org.kde.krunner1, on the session bus under one name, answered from Find's
// index. The process holds no window until one is asked for; it ends after a minute without a
// question, once the clipboard it filled has been taken by another program.
class SearchService : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* kServiceName = "com.tarnwick.Glyphwell.SearchProvider";
    static constexpr const char* kGnomePath = "/com/tarnwick/Glyphwell/SearchProvider";
    static constexpr const char* kRunnerPath = "/runner";
    static constexpr int kIdleMilliseconds = 60000;

    // openWindow opens the main window on a symbol of a family; end ends the process, once
    // idleMilliseconds have passed without a question and nothing it holds is still needed.
    explicit SearchService(std::function<void(const QString& family, int code)> openWindow,
                           int idleMilliseconds = kIdleMilliseconds,
                           std::function<void()> end = &QCoreApplication::quit,
                           QObject* parent = nullptr);

    // Registers the objects and takes the name; false when another copy holds it already (or
    // there is no session bus), and the program then has nothing to do.
    bool start();

    // --- what the interfaces answer
    QStringList resultIds(const QStringList& terms);
    QList<QVariantMap> resultMetas(const QStringList& ids);
    // Copies the symbol as rich text, remembers it as copied and says so in a notification.
    void activate(const QString& id);
    void open(const QString& id);
    // Of the best result for the words, for a search the desktop hands over whole.
    void openSearch(const QStringList& terms);

private:
    void busy(); // restarts the idle clock
    void idleEnded();
    const SymbolSearchResult* resultOf(const QString& id);

    std::function<void(const QString&, int)> openWindow_;
    std::function<void()> end_;
    std::optional<SymbolSearchIndex> index_;
    QTimer idle_;
    bool holdsClipboard_ = false;
    bool windowOpen_ = false;
};

// A picture as GNOME and KRunner take it: width, height, row stride, alpha, bits per sample,
// channels and the RGBA bytes.
struct DBusImage
{
    int width = 0;
    int height = 0;
    int rowStride = 0;
    bool hasAlpha = true;
    int bitsPerSample = 8;
    int channels = 4;
    QByteArray data;
};
QDBusArgument& operator<<(QDBusArgument& argument, const DBusImage& image);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusImage& image);

// One answer of KRunner's Match: id, text, icon name, kind, relevance and properties.
struct RunnerMatch
{
    QString id;
    QString text;
    QString iconName;
    int type = 100; // exact match
    double relevance = 1.0;
    QVariantMap properties;
};
QDBusArgument& operator<<(QDBusArgument& argument, const RunnerMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerMatch& match);

struct RunnerAction
{
    QString id;
    QString text;
    QString iconName;
};
QDBusArgument& operator<<(QDBusArgument& argument, const RunnerAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerAction& action);

} // namespace glyphwell

Q_DECLARE_METATYPE(glyphwell::DBusImage)
Q_DECLARE_METATYPE(glyphwell::RunnerMatch)
Q_DECLARE_METATYPE(glyphwell::RunnerAction)
