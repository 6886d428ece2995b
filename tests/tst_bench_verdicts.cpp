// The benchmark's verdicts and the ranges printed beside them: a verdict
// can be read from its range as printed.

#include "verdicts.h"

#include <QTest>

// Each row pairs a median range with the text it must print and the verdict it must get against
// the goal of 1.10.
class BenchVerdictsTest : public QObject
{
    Q_OBJECT

private slots:
    void rangeReadsAsItsVerdict_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("verdict");
        // Goal 1.10 throughout, at 99.9% confidence.
        QTest::newRow("met, high rounds to the goal") << 1.02 << 1.0982 << "1.02-1.10" << "met";
        QTest::newRow("met, high is the goal") << 1.02 << 1.10 << "1.02-1.10" << "met";
        // At two places the high end would print as 1.10 and read as met. The expected text keeps
        // four places instead, so 1.1003 shows above the goal and matches the verdict
        // inconclusive.
        QTest::newRow("across, high rounds down to the goal") << 1.02 << 1.1003 << "1.02-1.1003" << "inconclusive";
        // Only the sixth place separates 1.100004 from the goal, so the expected text carries all
        // six.
        QTest::newRow("across, high rounds down closely") << 1.02 << 1.100004 << "1.02-1.100004" << "inconclusive";
        // The low end lies above the goal, so it must not print as 1.10, which would read as
        // touching it.
        QTest::newRow("above, low rounds down to the goal") << 1.1001 << 1.30 << "1.1001-1.30" << "NOT met";
        // The low end 1.0962 is below the goal and rounds up to 1.10. The printed range still
        // touches the goal, so it reads as inconclusive, as the verdict is.
        QTest::newRow("below, low rounds up to the goal") << 1.0962 << 1.30 << "1.10-1.30" << "inconclusive";
        QTest::newRow("clear of the goal") << 0.5049 << 0.9 << "0.50-0.90" << "met";
    }

    void rangeReadsAsItsVerdict()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(QString, text);
        QFETCH(QString, verdict);
        const bench::MedianRange range{low, high, 0.999};
        QCOMPARE(QString::fromStdString(bench::rangeText(range, 1.10)), text);
        QCOMPARE(QString::fromLatin1(bench::verdict(range, 1.10)), verdict);
    }
};

QTEST_MAIN(BenchVerdictsTest)
#include "tst_bench_verdicts.moc"
