"""Walks the program's accessible tree over the AT-SPI bus, screen by screen.

Started by scripts/atspi-check.sh with the program already running. It moves
between the screens by pressing buttons through their AT-SPI actions, as a
screen reader can, and fails when a control that the pupil can reach (showing,
enabled, focusable) has no name, or when marking writes its count without the
name change that screen readers listen for.
"""

import sys
import time

import pyatspi
from gi.repository import GLib

APP = "economics"
PATIENCE = 30.0  # seconds for the program to come up and for its animation


def fail(message):
    print("atspi-check: FAIL: " + message)
    sys.exit(1)


def pump(seconds):
    """Lets the events queued for this client arrive."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    end = time.monotonic() + PATIENCE
    while time.monotonic() < end:
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == APP:
                return app
        time.sleep(0.2)
    fail("the program never showed up on the accessibility bus")


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def descendants(acc):
    """Everything showing under acc; hidden screens and panels are left out."""
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None or not showing(child):
            continue
        yield child
        yield from descendants(child)


def frame_of(app):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.getRole() == pyatspi.ROLE_FRAME and showing(child):
            return child
    fail("the program's window is not a showing frame")


def front_screen(frame):
    screens = [c for c in (frame.getChildAtIndex(i) for i in range(frame.childCount)) if c is not None and showing(c)]
    if len(screens) != 1:
        fail("expected one screen in front, found %d" % len(screens))
    return screens[0]


def reachable(screen):
    controls = []
    for acc in descendants(screen):
        state = acc.getState()
        if state.contains(pyatspi.STATE_FOCUSABLE) and state.contains(pyatspi.STATE_SENSITIVE):
            controls.append(acc)
    return controls


def find(frame, name, role=None, wait=0.0):
    end = time.monotonic() + wait
    while True:
        for acc in descendants(front_screen(frame)):
            if acc.name == name and (role is None or acc.getRole() == role):
                return acc
        if time.monotonic() >= end:
            fail("no control named %r on the screen in front" % name)
        time.sleep(0.2)


def press(frame, name, wait=0.0):
    acc = find(frame, name, pyatspi.ROLE_PUSH_BUTTON, wait)
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            pump(0.3)
            return
    fail("%r has no press action" % name)


def check_screen(frame, expected_name, at_least):
    screen = front_screen(frame)
    if screen.name != expected_name:
        fail("expected the screen %r in front, found %r" % (expected_name, screen.name))
    controls = reachable(screen)
    unnamed = ["%s #%d" % (c.getRoleName(), i) for i, c in enumerate(controls) if not c.name.strip()]
    if unnamed:
        fail("%s: reachable controls without a name: %s" % (expected_name, ", ".join(unnamed)))
    if len(controls) < at_least:
        fail("%s: only %d reachable controls, expected at least %d" % (expected_name, len(controls), at_least))
    print("atspi-check: %-45s %3d reachable controls, all named" % (expected_name, len(controls)))


def main():
    app = find_app()
    frame = frame_of(app)
    if not frame.name:
        fail("the window has no name")

    names_changed = []
    pyatspi.Registry.registerEventListener(
        lambda event: names_changed.append(event.source.name), "object:property-change:accessible-name")
    pump(1.0)

    press(frame, "Навчання", wait=PATIENCE)
    check_screen(frame, "Урок № 31", 8)

    press(frame, "Встанови відповідність")
    check_screen(frame, "Встанови відповідність", 13)
    check_only_front_screen(frame)
    check_screen_returns(frame, "Назад", "Встанови відповідність")
    press(frame, "Конспект")
    if find(frame, "Конспект", pyatspi.ROLE_TEXT) is None:
        fail("the notes box is not named")
    check_screen(frame, "Встанови відповідність", 3)
    press(frame, "Закрити конспект")
    del names_changed[:]
    press(frame, "Готово")
    check_focus_carries_count(frame)
    pump(1.0)
    if not any(n.startswith("Правильних відповідей") for n in names_changed):
        fail("marking wrote the count without a name change on the bus (heard: %r)" % names_changed)
    print("atspi-check: the count is heard when marking writes it")
    press(frame, "Назад")

    for menu_button, screen_name, at_least, way_back in [
        ("Кросворд", "Розгадай кросворд", 58, "Меню"),
        ("Тест", "Тест", 22, "Назад"),
        ("Задача", "Розв'яжи задачі", 18, "Назад"),
        ("Результати уроку", "Нажми кнопку результат і повідом учителя", 4, None),
    ]:
        press(frame, menu_button)
        check_screen(frame, screen_name, at_least)
        {"Тест": check_options_carry_question, "Розв'яжи задачі": check_problem4_figures}.get(screen_name, id)(frame)
        if way_back:
            press(frame, way_back)

    press(frame, "Результат")
    check_grade_by_tab(frame)
    grade = [acc.name for acc in descendants(front_screen(frame)) if acc.name.startswith("Оцінка")]
    if not grade:
        fail("the grade cannot be read as text")
    check_screen(frame, "Нажми кнопку результат і повідом учителя", 4)
    print("atspi-check: the grade reads %r" % grade[0])
    print("atspi-check: passed")


# --- What the pupil hears: screens, results, questions and figures reach the keyboard.


def focused_control(frame):
    for acc in descendants(front_screen(frame)):
        if acc.getState().contains(pyatspi.STATE_FOCUSED):
            return acc
    fail("nothing on the screen in front has the focus")


def check_only_front_screen(frame):
    """The window offers its front screen alone: a reader that cached a hidden one would keep it hidden."""
    if frame.childCount != 1:
        fail("the window offers %d screens, expected only the one in front" % frame.childCount)
    screen = frame.getChildAtIndex(0)
    if screen.getRole() != pyatspi.ROLE_PANEL or not screen.name:
        fail("the screen in front is a %s named %r, expected a named panel" % (screen.getRoleName(), screen.name))
    print("atspi-check: the window offers only %r, a named panel" % screen.name)


def check_screen_returns(frame, away, back):
    """Reads the front screen, goes away while holding it, reads it hidden, comes back: it must show."""
    screen = front_screen(frame)
    name = screen.name
    press(frame, away)
    screen.getState()  # read while hidden, as a reader holding it would
    for acc in [screen.getChildAtIndex(i) for i in range(screen.childCount)]:
        if acc is not None:
            acc.getState()
    press(frame, back)
    pump(0.5)
    if front_screen(frame).name != name:
        fail("came back to %r, not %r" % (front_screen(frame).name, name))
    state = screen.getState()
    if not (state.contains(pyatspi.STATE_SHOWING) and state.contains(pyatspi.STATE_VISIBLE)):
        fail("a reader that read %r while it was hidden does not see it in front again" % name)
    hidden = [c.name for c in reachable(front_screen(frame)) if not c.getState().contains(pyatspi.STATE_VISIBLE)]
    if hidden:
        fail("%r is in front, but its controls read as hidden: %s" % (name, ", ".join(hidden[:5])))
    print("atspi-check: %r is seen again once it is back in front" % name)


def check_focus_carries_count(frame):
    """After 'Готово' the focus moves on; what takes it must say the count, since labels are not spoken."""
    pump(0.5)
    acc = focused_control(frame)
    said = acc.name + " " + acc.description
    if "Правильн" not in said or "%" not in said:
        fail("after 'Готово' the focus is on %r (%r), which does not say the count" % (acc.name, acc.description))
    print("atspi-check: after 'Готово' the focus says %r" % acc.description)


def check_grade_by_tab(frame):
    """After 'Результат' the focus is on the grade, which Tab also reaches."""
    pump(0.5)
    acc = focused_control(frame)
    if not acc.name.startswith("Оцінка") or not acc.getState().contains(pyatspi.STATE_FOCUSABLE):
        fail("after 'Результат' the focus is on %r, not on the grade" % acc.name)
    if "Всього" not in acc.description:
        fail("the grade does not carry the totals (%r)" % acc.description)
    rows = [c.name for c in reachable(front_screen(frame)) if "загальна кількість" in c.name]
    if len(rows) != 5:
        fail("Tab reaches %d rows of the results table, expected 5" % len(rows))
    print("atspi-check: the grade %r and the table's 5 rows are reached by Tab" % acc.name)


def check_options_carry_question(frame):
    """Each question reaches the pupil with its first option; every option says its text."""
    labels = [acc for acc in descendants(front_screen(frame)) if acc.getRole() == pyatspi.ROLE_LABEL]
    for q in range(1, 6):
        options = [find(frame, "Питання %d, варіант %s" % (q, letter), pyatspi.ROLE_TEXT) for letter in "АБВГ"]
        if any(not o.description for o in options):
            fail("an option of question %d has no description" % q)
        shown = [acc.name for acc in labels if acc.name.startswith("%d. " % q)]
        if not shown:
            fail("question %d is not on the screen as text" % q)
        stem = shown[0].split("\n")[0].split(" ", 1)[1]
        if not options[0].description.startswith(stem):
            fail("the first option of question %d does not carry its question: %r" % (q, options[0].description))
    print("atspi-check: every test question reaches the keyboard with its options")


def check_problem4_figures(frame):
    """Problem 4's table is labels no key reaches: its boxes carry the figures."""
    boxes = [c for c in reachable(front_screen(frame)) if c.name.startswith(("Італія,", "Англія,"))]
    if len(boxes) != 2:
        fail("found %d boxes of problem 4, expected 2" % len(boxes))
    for box in boxes:
        if not all(figure in box.description for figure in ("Італії", "Англії", "робочий день", "3")):
            fail("the box %r does not carry problem 4's figures: %r" % (box.name, box.description))
    print("atspi-check: problem 4's figures reach its boxes")


if __name__ == "__main__":
    main()
