/*
 * Checks the notes panel that each exercise and the results screen carry: when it opens, when it
 * closes for good and what it covers. In an exercise the state goes from Available to Open to Used
 * and stays there, while testing mode makes it Unavailable. On the results screen the same panel
 * can be opened and closed again and again. The tests click its two buttons and read back the
 * state and what is shown. The last test puts a button of its own under the box to see that
 * neither mouse nor keyboard reaches it.
 */
#include "support/LessonMap.h"
#include "support/ScreenTest.h"

#include "app/Form1.h"
#include "exercises/crossword/Form3.h"
#include "exercises/matching/Form5.h"
#include "exercises/problems/Form4.h"
#include "exercises/test/Form2.h"
#include "results/Form6.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>

using State = NotesPanel::State;

class NotesTest : public QObject
{
    Q_OBJECT
private slots:
    void exercisePanelOpensOnceInLearningMode_data();
    void exercisePanelOpensOnceInLearningMode();
    void exercisePanelIsUnavailableInTestingMode();
    void resultsPanelTogglesFreely();
    void resultsPanelWaitsInTestingMode();
    void boxesAtTheirPlaces_data();
    void boxesAtTheirPlaces();
    void openBoxKeepsControlsUnderItOutOfReach();
};

using namespace lessonmap;

void NotesTest::exercisePanelOpensOnceInLearningMode_data()
{
    addExerciseRows();
}

void NotesTest::exercisePanelOpensOnceInLearningMode()
{
    const Exercise &e = fetchExercise();
    Run run;
    ExerciseScreen &form = open(run, e, Mode::Learning);
    // The reference is kept to the end of the test, so the last check looks at the same panel
    // after the screen was left and opened again.
    NotesPanel &notes = form.notes();
    QCOMPARE(notes.state(), State::Available);
    QVERIFY(!shown(notes.closeButton()) && !shown(notes.box()));

    click(notes.openButton());
    QCOMPARE(notes.state(), State::Open);
    QVERIFY(shown(notes.box()) && shown(notes.closeButton()));
    // The open button stays in sight although it has nothing more to do, so the second click on it
    // below is one a user could make.
    QVERIFY(shown(notes.openButton()));
    // childAt gives the topmost child at a point. The close button has to be that child, or the
    // box would cover it and the notes could not be closed by mouse.
    QCOMPARE(form.childAt(notes.closeButton()->geometry().center()), notes.closeButton());
    // The bottom row and the stopwatch stay outside the box.
    QVERIFY(!notes.box()->geometry().intersects(control(&form, e.back)->geometry()));
    QVERIFY(!notes.box()->geometry().intersects(notes.openButton()->geometry()));

    click(notes.closeButton());
    QCOMPARE(notes.state(), State::Used);
    // Used is an end state: another click on the open button must not lead back to Open.
    click(notes.openButton());
    QCOMPARE(notes.state(), State::Used);

    // Closing is final, also after leaving the screen and coming back.
    pressBack(&form, e);
    open(run, e);
    QCOMPARE(notes.state(), State::Used);
}

void NotesTest::exercisePanelIsUnavailableInTestingMode()
{
    Run run;
    // The mode is chosen once and the single run then visits each exercise, so the choice has to
    // hold across the screens.
    chooseMode(run, Mode::Testing);
    for (const Exercise &e : kExercises) {
        ExerciseScreen &form = open(run, e);
        QCOMPARE(form.notes().state(), State::Unavailable);
        QVERIFY(!shown(control(&form, e.notesOpen)));
        // Goes back to the menu directly, without using the exercise's own button, before the next
        // round.
        run.screens().show(ScreenId::Start);
    }
}

void NotesTest::resultsPanelTogglesFreely()
{
    Run run;
    chooseMode(run, Mode::Learning);
    click(control<QPushButton>(&screenOf<Form1>(run), Menu::results));
    NotesPanel &notes = screenOf<Form6>(run).notes();
    QVERIFY(shown(notes.openButton()) && notes.openButton()->isEnabled());
    // Unlike in an exercise, the close button is in sight before the notes have ever been opened.
    QVERIFY(shown(notes.closeButton()));

    click(notes.closeButton()); // with the notes hidden: nothing changes
    QVERIFY(!shown(notes.box()));
    // The second round is the point: an exercise panel would be used up after the first and refuse
    // to open again.
    for (int i = 0; i < 2; ++i) {
        click(notes.openButton());
        QVERIFY(shown(notes.box()));
        QVERIFY(notes.openButton()->isEnabled() && shown(notes.closeButton()));
        click(notes.closeButton());
        QVERIFY(!shown(notes.box()));
        QVERIFY(shown(notes.closeButton()));
    }
}

void NotesTest::resultsPanelWaitsInTestingMode()
{
    Run run;
    chooseMode(run, Mode::Testing);
    NotesPanel &notes = screenOf<Form6>(run).notes();
    QVERIFY(!shown(notes.openButton()));
    // Hiding and disabling are separate properties of a widget, so both are checked.
    QVERIFY(!notes.openButton()->isEnabled());
}

