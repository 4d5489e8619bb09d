/*
 * Pins how amounts, numbers and dates are rounded, formatted and read back, mostly through tables
 * of input and expected result, with halves going to the even digit.
 */
#include "base/dates.h"
#include "base/money.h"
#include "base/numbers.h"
#include "support/fakes.h"
#include "support/matchers.h"

TEST(Money, IsCutAndRoundedOnItsDecimalValue) {
    EXPECT_EQ(TruncateMoney(180 * 0.7), 126);
    // The product lands a hair under 490 in binary, so a bare cut would give 489.
    EXPECT_EQ(TruncateMoney(700 * 0.7), 490);
    EXPECT_EQ(TruncateMoney(125.999999), 125);
    EXPECT_EQ(TruncateMoney(-1.5), -1);
    EXPECT_EQ(RoundMoney(45 * 0.7), 32); // 31.5, a hair less in binary
    // An exact half goes to the even neighbour: 52.5 gives 52, while 31.5 above gives 32.
    EXPECT_EQ(RoundMoney(52.5), 52);
    EXPECT_EQ(RoundMoney(2.675, 2), 2.68);
}

TEST(Numbers, FollowTheirPatterns) {
    // A 0 in the pattern forces a digit and # drops a needless zero, yet the point stays: 50 in
    // "###.#" gives "50.".
    const struct {
        double Value;
        QString Pattern, Text;
    } cases[] = {
        {0, "###0.00", "0.00"},   {123456.125, "###0.00", "123456.12"},
        {0.5, "#.00", ".50"},     {50, "###.#", "50."},
        {62.5, "###.#", "62.5"},  {0, "##.0", ".0"},
        {5, "00.0", "05.0"},      {7, "0000", "0007"},
        {-0.001, "0.00", "0.00"}, {-5, "###0.00", "-5.00"},
        {0, "###", ""},           {2.5, "#0", "2"},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(FormatNumber(value, pattern), text);
}

TEST(Numbers, TypedAmountsAreReadToTheCent) {
    // A trailing minus negates, and text that isn't wholly a number gives 0.
    const std::pair<QString, double> cases[] = {
        {"0.125", 0.12}, {"0.375", 0.38}, {" 1,234.5 ", 1234.5}, {"5-", -5},   {".5", 0.5}, {"5.", 5},
        {"1e2", 100},    {"", 0},         {"--------", 0},       {"1.2.3", 0}, {"inf", 0},  {"12abc", 0},
    };
    for (const auto& [text, amount] : cases)
        EXPECT_EQ(FixC(text), amount) << text.toStdString();

    // Unlike FixC, this stops at the first character that can't continue the number.
    EXPECT_EQ(LeadingNumber(u" 120 minutes"), 120);
    EXPECT_EQ(LeadingNumber(u"-3.5/6"), -3.5);
    EXPECT_EQ(LeadingNumber(u"N/A"), 0);
}

TEST(Numbers, UseTheSeparatorOfTheLocale) {
    const CommaLocale locale;
    EXPECT_EQ(FormatMoney(12.5), "12,50");
    EXPECT_EQ(NumberText(62.5), "62,5");
    EXPECT_EQ(FixC("1.234,50"), 1234.5);
}

TEST(Dates, TellMonthsFromMinutes) {
    const QDateTime moment({2010, 3, 9}, {19, 5, 7});
    // The same mm is the month at first, but minutes after hh.
    EXPECT_EQ(FormatDate(moment, "mm-dd-yyyy hh:mm"), "03-09-2010 19:05");
    EXPECT_EQ(FormatDate(moment, "YYYY-MM-DD HH:MM:SS"), "2010-03-09 19:05:07");
    EXPECT_EQ(FormatDate(moment, "ddmmyy"), "090310");
    EXPECT_EQ(FormatDate(moment, "hh_mm"), "19_05");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the 5 are dropped.
    EXPECT_EQ(HoursAndMinutes(3725), "01:02");
}
