#include "journal/JournalItems.h"

#include "exercises/crossword/CrosswordGrid.h"
#include "exercises/matching/MatchingExercise.h"
#include "exercises/problems/ProblemsMarking.h"
#include "exercises/test/TestMarking.h"
#include "journal/JournalRecord.h"

#include <QJsonObject>
#include <QMutex>

#include <array>
#include <map>

namespace {
enum class Exercise { Matching, Crossword, Test, Problems };

static_assert(lesson::kExerciseCount == 4, "a new exercise needs its key and its item names here");

Exercise exerciseOf(std::size_t task)
{
    const auto record = lesson::kExerciseRecords.at(task).record;
    if (record == &Module1::MatchingResult)
        return Exercise::Matching;
    if (record == &Module1::CrosswordResult)
        return Exercise::Crossword;
    if (record == &Module1::TestResult)
        return Exercise::Test;
    return Exercise::Problems;
}

bool isRightWord(int item, const QString &answer)
{
    const CrosswordGrid &grid = CrosswordGrid::instance();
    const CrosswordWord &word = grid.word(item + 1);
    if (answer.size() != qsizetype(word.cells.size()))
        return false;
    for (std::size_t i = 0; i < word.cells.size(); ++i)
        if (!grid.cell(word.cells[i]).accepts(answer.at(qsizetype(i))))
            return false;
    return true;
}

// The problems' boxes, in their marking order: which problem each answers.
constexpr int kProblemOfBox[] = {1, 1, 2, 2, 3, 3, 3, 4, 4};
static_assert(std::size(kProblemOfBox) == problems::kAnswerCount);

QString problemBoxName(int item)
{
    int box = 1;
    for (int i = 0; i < item; ++i)
        box = kProblemOfBox[i] == kProblemOfBox[item] ? box + 1 : box;
    return QStringLiteral("Задача %1, відповідь %2").arg(kProblemOfBox[item]).arg(box);
}
// A folder's records were mostly marked in one or two locales: the keys of
// each are made once and shared by the view's reading thread and the window's.
const std::array<problems::AnswerKey, problems::kAnswerCount> &problemKeys(const QLocale &locale)
{
    static QMutex guard;
    static std::map<QString, std::array<problems::AnswerKey, problems::kAnswerCount>> made;
    const QMutexLocker locked(&guard);
    auto at = made.find(locale.name());
    if (at == made.end())
        at = made.emplace(locale.name(), problems::answerKeys(locale)).first;
    return at->second; // a map's elements stay where they are
}
} // namespace

namespace journal {

bool isRightAnswer(std::size_t task, int item, const QString &answer, const QLocale &locale)
{
    switch (exerciseOf(task)) {
    case Exercise::Matching:
        return answer == QString::number(matching::rightDefinition(item));
    case Exercise::Crossword:
        return isRightWord(item, answer);
    case Exercise::Test:
        return answer == test::optionLetter(test::kAnswerKey[std::size_t(item)]);
    case Exercise::Problems:
        return problemKeys(locale)[std::size_t(item)].accepted.contains(answer, Qt::CaseSensitive);
    }
    return false;
}

ItemAnswers keptItems(const ItemAnswers &marked)
{
    ItemAnswers kept = marked;
    for (ItemAnswer &item : kept)
        item.answer.truncate(kMaxAnswerLength);
    return kept;
}

QJsonArray itemsJson(const ItemAnswers &items)
{
    QJsonArray array;
    for (const ItemAnswer &item : items)
        array.append(QJsonObject{{QStringLiteral("right"), item.right}, {QStringLiteral("answer"), item.answer}});
    return array;
}

QString readItems(const QJsonValue &value, std::size_t task, int correct, const QLocale &locale,
                  ItemAnswers &items)
{
    const QString wrong = QStringLiteral("немає поля «items» або воно має неправильне значення");
    items.clear();
    if (!value.isArray())
        return wrong;
    const QJsonArray array = value.toArray();
    if (array.isEmpty())
        return {};
    if (array.size() != lesson::kExerciseRecords.at(task).items)
        return wrong;
    int right = 0;
    for (int i = 0; i < array.size(); ++i) {
        const QJsonObject o = array.at(i).toObject();
        const QJsonValue answer = o.value(QStringLiteral("answer"));
        if (!array.at(i).isObject() || !o.value(QStringLiteral("right")).isBool() || !answer.isString()
            || answer.toString().size() > kMaxAnswerLength)
            return wrong;
        const bool isRight = isRightAnswer(task, i, answer.toString(), locale);
        items.push_back({isRight, plainName(answer.toString())});
        right += isRight ? 1 : 0;
    }
    if (right != correct) {
        items.clear();
        return QStringLiteral("відповіді не збігаються з кількістю правильних");
    }
    return {};
}

QString itemName(std::size_t task, int item)
{
    switch (exerciseOf(task)) {
    case Exercise::Matching:
        return QString::fromUtf8(matching::kPairs[std::size_t(item)].term);
    case Exercise::Crossword:
        return QStringLiteral("%1. %2").arg(item + 1).arg(CrosswordGrid::instance().word(item + 1).answer);
    case Exercise::Test:
        return QStringLiteral("Питання %1").arg(item + 1);
    case Exercise::Problems:
        return problemBoxName(item);
    }
    return {};
}

QString normalisedAnswer(std::size_t task, const QString &answer)
{
    return exerciseOf(task) == Exercise::Crossword ? answer.toUpper() : answer;
}

} // namespace journal
