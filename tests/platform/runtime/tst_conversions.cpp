/*
 * Checks the conversions between numbers and text, and two helpers for strings, against tables of
 * exact results. StrText and PlainText write a number and differ only in the blank that StrText
 * puts before one that is not negative. Val goes the other way: it reads as much of a text as
 * forms a number and gives 0 when there is none. Trim and UCase change blanks and small ASCII
 * letters and leave other bytes alone. The tests share no state, so they can run in any order.
 */
#include <QtTest>

#include <cmath>
#include <limits>

#include "platform/runtime/conversions.h"

using namespace platform;

class TestConversions : public QObject {
    Q_OBJECT

private slots:
    void strAndPlainOfWholeNumbers_data();
    void strAndPlainOfWholeNumbers();
    void strAndPlainOfDoubles_data();
    void strAndPlainOfDoubles();
    void val_data();
    void val();
    void trimRemovesBlanksOnly_data();
    void trimRemovesBlanksOnly();
    void ucaseChangesOnlySmallLetters();
};

void TestConversions::strAndPlainOfWholeNumbers_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("str");
    QTest::addColumn<QString>("plain");
    QTest::newRow("7") << qint64(7) << " 7"
                       << "7";
    QTest::newRow("0") << qint64(0) << " 0"
                       << "0";
    // The minus sign takes the place of the blank, so both functions give the same text.
    QTest::newRow("-7") << qint64(-7) << "-7"
                        << "-7";
    QTest::newRow("32768") << qint64(32768) << " 32768"
                           << "32768";
}

void TestConversions::strAndPlainOfWholeNumbers()
{
    QFETCH(qint64, value);
    QFETCH(QString, str);
    QFETCH(QString, plain);
    // qint64 and std::int64_t can be different types of the same size. The conversion picks the
    // whole-number overload exactly, and the braces would reject a narrowing one.
    QCOMPARE(QString::fromStdString(StrText(std::int64_t {value})), str);
    QCOMPARE(QString::fromStdString(PlainText(std::int64_t {value})), plain);
}

void TestConversions::strAndPlainOfDoubles_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("str");
    QTest::addColumn<QString>("plain");
    QTest::newRow("product") << 56.0 << " 56"
                             << "56";
    QTest::newRow("largest product") << 10000.0 << " 10000"
                                     << "10000";
    // No zero is written before the point, neither here nor after a minus sign.
    QTest::newRow("fraction") << 0.5 << " .5"
                              << ".5";
    QTest::newRow("negative fraction") << -0.25 << "-.25"
                                       << "-.25";
    QTest::newRow("mixed") << 2.75 << " 2.75"
                           << "2.75";
    QTest::newRow("huge") << 1e20 << " 1E+20"
                          << "1E+20";
}

void TestConversions::strAndPlainOfDoubles()
{
    QFETCH(double, value);
    QFETCH(QString, str);
    QFETCH(QString, plain);
    QCOMPARE(QString::fromStdString(StrText(value)), str);
    QCOMPARE(QString::fromStdString(PlainText(value)), plain);
}

