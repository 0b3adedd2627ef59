/*
 * Checks the ids, names and result lists that a desktop search is answered with. An id is written
 * as code, colon, family and must parse back to the same pair, since a result is known by its id
 * alone. The query tests run against an index built from two fonts.
 */
#include <gtest/gtest.h>

#include "core/symbols/SymbolSearchAnswers.h"

using namespace glyphwell;

TEST(SearchAnswers, idsNameTheCodeAndTheFamilyWhateverItHolds)
{
    // "A:B font" gives the id "32:A:B font", so parsing has to split at the first colon and leave
    // later ones in the family.
    for (const auto& [family, code] :
         std::vector<std::pair<QString, int>>{{QStringLiteral("Webdings"), 33},
                                              {QStringLiteral("Wingdings 2"), 255},
                                              {QStringLiteral("A:B font"), 32}}) {
        const auto key = parseSearchResultId(searchResultId(family, code));
        ASSERT_TRUE(key);
        EXPECT_EQ(key->family, family);
        EXPECT_EQ(key->code, code);
    }
    EXPECT_EQ(searchResultId(QStringLiteral("Webdings"), 33), QStringLiteral("33:Webdings"));
    // Both parts must be present and the code a number from 32 to 255; 31 and 256 fall just
    // outside.
    for (const char* foreign : {"", "33", "33:", ":Webdings", "x:Webdings", "31:Webdings",
                                "256:Webdings", "-33:Webdings"})
        EXPECT_FALSE(parseSearchResultId(QString::fromLatin1(foreign))) << foreign;
}

TEST(SearchAnswers, resultsAreNamedAsTheDesktopShowsThem)
{
    SymbolSearchResult spider;
    spider.family = QStringLiteral("Webdings");
    spider.code = 33;
    spider.name = QStringLiteral("SPIDER");
    EXPECT_EQ(searchResultName(spider), QStringLiteral("Webdings 33: SPIDER"));
    spider.name.clear();
    EXPECT_EQ(searchResultName(spider), QStringLiteral("Webdings 33"));
}

TEST(SearchAnswers, theWordsAreOneQueryAndTheAnswerIsCut)
{
    const SymbolSearchIndex index =
        SymbolSearchIndex::build({QStringLiteral("Webdings"), QStringLiteral("Wingdings")});
    const QStringList spider = searchResultIds(index, {QStringLiteral("spider")}, 20);
    ASSERT_FALSE(spider.isEmpty());
    EXPECT_EQ(spider.front(), QStringLiteral("33:Webdings"));
    // Two separate words must give the same ids, in the same order, as one string holding both.
    const QStringList check =
        searchResultIds(index, {QStringLiteral("check"), QStringLiteral("mark")}, 20);
    EXPECT_EQ(check, searchResultIds(index, {QStringLiteral("check mark")}, 20));
    EXPECT_FALSE(check.isEmpty());
    EXPECT_EQ(searchResultIds(index, {QStringLiteral("arrow")}, 3).size(), 3);
    EXPECT_TRUE(searchResultIds(index, {}, 20).isEmpty());
}
