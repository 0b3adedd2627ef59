/*
 * Checks that the help file can be found and that single topics can be cut out of it by context
 * number. The first test only locates the file, the next two read it through shippedHelp() and
 * inspect what helpTopicHtml() returns, and the last uses a small inline document to test the
 * matching rule apart from the real text.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/report/HelpFile.h"

using namespace glyphwell;

namespace {

// A file that cannot be opened gives an empty string, in which helpTopicHtml() finds no topic, so
// a missing help file shows up as a failed ASSERT_TRUE(topic) in the callers.
QString shippedHelp()
{
    QFile file(locateHelpFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

TEST(HelpFile, FoundWhateverTheWorkingFolder)
{
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    const QString path = locateHelpFile();
    // The working folder belongs to the whole process, so it is put back before the checks, and
    // the temporary folder is no longer current when it is removed.
    QDir::setCurrent(before);
    EXPECT_TRUE(QFileInfo(path).isAbsolute()) << path.toStdString();
    EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/glyphwell-help.html")));
}

struct TopicCase
{
    int context;
    const char* heading;
};

class ShippedTopic : public ::testing::TestWithParam<TopicCase>
{
};

TEST_P(ShippedTopic, EveryContextTheProgramAsksForHasItsTopic)
{
    const std::optional<QString> topic = helpTopicHtml(shippedHelp(), GetParam().context);
    ASSERT_TRUE(topic);
    EXPECT_TRUE(topic->contains(QString::fromUtf8(GetParam().heading))) << topic->toStdString();
    EXPECT_TRUE(topic->contains(QStringLiteral("<style")));
    // One topic per page: the others' headings stay out.
    for (const TopicCase& other : {TopicCase{1, "<h1>Glyphwell Help: Contents</h1>"},
                                   TopicCase{1012, "<h1>Technical Support</h1>"},
                                   TopicCase{911, "<h1>Frequently Asked Questions (FAQ)</h1>"}}) {
        if (other.context != GetParam().context) {
            EXPECT_FALSE(topic->contains(QString::fromUtf8(other.heading)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Contexts, ShippedTopic,
                         ::testing::Values(TopicCase{1, "<h1>Glyphwell Help: Contents</h1>"},
                                           TopicCase{1012, "<h1>Technical Support</h1>"},
                                           TopicCase{911,
                                                     "<h1>Frequently Asked Questions (FAQ)</h1>"}));

// The contents and the questions say where the settings file is: beside the program only
// when that folder can be written, else (and for an installed program) in ~/.config.
TEST(HelpFile, TellsWhereTheSettingsFileReallyIs)
{
    for (const int context : {1, 911}) {
        const std::optional<QString> topic = helpTopicHtml(shippedHelp(), context);
        ASSERT_TRUE(topic);
        // Line breaks and indents in the HTML become single spaces, so a phrase that wraps there
        // still matches.
        const QString text = QString(*topic).simplified();
        EXPECT_TRUE(text.contains(QStringLiteral("~/.config/glyphwell/"))) << context;
        EXPECT_TRUE(text.contains(QStringLiteral("beside the program when"))) << context;
        EXPECT_TRUE(text.contains(QStringLiteral("can write to"))) << context;
        EXPECT_TRUE(text.contains(QStringLiteral("installed Glyphwell"))) << context;
    }
}

TEST(HelpFile, TopicsAreMatchedByWholeContext)
{
    // context-1012 comes first and begins with context-1, so a prefix match for 1 would return
    // Support instead of Start. The ids also differ in quote style and in whether another
    // attribute precedes them.
    const QString html =
        QStringLiteral("<html><body>"
                       "<section id=\"context-1012\"><h1>Support</h1></section>"
                       "<section class=\"t\" id='context-1'><h1>Start</h1></section>"
                       "</body></html>");
    const std::optional<QString> one = helpTopicHtml(html, 1);
    ASSERT_TRUE(one);
    EXPECT_TRUE(one->contains(QStringLiteral("Start")));
    EXPECT_FALSE(one->contains(QStringLiteral("Support")));
    // 10 is a prefix of 1012 but names no section. The result is an empty optional, not an empty
    // string.
    EXPECT_FALSE(helpTopicHtml(html, 10));
    EXPECT_FALSE(helpTopicHtml(html, 911));
    EXPECT_FALSE(helpTopicHtml(QString(), 1));
}
