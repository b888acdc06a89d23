#pragma once

class QAccessibleInterface;
class QListWidget;
class WrongAnswersList;

namespace test {

// The list of wrong questions as a screen reader reads it: named by its heading
// and the questions' numbers, with the questions alone as its items, as
// `owner` finds them among the list's lines.
void readAsWrongAnswers(QListWidget *list, WrongAnswersList *owner);

// The item that stands for the list's line `row`, for a notice of its focus.
QAccessibleInterface *wrongAnswerItem(QListWidget *list, int row);

} // namespace test