void NotesTest::boxesAtTheirPlaces_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<double>("points");
    // Whether the vertical bar is always there. A bar that appears only as needed counts as false.
    QTest::addColumn<bool>("scrollBar");
    QTest::addColumn<bool>("centred");
    // clang-format off
    QTest::addRow("test") << "Form2" << "Command4" << "Command55" << "Text21" << QRect(360, 960, 14655, 8175) << 18.0 << true << false;
    QTest::addRow("crossword") << "Form3" << "Command4" << "Command6" << "Text57" << QRect(240, 1680, 14655, 7335) << 20.25 << false << true;
    QTest::addRow("problems") << "Form4" << "Command5" << "Command66" << "Text14" << QRect(360, 960, 14415, 8535) << 20.25 << true << false;
    QTest::addRow("matching") << "Form5" << "Command4" << "Command5" << "Text1" << QRect(3000, 960, 11175, 7095) << 18.0 << false << true;
    QTest::addRow("results") << "Form6" << "Command5" << "Command3" << "Text1" << QRect(240, 360, 14895, 9255) << 14.25 << true << false;
    // clang-format on
}

void NotesTest::boxesAtTheirPlaces()
{
    QFETCH(QString, screen);
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(QString, box);
    QFETCH(QRect, twips);
    QFETCH(double, points);
    QFETCH(bool, scrollBar);
    QFETCH(bool, centred);
    Run run;
    Screens &s = run.screens();
    DesignScreen *form = &screenNamed(s, screen);
    // The results screen is not reached as an exercise, so its panel is taken through its own type
    // and the others through exerciseNamed.
    NotesPanel &notes = screen == "Form6" ? screenOf<Form6>(s).notes() : exerciseNamed(s, screen).notes();
    // Pointers are compared, so the panel must work with the very controls that bear these names,
    // not with look-alikes.
    QCOMPARE(notes.openButton(), control<QPushButton>(form, open));
    QCOMPARE(notes.closeButton(), control<QPushButton>(form, close));
    QCOMPARE(notes.box(), control<QTextEdit>(form, box));
    QCOMPARE(notes.openButton()->text(), QString("Конспект"));
    QCOMPARE(notes.closeButton()->text(), QString("Закрити конспект"));

    // A memo takes its design font when its screen first comes to the front.
    s.show(*form);
    QTextEdit *text = notes.box();
    const TwipRect r = form->designRect(text);
    QCOMPARE(QRect(r.left, r.top, r.width, r.height), twips);
    QVERIFY(text->isReadOnly());
    // From points to pixels at 96 to the inch: 18 gives 24, 20.25 gives 27 and 14.25 gives 19.
    QCOMPARE(text->font().pixelSize(), qRound(points * 4 / 3));
    QVERIFY(!text->font().bold());
    QCOMPARE(text->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, scrollBar);
    // The alignment can carry a vertical flag too, so only the bit for horizontal centring is
    // tested.
    QCOMPARE(bool(text->document()->defaultTextOption().alignment() & Qt::AlignHCenter), centred);
    // A lower bound shows that real text was loaded without tying the test to its wording.
    QVERIFY(text->toPlainText().size() > 200);
    if (screen != "Form6") {
        QCOMPARE(vb::textColour(text), vb::Black);
        QCOMPARE(vb::backColour(text), vb::PaleGreen);
    }
}

void NotesTest::openBoxKeepsControlsUnderItOutOfReach()
{
    Run run;
    Form4 &problems = open<Form4>(run, Mode::Learning);
    NotesPanel &notes = problems.notes();

    // A control of the exercise lying in the box's area.
    QPushButton *under = problems.addButton("Probe", {6000, 4000, 1500, 500}, font::timesBold(12), "probe");
    under->show();
    QSignalSpy pressed(under, &QPushButton::clicked);
    // The button runs from 6000 to 7500 across and 4000 to 4500 down, inside the notes box at 360
    // to 14775 and 960 to 9495. The same point therefore hits the button or the box, depending on
    // whether the notes are open.
    const QPoint where = under->geometry().center();
    // This first click proves that the button does answer at this point, so the unchanged count
    // later means it was covered.
    clickAt(&problems, where);
    QCOMPARE(pressed.count(), 1);

    click(notes.openButton());
    // The click goes to a point of the form and not to the button by name, so that whatever lies
    // on top can take it.
    clickAt(&problems, where);
    QCOMPARE(pressed.count(), 1);
    QVERIFY(!under->hasFocus());
    // Being covered does not keep a widget out of the Tab order, so the panel has to take its
    // focus policy away.
    QCOMPARE(under->focusPolicy(), Qt::NoFocus);
    // Tab from the box leads past the covered control.
    notes.box()->setFocus();
    for (int i = 0; i < 10; ++i) {
        // Focus may be nowhere after a Tab, and a key cannot be sent to a null widget, so the box
        // stands in.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : notes.box(), Qt::Key_Tab);
        QVERIFY(!under->hasFocus());
    }

    click(notes.closeButton());
    // Closing gives the focus policy back, or the exercise could no longer be worked by keyboard.
    QCOMPARE(under->focusPolicy(), Qt::StrongFocus);
    clickAt(&problems, where);
    QCOMPARE(pressed.count(), 2);
}

QTEST_MAIN(NotesTest)
#include "tst_notes.moc"
