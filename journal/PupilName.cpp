/*
 * Checks a typed name and class against fixed sets of characters. Both checks look for empty text,
 * then for too much of it, then for a wrong character, and return the first problem found. They
 * expect text that has been through tidied, because the only white space they accept is the plain
 * space.
 */
#include "journal/PupilName.h"

#include "journal/JournalRecord.h"

namespace {
const QString kUkrainianLetters = QStringLiteral("абвгґдеєжзиіїйклмнопрстуфхцчшщьюя");
// The typewriter apostrophe, the typographic one and the modifier letter that Ukrainian uses.
const QString kApostrophes = QStringLiteral("'’ʼ");

bool isUkrainianLetter(QChar c)
{
    return kUkrainianLetters.contains(c.toLower());
}

// True for an empty string, so callers refuse that first. The plain function pointer takes only
// lambdas that capture nothing.
bool allOf(const QString &s, bool (*allowed)(QChar))
{
    for (const QChar c : s)
        if (!allowed(c))
            return false;
    return true;
}
} // namespace

namespace journal {

QString tidied(const QString &typed)
{
    // Tabs and line breaks count as spaces too: "10 \t А" becomes "10 А".
    return typed.simplified();
}

QString nameProblem(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("Впиши своє прізвище та ім'я.");
    if (name.size() > kMaxNameLength)
        return QStringLiteral("Прізвище та ім'я задовгі: не більше %1 знаків.").arg(kMaxNameLength);
    if (!allOf(name, [](QChar c) {
            return isUkrainianLetter(c) || kApostrophes.contains(c) || c == QLatin1Char('-')
                || c == QLatin1Char(' ');
        }))
        return QStringLiteral("У прізвищі та імені можуть бути лише українські літери, апостроф, дефіс і пробіл.");
    // Apostrophes, hyphens and spaces may stand inside a name but not open it; front() relies on
    // the empty name having been turned away above.
    if (!isUkrainianLetter(name.front()))
        return QStringLiteral("Прізвище та ім'я мають починатися з літери.");
    return {};
}

QString classProblem(const QString &className)
{
    if (className.isEmpty())
        return QStringLiteral("Впиши свій клас, наприклад 10-А.");
    if (className.size() > kMaxClassLength)
        return QStringLiteral("Назва класу задовга: не більше %1 знаків.").arg(kMaxClassLength);
    if (!allOf(className, [](QChar c) {
            return isUkrainianLetter(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                || c == QLatin1Char('-') || c == QLatin1Char(' ');
        }))
        return QStringLiteral("У назві класу можуть бути лише цифри, українські літери, дефіс і пробіл.");
    return {};
}

} // namespace journal
