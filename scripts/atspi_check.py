"""Walks the program's accessible tree over the AT-SPI bus, screen by screen.

Started by scripts/atspi-check.sh with the program already running, once per
study mode ("learning", the default, or "testing"). It moves between the
screens by pressing buttons through their AT-SPI actions, as a screen reader
can, and fails when a control that the pupil can reach (showing, enabled,
focusable) has no name, when marking writes its count without the name change
that screen readers listen for, when a screen is heard of before it first
comes to the front, or when its arrival would read more than one label.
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


heard_hidden = set()  # the screens something was heard of before they first came to the front
in_front = set()  # the screens that have been in front


def screen_of(acc):
    """The screen (a panel in the program's frame) that acc lies on, or None."""
    for _ in range(30):
        if acc is None:
            return None
        parent = acc.parent
        if parent is not None and parent.getRole() == pyatspi.ROLE_FRAME:
            return acc if acc.getRole() == pyatspi.ROLE_PANEL else None
        acc = parent
    return None


def press(frame, name, wait=0.0):
    acc = find(frame, name, pyatspi.ROLE_PUSH_BUTTON, wait)
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            pump(0.3)
            in_front.add(front_screen(frame).name)
            return
    fail("%r has no press action" % name)


def unrelated_labels(screen):
    """The labels Orca reads out on arrival: three words or more, related to nothing."""
    return [acc.name for acc in descendants(screen)
            if acc.getRole() == pyatspi.ROLE_LABEL and len(acc.name.split()) >= 3 and not acc.getRelationSet()
            and acc.name not in (screen.name,)]


def check_screen(frame, expected_name, at_least):
    screen = front_screen(frame)
    if screen.name != expected_name:
        fail("expected the screen %r in front, found %r" % (expected_name, screen.name))
    # Orca keeps what it first read of a screen: one heard of while hidden stays
    # out of its flat review for good.
    if expected_name in heard_hidden:
        fail("%s: heard of on the bus before it first came to the front" % expected_name)
    read_out = unrelated_labels(screen)
    if len(read_out) > 1:
        fail("%s: arrival reads %d labels besides its name: %r" % (expected_name, len(read_out), read_out[:3]))
    controls = reachable(screen)
    unnamed = ["%s #%d" % (c.getRoleName(), i) for i, c in enumerate(controls) if not c.name.strip()]
    if unnamed:
        fail("%s: reachable controls without a name: %s" % (expected_name, ", ".join(unnamed)))
    if len(controls) < at_least:
        fail("%s: only %d reachable controls, expected at least %d" % (expected_name, len(controls), at_least))
    print("atspi-check: %-45s %3d reachable controls, all named" % (expected_name, len(controls)))


# --- Text boxes: every query answered at once, runs over the whole text, focus first.

TEXT_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT)
ANSWER_WITHIN = 2.0  # seconds; Qt's own line edit never answered the word at the end


def text_boxes(screen):
    return [acc for acc in descendants(screen) if acc.getRole() in TEXT_ROLES]


def timed(what, call):
    start = time.monotonic()
    try:
        result = call()
    except Exception as error:  # a D-Bus timeout, when the program hangs
        fail("%s: no answer (%s)" % (what, error))
    if time.monotonic() - start > ANSWER_WITHIN:
        fail("%s: answered only after %.1f s" % (what, time.monotonic() - start))
    return result


def check_text_box(box, fill=None):
    """Asks a (filled) box what Orca asks after a word move and when it reads it."""
    label = box.name or box.getRoleName()
    editable = None
    if fill is not None:
        editable = box.queryEditableText()
        before = box.queryText().getText(0, -1)
        timed(label + ": filling", lambda: editable.setTextContents(fill))
    text = box.queryText()
    length = timed(label + ": length", lambda: text.characterCount)
    if length == 0:
        fail("%s: empty after filling" % label)
    for boundary, kind in ((pyatspi.TEXT_BOUNDARY_WORD_START, "word"), (pyatspi.TEXT_BOUNDARY_SENTENCE_START, "sentence")):
        got = timed("%s: %s at the end" % (label, kind), lambda: text.getTextAtOffset(length, boundary))
        if not got[0].strip() or not 0 <= got[1] <= got[2] == length:
            fail("%s: the %s at the end is %r" % (label, kind, got))
    offset = 0
    while offset < length:
        _, start, end = timed("%s: attributes at %d" % (label, offset),
                                 lambda: text.getAttributeRun(offset, False))
        if not start <= offset < end <= length:
            fail("%s: the attribute run at %d is %d..%d of %d" % (label, offset, start, end, length))
        offset = end
    if editable is not None:
        editable.setTextContents(before)


def check_text_answers(frame):
    """Each kind of box answers at once when filled. Starts and ends at the menu."""
    checked = 0
    for menu_button, fill, way_back in [("Кросворд", "А", "Меню"), ("Тест", "+", "Назад"),
                                        ("Задача", "29235", "Назад")]:
        press(frame, menu_button)
        for box in text_boxes(front_screen(frame)):
            check_text_box(box, fill)
            checked += 1
        press(frame, way_back)
    press(frame, "Про програму")
    about = [box for box in text_boxes(front_screen(frame))]
    if not about:
        fail("the about text is not a text box")
    check_text_box(about[0])
    ok = [acc for acc in descendants(front_screen(frame))
          if acc.getRole() == pyatspi.ROLE_PUSH_BUTTON and acc.name in ("Ok", "Гаразд")]
    if ok:
        press(frame, ok[0].name)
    print("atspi-check: %d text boxes answer the word and sentence at their end, runs cover them" % (checked + 1))


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    pump(0.15)


