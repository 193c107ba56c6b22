/*
 * Checks the text of the times and division tables built by core::TableCaption() and
 * core::TableRows(). Data rows compare chosen lines with strings written out by hand, and a last
 * test takes the rows apart and does the sums again for the tables 1 to 20. The mode column
 * becomes a core::Flag, where 0 asks for a times table and -1 for a division table.
 */
#include <QtTest>

#include "core/tablelisting.h"

class TestTableListing : public QObject {
    Q_OBJECT

private slots:
    void captions_data();
    void captions();
    void rows_data();
    void rows();
    void rowCountFollowsTheLevel();
    void everyDivisionRowAddsUp();
};

namespace {
// Turns the rows into a QStringList, so that mid() can cut out a part and QCOMPARE can show the
// texts that differ.
QStringList toList(const std::vector<std::string> &rows)
{
    QStringList list;
    for (const std::string &row : rows)
        list << QString::fromStdString(row);
    return list;
}
} // namespace

void TestTableListing::captions_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    // The blank at the end belongs to the expected caption.
    QTest::newRow("times") << 0 << "3"
                           << "3 x Table ";
    QTest::newRow("division") << -1 << "3"
                              << "3 / Table ";
    QTest::newRow("times 20") << 0 << "20"
                              << "20 x Table ";
}

void TestTableListing::captions()
{
    QFETCH(int, mode);
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QCOMPARE(QString::fromStdString(core::TableCaption(core::Flag(mode), item.toStdString())), caption);
}

void TestTableListing::rows_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("3 times, Easy") << 0 << "3" << 5 << 1
                                   << QStringList {"1 X 3 = 3", "2 X 3 = 6", "3 X 3 = 9", "4 X 3 = 12", "5 X 3 = 15"};
    // Row k of table n divides the larger of the two by the smaller: row 2 is 3 / 2, row 4 is 4 /
    // 3. A remainder of zero is left out.
    QTest::newRow("3 division, Easy") << -1 << "3" << 5 << 1
                                      << QStringList {"3 / 1 = 3", "3 / 2 = 1 r 1", "3 / 3 = 1", "4 / 3 = 1 r 1",
                                             "5 / 3 = 1 r 2"};
    QTest::newRow("20 division, Easy") << -1 << "20" << 5 << 1
                                       << QStringList {"20 / 1 = 20", "20 / 2 = 10", "20 / 3 = 6 r 2", "20 / 4 = 5",
                                              "20 / 5 = 4"};
    QTest::newRow("7 division, Medium, rows 6 to 10")
        << -1 << "7" << 10 << 6
        << QStringList {"7 / 6 = 1 r 1", "7 / 7 = 1", "8 / 7 = 1 r 1", "9 / 7 = 1 r 2", "10 / 7 = 1 r 3"};
    QTest::newRow("3 division, Master, row 100") << -1 << "3" << 100 << 100 << QStringList {"100 / 3 = 33 r 1"};
    QTest::newRow("20 times, Master, row 100") << 0 << "20" << 100 << 100 << QStringList {"100 X 20 = 2000"};
    QTest::newRow("initial rows, times") << 0 << "1" << 3 << 1 << QStringList {"1 X 1 = 1", "2 X 1 = 2", "3 X 1 = 3"};
    QTest::newRow("initial rows, division")
        << -1 << "1" << 3 << 1 << QStringList {"1 / 1 = 1", "2 / 1 = 2", "3 / 1 = 3"};
}

void TestTableListing::rows()
{
    QFETCH(int, mode);
    QFETCH(QString, item);
    QFETCH(int, count);
    QFETCH(int, row);
    QFETCH(QStringList, expected);
    const QStringList rows = toList(core::TableRows(core::Flag(mode), item.toStdString(), count));
    QCOMPARE(rows.size(), count);
    // row counts from 1 and mid() from 0. Too few rows would give a shorter list, which fails the
    // comparison.
    QCOMPARE(rows.mid(row - 1, expected.size()), expected);
}

void TestTableListing::rowCountFollowsTheLevel()
{
    for (const int count : {5, 10, 20, 100}) {
        QCOMPARE(int(core::TableRows(core::False, "7", count).size()), count);
        QCOMPARE(int(core::TableRows(core::True, "7", count).size()), count);
    }
}

void TestTableListing::everyDivisionRowAddsUp()
{
    // Every row of every table: dividend = quotient x divisor + remainder, the
    // larger number divided by the smaller, and no row starting with a blank.
    const QRegularExpression form(R"(^(\d+) / (\d+) = (\d+)(?: r (\d+))?$)");
    for (int n = 1; n <= 20; ++n) {
        const QStringList rows = toList(core::TableRows(core::True, std::to_string(n), 100));
        for (int k = 1; k <= 100; ++k) {
            const QString &text = rows[k - 1];
            const auto match = form.match(text);
            QVERIFY2(match.hasMatch(), qPrintable(text));
            const int e = match.captured(1).toInt();
            const int d = match.captured(2).toInt();
            const int q = match.captured(3).toInt();
            const int m = match.captured(4).isEmpty() ? 0 : match.captured(4).toInt();
            QVERIFY2(e == std::max(n, k) && d == std::min(n, k), qPrintable(text));
            // For n = 3 and k = 5 the row "5 / 3 = 1 r 2" gives 5 = 1 x 3 + 2. A remainder that is
            // printed must be above zero, so "r 0" fails, and it must stay below the divisor.
            QVERIFY2(e == q * d + m && m < d && (match.captured(4).isEmpty() || m > 0), qPrintable(text));
        }
        const QStringList times = toList(core::TableRows(core::False, std::to_string(n), 100));
        // The row number comes first and the table second, as in "4 X 3 = 12".
        for (int k = 1; k <= 100; ++k)
            QCOMPARE(times[k - 1], QString("%1 X %2 = %3").arg(k).arg(n).arg(k * n));
    }
}

QTEST_APPLESS_MAIN(TestTableListing)
#include "tst_tablelisting.moc"
