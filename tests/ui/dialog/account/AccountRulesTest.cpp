/*
 * Checks the rules that the account dialogs share, as plain functions without a window: what
 * counts as a mail address or mobile number, and how a birthday turns.
 */
#include "ui/dialog/account/AccountRules.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace AccountRules;

TEST(AccountRules, TellsAddressesAndNumbers)
{
    for (const char* text : {"ab@c.de", "a.b@c.d.ef", "12345@78.01"})
        EXPECT_TRUE(isEmailAddress(text)) << text;
    // Each of these breaks one rule: two characters before the @, something between it and the
    // dot, two after the last dot. Digits will do in any place.
    for (const char* text : {"", "a@c.de", "ab@.de", "ab@c.d", "ab@cde", "abc.de", "ab.c@de"})
        EXPECT_FALSE(isEmailAddress(text)) << text;

    EXPECT_TRUE(isMobileNumber("13800138000"));
    // Ten digits, twelve, a letter at the end, and full-width digits, which Unicode also classes
    // as digits.
    for (const char* text : {"1380013800", "138001380001", "1380013800a", "１３８００１３８０００"})
        EXPECT_FALSE(isMobileNumber(text)) << text;
}

TEST(AccountRules, BirthdayTurnsRoundAndStaysADate)
{
    // Each part turns round by itself without carrying over, with years running from 1990 to the
    // 2026 passed below. A day that the new month lacks is cut back, so 31 January plus a month
    // gives 28 February.
    const struct {
        const char* from;
        DatePart part;
        int step;
        const char* to;
    } cases[] = {
        {"2025-12-31", DatePart::Year, +1, "2026-12-31"},  {"2026-12-31", DatePart::Year, +1, "1990-12-31"},
        {"1990-01-01", DatePart::Year, -1, "2026-01-01"},  {"2016-02-29", DatePart::Year, -1, "2015-02-28"},
        {"2025-12-31", DatePart::Month, +1, "2025-01-31"}, {"2015-01-31", DatePart::Month, +1, "2015-02-28"},
        {"2015-01-31", DatePart::Month, -1, "2015-12-31"}, {"2025-12-31", DatePart::Day, +1, "2025-12-01"},
        {"2000-02-01", DatePart::Day, -1, "2000-02-29"},
    };
    for (const auto& c : cases) {
        const QDate turned = stepBirthday(QDate::fromString(c.from, Qt::ISODate), c.part, c.step, 2026);
        EXPECT_EQ(turned.toString(Qt::ISODate), c.to) << c.from;
    }
}