def check_focus_first(frame):
    """After Tab into a box the first event about it is its focus. Starts and ends at the menu."""
    heard = []
    record = lambda event: heard.append((event.source, event.type))
    kinds = ("focus:", "object:state-changed:focused", "object:text-caret-moved", "object:text-selection-changed")
    for kind in kinds:
        pyatspi.Registry.registerEventListener(record, kind)
    TAB = 0xFF09
    late = []
    boxes = 0
    for menu_button, way_back in [("Кросворд", "Меню"), ("Тест", "Назад"), ("Задача", "Назад")]:
        press(frame, menu_button)
        for _ in range(12):
            del heard[:]
            key(TAB)
            focused = [src for src, kind in heard
                       if kind.startswith("focus") or (kind.endswith("focused") and src.getState().contains(pyatspi.STATE_FOCUSED))]
            if not focused or focused[-1].getRole() not in TEXT_ROLES:
                continue
            box = focused[-1]
            boxes += 1
            first = next(kind for src, kind in heard if src == box)
            if not (first.startswith("focus") or first.endswith("focused")):
                late.append("%s (%s first)" % (box.name, first))
        press(frame, way_back)
    for kind in kinds:
        pyatspi.Registry.deregisterEventListener(record, kind)
    if boxes == 0:
        fail("Tab reached no text box")
    if late:
        fail("boxes heard before their focus: " + "; ".join(late))
    print("atspi-check: %d text boxes reached by Tab announce their focus first" % boxes)


def main():
    app = find_app()
    frame = frame_of(app)
    if not frame.name:
        fail("the window has no name")

    names_changed = []

    def heard_name(event):
        names_changed.append(event.source.name)
        screen = screen_of(event.source)
        if screen is not None and screen.name not in in_front and not showing(screen):
            heard_hidden.add(screen.name)

    pyatspi.Registry.registerEventListener(heard_name, "object:property-change:accessible-name")
    pump(1.0)

    if len(sys.argv) > 1 and sys.argv[1] == "testing":
        check_testing_mode(frame)
        return
    press(frame, "Навчання", wait=PATIENCE)
    check_screen(frame, "Урок № 31", 8)
    check_text_answers(frame)
    check_focus_first(frame)

    press(frame, "Встанови відповідність")
    check_screen(frame, "Встанови відповідність", 13)
    check_only_front_screen(frame)
    check_screen_returns(frame, "Назад", "Встанови відповідність")
    press(frame, "Конспект")
    check_text_box(find(frame, "Конспект", pyatspi.ROLE_TEXT))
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
        ("Результати уроку", "Результати уроку", 4, None),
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
    check_screen(frame, "Результати уроку", 4)
    print("atspi-check: the grade reads %r" % grade[0])
    print("atspi-check: passed")


def check_testing_mode(frame):
    """Every screen of testing mode, each made while hidden, reads as shown once in front."""
    press(frame, "Тестування", wait=PATIENCE)
    check_screen(frame, "Урок № 31", 8)
    for menu_button, screen_name, at_least, way_back in [
        ("Результати уроку", None, 4, "Меню"),
        ("Встанови відповідність", "Встанови відповідність", 12, "Назад"),
        ("Кросворд", "Розгадай кросворд", 58, "Меню"),
        ("Тест", "Тест", 22, "Назад"),
        ("Задача", "Розв'яжи задачі", 17, "Назад"),
    ]:
        press(frame, menu_button)
        check_screen(frame, screen_name or front_screen(frame).name, at_least)
        press(frame, way_back)
    print("atspi-check: passed (testing mode)")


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
        options = [find(frame, "Питання %d, варіант %d з 4" % (q, k), pyatspi.ROLE_TEXT) for k in range(1, 5)]
        if any(not o.description for o in options):
            fail("an option of question %d has no description" % q)
        shown = [acc.name for acc in labels if acc.name.startswith("%d. " % q)]
        if not shown:
            fail("question %d is not on the screen as text" % q)
        # The description is the spoken form: its first words are the question's.
        stem = " ".join(shown[0].split("\n")[0].split(" ", 1)[1].split()[:3])
        if not options[0].description.startswith(stem):
            fail("the first option of question %d does not carry its question: %r" % (q, options[0].description))
    print("atspi-check: every test question reaches the keyboard with its options")
    check_wrong_answers_list(frame)


def check_wrong_answers_list(frame):
    """After "Готово" the wrong questions are the list's items; its heading lines are not."""
    press(frame, "Готово")
    pump(0.5)
    lists = [acc for acc in descendants(front_screen(frame)) if acc.getRole() == pyatspi.ROLE_LIST]
    if len(lists) != 1 or not lists[0].name.startswith("Неправильно виконані завдання, питання 1"):
        fail("no list of wrong questions after marking: %r" % [acc.name for acc in lists])
    items = [lists[0].getChildAtIndex(i) for i in range(lists[0].childCount)]
    said = [item.name for item in items if item is not None]
    if said != ["Питання %d" % q for q in range(1, 6)]:
        fail("the list of wrong questions reads %r" % said)
    print("atspi-check: the list of wrong questions reads %r" % said)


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
