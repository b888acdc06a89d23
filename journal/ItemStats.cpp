#include "journal/ItemStats.h"

#include "exercises/matching/MatchingExercise.h"
#include "journal/JournalItems.h"
#include "results/Grade.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {
std::vector<journal::WrongAnswer> commonest(const QHash<QString, int> &counts, int most)
{
    std::vector<journal::WrongAnswer> wrong;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        wrong.push_back({it.key(), it.value()});
    std::sort(wrong.begin(), wrong.end(), [](const journal::WrongAnswer &a, const journal::WrongAnswer &b) {
        return a.count != b.count ? a.count > b.count : a.answer < b.answer;
    });
    if (wrong.size() > std::size_t(std::max(0, most)))
        wrong.resize(std::size_t(std::max(0, most)));
    return wrong;
}

// The term whose right definition has the number `answer`, if any has.
QString termOfDefinition(const QString &answer)
{
    for (int row = 0; row < matching::kRows; ++row)
        if (answer == QString::number(matching::rightDefinition(row)))
            return QString::fromUtf8(matching::kPairs[std::size_t(row)].term);
    return {};
}
} // namespace

namespace journal {

std::vector<ItemFigure> itemFigures(const QList<JournalRecord> &records, int wrongAnswers)
{
    std::vector<ItemFigure> figures;
    for (std::size_t task = 0; task < lesson::kExerciseCount; ++task) {
        for (int item = 0; item < lesson::kExerciseRecords[task].items; ++item) {
            ItemFigure figure{task, item, 0, 0, {}};
            QHash<QString, int> wrong;
            for (const JournalRecord &r : records) {
                if (r.items[task].size() != std::size_t(lesson::kExerciseRecords[task].items))
                    continue;
                const ItemAnswer &a = r.items[task][std::size_t(item)];
                ++figure.answered;
                if (a.right)
                    ++figure.right;
                else
                    ++wrong[normalisedAnswer(task, a.answer)];
            }
            figure.wrong = commonest(wrong, wrongAnswers);
            if (figure.answered > 0)
                figures.push_back(std::move(figure));
        }
    }
    std::stable_sort(figures.begin(), figures.end(), [](const ItemFigure &a, const ItemFigure &b) {
        return a.right * b.answered < b.right * a.answered;
    });
    return figures;
}

QString shareText(const ItemFigure &figure)
{
    return QStringLiteral("%1 з %2, %3 %")
        .arg(figure.right)
        .arg(figure.answered)
        .arg(int(std::floor(figure.share() * 100 + 0.5)));
}

QString answerText(std::size_t task, const QString &answer)
{
    if (answer.trimmed().isEmpty())
        return QStringLiteral("без відповіді");
    if (lesson::kExerciseRecords.at(task).record == &Module1::MatchingResult) {
        const QString term = termOfDefinition(answer);
        if (!term.isEmpty())
            return QStringLiteral("визначення терміна «%1»").arg(term);
    }
    return answer;
}

QString wrongAnswersText(const ItemFigure &figure)
{
    QStringList parts;
    for (const WrongAnswer &w : figure.wrong)
        parts << QStringLiteral("%1 — %2").arg(answerText(figure.task, w.answer)).arg(w.count);
    return parts.join(QStringLiteral("; "));
}

std::optional<QColor> shareColour(const ItemFigure &figure)
{
    // As a whole lesson at this share would be graded: a tenth of the items a point, from 1.
    if (const std::optional<VbColour> band = results::bandColour(figure.share() * 10 + 1))
        return vb::toQColor(*band);
    return std::nullopt;
}

} // namespace journal
