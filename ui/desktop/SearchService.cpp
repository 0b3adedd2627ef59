/*
 * Answers symbol searches from the GNOME and KDE desktops over the session bus, and copies a
 * chosen symbol or opens a window on it. Two thin adaptors translate each desktop's interface into
 * calls on one SearchService, which holds the search index and the state. Results travel as string
 * ids that are parsed again on each call, so no list of past results is kept. Requests restart an
 * idle timer, and when it runs out the end callback is called, unless the clipboard still holds a
 * symbol copied here or a window was opened.
 */
#include "ui/desktop/SearchService.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QImage>
#include <QPainter>

#include "core/settings/ProfileFile.h"
#include "core/settings/RecentSymbols.h"
#include "core/settings/SettingsLocation.h"
#include "core/symbols/SymbolSearchAnswers.h"
#include "core/symbols/SymbolText.h"
#include "core/symbols/UnicodeEquivalent.h"
#include "core/text/RtfWriter.h"

namespace glyphwell {
namespace {

constexpr std::size_t kResultLimit = 20;
constexpr int kIconPixels = 48;
constexpr const char* kAppId = "com.tarnwick.Glyphwell";

// The glyph drawn in its own font, black on transparent, as the search shows it.
DBusImage glyphImage(const QString& family, int code)
{
    // This format stores the bytes as red, green, blue, alpha on any machine: 48 pixels make a row
    // of 192 bytes, and the whole image 9216.
    QImage image(kIconPixels, kIconPixels, QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image's bytes are read.
        QPainter painter(&image);
        SymbolFormat format;
        format.fontName = family.toStdString();
        // Three quarters of the icon, 36 of 48 pixels, leaves a margin for glyphs that reach
        // beyond their height.
        painter.setFont(symbolFontWithPixelHeight(format, kIconPixels * 3 / 4));
        painter.setPen(Qt::black);
        painter.drawText(image.rect(), Qt::AlignCenter, symbolText(code, isSymbolFamily(family)));
    }
    DBusImage dbus;
    dbus.width = image.width();
    dbus.height = image.height();
    dbus.rowStride = static_cast<int>(image.bytesPerLine());
    // Copies the bytes, since the image is destroyed on return.
    dbus.data = QByteArray(reinterpret_cast<const char*>(image.constBits()),
                           static_cast<qsizetype>(image.sizeInBytes()));
    return dbus;
}

void notify(const QString& summary, const QString& body)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    // D-Bus takes the argument types from the C++ types, so the 0 must stay unsigned and the 5000
    // signed for the call to match Notify's signature.
    call << QStringLiteral("Glyphwell") << 0u << QString::fromLatin1(kAppId) << summary << body
         << QStringList() << QVariantMap() << 5000;
    // Without a notification server the copy is done all the same.
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
}

} // namespace

// org.gnome.Shell.SearchProvider2
class GnomeSearchAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")

public:
    // Being a child of object is what makes the adaptor visible on the bus: registering the object
    // exports its adaptors.
    GnomeSearchAdaptor(SearchService* service, QObject* object)
        : QDBusAbstractAdaptor(object), service_(service)
    {
    }

public Q_SLOTS:
    QStringList GetInitialResultSet(const QStringList& terms) { return service_->resultIds(terms); }
    // The earlier results are not used for narrowing; the new terms are searched from the start.
    QStringList GetSubsearchResultSet(const QStringList&, const QStringList& terms)
    {
        return service_->resultIds(terms);
    }
    QList<QVariantMap> GetResultMetas(const QStringList& ids) { return service_->resultMetas(ids); }
    void ActivateResult(const QString& id, const QStringList&, uint) { service_->activate(id); }
    void LaunchSearch(const QStringList& terms, uint) { service_->openSearch(terms); }

private:
    // Not owned. The adaptor's parent object is a child of the service, so the service outlives
    // this pointer.
    SearchService* service_;
};

// org.kde.krunner1
class RunnerAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")

public:
    RunnerAdaptor(SearchService* service, QObject* object)
        : QDBusAbstractAdaptor(object), service_(service)
    {
    }

