#include "base/text.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(CodePage, FindsTheFirstCharacterThatARecordCannotKeep) {
    const std::pair<QString, QString> cases[] = {
        {"Bob O'Neil", ""},
        {u"Caf\u00e9 \u20ac5 \u0160ime"_s, ""}, // Latin-1 and the high page are all there
        {u"\u0141ukasz Nowak"_s, u"\u0141"_s},
        {u"Ann \U0001F3B1 Lee"_s, u"\U0001F3B1"_s}, // a pair of surrogates is one character
    };
    for (const auto& [text, outside] : cases)
        EXPECT_EQ(FirstOutsideCodePage(text), outside) << text.toStdString();
}
