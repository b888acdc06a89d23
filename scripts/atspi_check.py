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
    press(frame, "Конспект")
    if find(frame, "Конспект", pyatspi.ROLE_TEXT) is None:
        fail("the notes box is not named")
    check_screen(frame, "Встанови відповідність", 3)
    press(frame, "Закрити конспект")
    del names_changed[:]
    press(frame, "Готово")
    pump(1.0)
    if not any(n.startswith("Правильних відповідей") for n in names_changed):
        fail("marking wrote the count without a name change on the bus (heard: %r)" % names_changed)
    print("atspi-check: the count is heard when marking writes it")
    press(frame, "Назад")

    for menu_button, screen_name, at_least, way_back in [
        ("Кросворд", "Розгадай кросворд", 58, "Меню"),
        ("Тест", "Тест", 22, "Назад"),
        ("Задача", "Розв'яжи задачі", 18, "Назад"),
        (" Результат Конспект", "Нажми кнопку результат і повідом учителя", 4, None),
    ]:
        press(frame, menu_button)
        check_screen(frame, screen_name, at_least)
        if way_back:
            press(frame, way_back)

    press(frame, "Результат")
    grade = [acc.name for acc in descendants(front_screen(frame)) if acc.name.startswith("Оцінка")]
    if not grade:
        fail("the grade cannot be read as text")
    check_screen(frame, "Нажми кнопку результат і повідом учителя", 4)
    print("atspi-check: the grade reads %r" % grade[0])
    print("atspi-check: passed")


if __name__ == "__main__":
    main()