public Q_SLOTS:
    QList<RunnerAction> Actions()
    {
        // The id comes back as the action in Run, where any action that is not empty opens the
        // window.
        return {RunnerAction{QStringLiteral("open"), QObject::tr("Open in Glyphwell"),
                             QString::fromLatin1(kAppId)}};
    }
    QList<RunnerMatch> Match(const QString& query)
    {
        QList<RunnerMatch> matches;
        // The query goes in as one term, spaces included; it is not split here.
        const QStringList ids = service_->resultIds({query});
        const QList<QVariantMap> metas = service_->resultMetas(ids);
        // The relevance drops by 0.01 a place: the first match gets 1.0, the second 0.99 and a
        // twentieth 0.81.
        for (int i = 0; i < metas.size(); ++i) {
            RunnerMatch match;
            match.id = ids[i];
            match.text = metas[i].value(QStringLiteral("name")).toString();
            match.iconName = QString::fromLatin1(kAppId);
            // Best first: the relevance falls with the place.
            match.relevance = 1.0 - 0.01 * i;
            match.properties.insert(QStringLiteral("subtext"),
                                    metas[i].value(QStringLiteral("description")));
            match.properties.insert(QStringLiteral("icon-data"),
                                    metas[i].value(QStringLiteral("icon-data")));
            matches << match;
        }
        return matches;
    }
    void Run(const QString& id, const QString& action)
    {
        // No action means that the match itself was chosen, which copies the symbol.
        if (action.isEmpty())
            service_->activate(id);
        else
            service_->open(id);
    }

private:
    SearchService* service_;
};

SearchService::SearchService(std::function<void(const QString&, int)> openWindow,
                             int idleMilliseconds, std::function<void()> end, QObject* parent)
    : QObject(parent), openWindow_(std::move(openWindow)), end_(std::move(end))
{
    // The types must be known to QtDBus before the adaptors are registered and before a value of
    // them is sent, also inside a QVariant.
    qDBusRegisterMetaType<DBusImage>();
    qDBusRegisterMetaType<RunnerMatch>();
    qDBusRegisterMetaType<QList<RunnerMatch>>();
    qDBusRegisterMetaType<RunnerAction>();
    qDBusRegisterMetaType<QList<RunnerAction>>();
    qDBusRegisterMetaType<QList<QVariantMap>>();
    // Fires once after the last request; busy() starts it anew.
    idle_.setSingleShot(true);
    idle_.setInterval(idleMilliseconds);
    connect(&idle_, &QTimer::timeout, this, [this] { idleEnded(); });
    // Another program's copy takes the clipboard from this process; its content then needs it
    // no longer.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] {
        // The signal also comes for this process's own copy, when it still owns the clipboard and
        // nothing changes.
        if (holdsClipboard_ && !QApplication::clipboard()->ownsClipboard()) {
            holdsClipboard_ = false;
            // While the timer runs, its timeout will do the check. If it ran out while the
            // clipboard was held, it will not fire again, so the check is made here.
            if (!idle_.isActive())
                idleEnded();
        }
    });
}

// Returns false without a session bus, or when a path or the service name is refused, for instance
// because another process holds the name.
bool SearchService::start()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // Each interface has an object of its own because they are served at different paths. Both are
    // children of the service and go with it.
    auto* gnome = new QObject(this);
    new GnomeSearchAdaptor(this, gnome);
    auto* runner = new QObject(this);
    new RunnerAdaptor(this, runner);
    if (!bus.registerObject(QString::fromLatin1(kGnomePath), gnome) ||
        !bus.registerObject(QString::fromLatin1(kRunnerPath), runner))
        return false;
    // The name last: a question can come as soon as it is held.
    if (!bus.registerService(QString::fromLatin1(kServiceName)))
        return false;
    // Starts the countdown at once, so a process that is never asked anything ends as well.
    busy();
    return true;
}

void SearchService::busy()
{
    // Starting a running QTimer restarts it with the full interval.
    idle_.start();
}

void SearchService::idleEnded()
{
    // The clipboard's content lives in this process until another program takes it, and a
    // window asked for stays until it is closed.
    if (holdsClipboard_ || windowOpen_)
        return;
    end_();
}

QStringList SearchService::resultIds(const QStringList& terms)
{
    busy();
    // The index is built by the first search, not at start, and later searches reuse it.
    if (!index_)
        index_ = SymbolSearchIndex::build(installedTableFamilies());
    return searchResultIds(*index_, terms, kResultLimit);
}

