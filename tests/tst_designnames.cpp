#include "support/ScreenTest.h"

#include <QRegularExpression>
#include <QSet>

// Tests find every control by its design name, and so do the screens' own
// couplings (the problems' answer keys, the results rows): on one screen a
// design name names one object. Numbered controls are easy to number twice
// when a screen grows (a sixth question's cells running into the notes box).
class DesignNamesTest : public QObject
{
    Q_OBJECT
private slots:
    void everyDesignNameIsOneControlOfItsScreen();
};

void DesignNamesTest::everyDesignNameIsOneControlOfItsScreen()
{
    Run run;
    static const QRegularExpression designName(
        QStringLiteral("^(Command|Label|Text|Timer|Shape|List|Image|Picture|Frame|Check|Option)\\d+$"));
    int named = 0;
    for (DesignScreen *screen : everyScreenAt(run, QSize(1024, 768))) {
        QSet<QString> seen;
        for (QObject *each : screen->findChildren<QObject *>()) {
            const QString name = each->objectName();
            if (!designName.match(name).hasMatch())
                continue;
            ++named;
            QVERIFY2(!seen.contains(name), qPrintable(screen->objectName() + QLatin1Char(' ') + name));
            seen.insert(name);
        }
    }
    QVERIFY2(named > 100, "the screens' controls do not carry their design names");
}

QTEST_MAIN(DesignNamesTest)
#include "tst_designnames.moc"
