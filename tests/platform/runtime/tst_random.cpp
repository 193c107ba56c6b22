/*
 * Checks the random draws and the day clock behind them. RandomDraw turns a fraction from Next()
 * into a whole number from 1 to a bound. Its rounding is tested with fixed fractions, its evenness
 * by counting many draws from a seeded generator. The reseeding tests pass Randomize made-up clock
 * readings in nanoseconds since midnight, so they don't depend on the time of the run; the last
 * test alone reads the real clock.
 */
#include <QtTest>

#include <cmath>

#include "platform/runtime/random.h"

using namespace platform;

class TestRandom : public QObject {
    Q_OBJECT

private slots:
    void drawFormula_data();
    void drawFormula();
    void drawsCoverOneToBoundEvenly_data();
    void drawsCoverOneToBoundEvenly();
    void reseedsInOneSecondDiffer();
    void reseedUsesSubSecondClock();
    void timerIsWithinTheDay();

private:
    static std::vector<int> sequence(RandomGenerator &generator, int bound, int length);
};

std::vector<int> TestRandom::sequence(RandomGenerator &generator, int bound, int length)
{
    std::vector<int> draws;
    for (int i = 0; i < length; ++i)
        draws.push_back(RandomDraw(generator.Next(), bound));
    return draws;
}

void TestRandom::drawFormula_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("bound");
    QTest::addColumn<int>("draw");
    QTest::newRow("zero") << 0.0f << 5 << 1;
    // The rows fit the whole part of r * bound, plus 1: 0.199 * 5 = 0.995 gives 1, and 0.2 * 5
    // reaches 1 and gives 2.
    QTest::newRow("just below a step") << 0.199f << 5 << 1;
    QTest::newRow("on a step") << 0.2f << 5 << 2;
    QTest::newRow("middle") << 0.5f << 10 << 6;
    // The product must not round up to the bound itself, or the draw would be 101.
    QTest::newRow("largest below one, 100") << std::nextafter(1.0f, 0.0f) << 100 << 100;
    QTest::newRow("largest below one, 32767") << std::nextafter(1.0f, 0.0f) << 32767 << 32767;
    QTest::newRow("bound 1") << 0.9f << 1 << 1;
    QTest::newRow("bound 0") << 0.9f << 0 << 1;
}

void TestRandom::drawFormula()
{
    QFETCH(float, r);
    QFETCH(int, bound);
    QFETCH(int, draw);
    QCOMPARE(RandomDraw(r, bound), draw);
}

void TestRandom::drawsCoverOneToBoundEvenly_data()
{
    QTest::addColumn<int>("bound");
    QTest::addColumn<bool>("reseedEachDraw");
    for (const int bound : {1, 5, 10, 20, 100}) {
        QTest::addRow("bound %d", bound) << bound << false;
        QTest::addRow("bound %d, reseeded before every draw", bound) << bound << true;
    }
}

void TestRandom::drawsCoverOneToBoundEvenly()
{
    QFETCH(int, bound);
    QFETCH(bool, reseedEachDraw);
    RandomGenerator generator(12345);
    const int perValue = 400;
    // One slot more than the bound, so that a draw is its own index; slot 0 stays unused.
    std::vector<int> counts(std::size_t(bound) + 1, 0);
    std::int64_t clock = 10 * 3600 * 1'000'000'000LL;
    for (int i = 0; i < perValue * bound; ++i) {
        if (reseedEachDraw)
            generator.Randomize(clock += 1000); // questions a microsecond apart
        const int draw = RandomDraw(generator.Next(), bound);
        QVERIFY2(draw >= 1 && draw <= bound, qPrintable(QString::number(draw)));
        ++counts[std::size_t(draw)];
    }
    // Chi-square against the uniform distribution, at a level no fair generator
    // misses (critical values of about p = 0.0001).
    double chi = 0;
    for (int v = 1; v <= bound; ++v) {
        QVERIFY2(counts[std::size_t(v)] > 0, qPrintable(QString("never drew %1").arg(v)));
        const double d = counts[std::size_t(v)] - perValue;
        // A value drawn 420 times instead of 400 adds 20 * 20 / 400 = 1.
        chi += d * d / perValue;
    }
    const int freedom = bound - 1;
    // For bound 5 this is 4 + 5 * sqrt(8) + 10, about 28.1. For bound 1 there is no freedom, chi
    // is 0 and the limit 10.
    const double critical = freedom + 5.0 * std::sqrt(2.0 * freedom) + 10.0;
    QVERIFY2(chi < critical, qPrintable(QString("chi-square %1 >= %2").arg(chi).arg(critical)));
}

void TestRandom::reseedsInOneSecondDiffer()
{
    // Two questions asked at the same clock reading must not repeat each other.
    const std::int64_t clock = 12 * 3600 * 1'000'000'000LL;
    RandomGenerator generator(99);
    generator.Randomize(clock);
    // Taken before the draws below.
    const std::uint64_t firstState = generator.State();
    const std::vector<int> first = sequence(generator, 100, 4);
    generator.Randomize(clock);
    QVERIFY(generator.State() != firstState);
    QVERIFY(sequence(generator, 100, 4) != first);

    // Even with no draw in between.
    generator.Randomize(clock);
    const std::uint64_t a = generator.State();
    generator.Randomize(clock);
    // The clock is the same and nothing was drawn, so Randomize has to carry something over from
    // the state before it.
    QVERIFY(generator.State() != a);
}

void TestRandom::reseedUsesSubSecondClock()
{
    // Two generators in the same state, reseeded a millisecond apart within the
    // same second, start from different states.
    const std::int64_t clock = 8 * 3600 * 1'000'000'000LL + 250'000'000LL;
    RandomGenerator a(7);
    RandomGenerator b(7);
    a.Randomize(clock);
    // 250 ms against 251 ms past eight o'clock.
    b.Randomize(clock + 1'000'000);
    QVERIFY(a.State() != b.State());
    QVERIFY(sequence(a, 100, 4) != sequence(b, 100, 4));
}

void TestRandom::timerIsWithinTheDay()
{
    const double seconds = Timer();
    QVERIFY(seconds >= 0.0);
    QVERIFY(seconds < 86400.0);
    const std::int64_t nanos = TimerNanoseconds();
    QVERIFY(nanos >= 0);
    QVERIFY(nanos < 86400LL * 1'000'000'000LL);
}

QTEST_APPLESS_MAIN(TestRandom)
#include "tst_random.moc"