void TestConversions::val_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("number");
    QTest::newRow("digits") << QByteArray("12") << 12.0;
    QTest::newRow("leading blank") << QByteArray(" 12") << 12.0;
    // Blanks are skipped, not taken as an end: "1 2" is read as 12.
    QTest::newRow("blank inside") << QByteArray("1 2") << 12.0;
    QTest::newRow("letter after") << QByteArray("12a") << 12.0;
    QTest::newRow("trailing blank") << QByteArray("12 ") << 12.0;
    QTest::newRow("tab and line feed inside") << QByteArray("\t1\n2") << 12.0;
    // Unlike tab and line feed, a carriage return ends the number. Here it stands first, so no
    // digit is read.
    QTest::newRow("carriage return is not skipped") << QByteArray("\r12") << 0.0;
    QTest::newRow("empty") << QByteArray("") << 0.0;
    QTest::newRow("no number") << QByteArray("abc") << 0.0;
    QTest::newRow("sign alone") << QByteArray("-") << 0.0;
    QTest::newRow("negative") << QByteArray("-5") << -5.0;
    QTest::newRow("blank after sign") << QByteArray("- 5") << -5.0;
    QTest::newRow("plus") << QByteArray("+7") << 7.0;
    // One sign is allowed. The second ends the reading before any digit, which gives 0.
    QTest::newRow("two signs") << QByteArray("+-7") << 0.0;
    QTest::newRow("decimal") << QByteArray("3.5") << 3.5;
    QTest::newRow("leading point") << QByteArray(".5") << 0.5;
    QTest::newRow("second point stops") << QByteArray("1.2.3") << 1.2;
    QTest::newRow("exponent") << QByteArray("1e3") << 1000.0;
    // D works like E: 25 times 10 to the power -1 is 2.5.
    QTest::newRow("exponent D with sign") << QByteArray("25D-1") << 2.5;
    // An exponent without digits is dropped and the number before it kept.
    QTest::newRow("exponent without digits") << QByteArray("1E") << 1.0;
    QTest::newRow("exponent sign without digits") << QByteArray("1e+") << 1.0;
    QTest::newRow("division answer") << QByteArray("2r1") << 2.0;
    QTest::newRow("comma stops") << QByteArray("1,000") << 1.0;
    QTest::newRow("8-bit byte stops") << QByteArray("4\xe9") << 4.0;
    // Beyond a double's range the value, not the way it is written, decides.
    const double infinity = std::numeric_limits<double>::infinity();
    // 400 digits go well past a double's largest power of ten, 308.
    const QByteArray zeros(400, '0');
    QTest::newRow("too large") << QByteArray("1e400") << infinity;
    QTest::newRow("too large, negative") << QByteArray("-1e400") << -infinity;
    // The value is 1e400 times 1e-5, so 1e395, still too large. The minus in the exponent must not
    // make it count as too small.
    QTest::newRow("too large, written with e-") << "1" + zeros + "e-5" << infinity;
    QTest::newRow("too large, digits only") << "9" + zeros << infinity;
    QTest::newRow("too small") << QByteArray("1e-400") << 0.0;
    // The 1 stands in decimal place 401, so the value is 1e-401 times 1e5, which is 1e-396 and
    // below the smallest double.
    QTest::newRow("too small, written with e+") << "0." + zeros + "1e+5" << 0.0;
    QTest::newRow("too small, digits only") << "0." + zeros + "1" << 0.0;
    // This exponent does not fit a 64-bit integer, so reading it must not wrap round to some other
    // power.
    QTest::newRow("too small, huge exponent") << QByteArray("1e-99999999999999999999999") << 0.0;
    QTest::newRow("denormal kept") << QByteArray("5e-324") << std::numeric_limits<double>::denorm_min();
}

void TestConversions::val()
{
    QFETCH(QByteArray, text);
    QFETCH(double, number);
    const double got = Val(text.toStdString());
    QCOMPARE(got, number);
    // 0.0 and -0.0 compare equal, so the sign is checked separately. A lone "-" must give a plain
    // zero.
    if (number == 0.0 || std::isinf(number))
        QCOMPARE(std::signbit(got), std::signbit(number));
}

void TestConversions::trimRemovesBlanksOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("both ends") << "  a b  "
                               << "a b";
    QTest::newRow("only blanks") << "   "
                                 << "";
    // The blank at the end goes, but the tab in front stays, as Trim takes blanks only.
    QTest::newRow("tab kept") << "\tx "
                              << "\tx";
    QTest::newRow("nothing to do") << "7"
                                   << "7";
}

void TestConversions::trimRemovesBlanksOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(QString::fromStdString(Trim(text.toStdString())), trimmed);
}

void TestConversions::ucaseChangesOnlySmallLetters()
{
    QCOMPARE(UCase("anna Bob 12"), std::string("ANNA BOB 12"));
    // The characters ` and { stand directly before a and after z in ASCII, so a range one too wide
    // would change them. The two bytes above 127 must pass through whatever the locale.
    const std::string eightBit = "\xe9\xfc{`";
    QCOMPARE(UCase(eightBit), eightBit);
}

QTEST_APPLESS_MAIN(TestConversions)
#include "tst_conversions.moc"