// Rebuilds a result from its id alone, or returns null if the id does not parse. The pointer
// refers to one buffer per thread that the next call overwrites, so use it before calling again
// and never keep two.
const SymbolSearchResult* SearchService::resultOf(const QString& id)
{
    static thread_local SymbolSearchResult result;
    const auto key = parseSearchResultId(id);
    if (!key)
        return nullptr;
    // Clears the buffer, so a symbol without a Unicode equivalent does not inherit the code point
    // and name of the one before.
    result = SymbolSearchResult{};
    result.family = key->family;
    result.code = key->code;
    if (const auto codePoint =
            unicodeEquivalent(key->family, key->code, isSymbolFamily(key->family))) {
        result.codePoint = *codePoint;
        result.name = unicodeName(*codePoint);
    }
    return &result;
}

// Ids that do not parse are left out of the answer rather than failing the whole request.
QList<QVariantMap> SearchService::resultMetas(const QStringList& ids)
{
    busy();
    QList<QVariantMap> metas;
    for (const QString& id : ids) {
        const SymbolSearchResult* result = resultOf(id);
        if (!result)
            continue;
        QVariantMap meta;
        meta.insert(QStringLiteral("id"), id);
        meta.insert(QStringLiteral("name"), searchResultName(*result));
        // A code point of zero stands for no equivalent and gives an empty description.
        meta.insert(QStringLiteral("description"),
                    result->codePoint ? codePointLabel(result->codePoint) : QString());
        meta.insert(QStringLiteral("icon-data"),
                    QVariant::fromValue(glyphImage(result->family, result->code)));
        metas << meta;
    }
    return metas;
}

// The copy comes first and the rest follows from it: neither the list of recent symbols nor the
// notification can undo it. The result stays valid throughout because resultOf is not called
// again.
void SearchService::activate(const QString& id)
{
    busy();
    const SymbolSearchResult* result = resultOf(id);
    if (!result)
        return;
    FormattedSymbol symbol;
    symbol.format.fontName = result->family.toStdString();
    symbol.code = result->code;
    putSymbolOnClipboard(symbol.format, symbol.code, isSymbolFamily(result->family));
    // From here on idleEnded() keeps the process alive, until the dataChanged handler sees that
    // the clipboard has gone to another owner.
    holdsClipboard_ = true;
    try {
        ProfileFile file(SettingsLocation::path(), SettingsLocation::seedPath());
        rememberRecentSymbol(file, symbol);
    } catch (const std::exception&) {
        // The copy is what was asked for; an unwritable settings file keeps it no less.
    }
    // The 14 pt is fixed text, not read from symbol.format, so it has to be kept in step with the
    // size that is copied.
    notify(tr("Copied %1").arg(searchResultName(*result)),
           tr("%1 %2, 14 pt, as rich text").arg(result->family).arg(result->code));
}

void SearchService::open(const QString& id)
{
    busy();
    const auto key = parseSearchResultId(id);
    if (!key)
        return;
    // Set before the callback, so a timeout while the window is being made does not end the
    // process.
    windowOpen_ = true;
    openWindow_(key->family, key->code);
}

void SearchService::openSearch(const QStringList& terms)
{
    // Only the best result is opened; a search without results opens nothing.
    const QStringList ids = resultIds(terms);
    if (!ids.isEmpty())
        open(ids.front());
}

// The order of the fields is the wire format. QtDBus also derives the type's D-Bus signature from
// this operator, so a field moved, added or retyped changes what the desktop receives.
QDBusArgument& operator<<(QDBusArgument& argument, const DBusImage& image)
{
    argument.beginStructure();
    argument << image.width << image.height << image.rowStride << image.hasAlpha
             << image.bitsPerSample << image.channels << image.data;
    argument.endStructure();
    return argument;
}

// Must read the fields in exactly the order in which the operator above writes them.
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusImage& image)
{
    argument.beginStructure();
    argument >> image.width >> image.height >> image.rowStride >> image.hasAlpha >>
        image.bitsPerSample >> image.channels >> image.data;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RunnerMatch& match)
{
    argument.beginStructure();
    // The type is sent although Match does not set it, because the structure has a fixed number of
    // fields.
    argument << match.id << match.text << match.iconName << match.type << match.relevance
             << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerMatch& match)
{
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance >>
        match.properties;
    argument.endStructure();
    return argument;
}

// Three strings in the order id, text, icon name; since all have the same type, swapping two would
// leave the signature unchanged and go unnoticed.
QDBusArgument& operator<<(QDBusArgument& argument, const RunnerAction& action)
{
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

// QtDBus registration needs a reading operator as well as a writing one, even for a type that is
// only sent here.
const QDBusArgument& operator>>(const QDBusArgument& argument, RunnerAction& action)
{
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

} // namespace glyphwell

#include "SearchService.moc"
