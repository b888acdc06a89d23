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

// The Latin letters that look like Ukrainian ones, and those, in the same order.
const QString kLatinLookAlikes = QStringLiteral("ABCEHIKMOPTXabcehikmoptx");
const QString kCyrillicLetters = QStringLiteral("АВСЕНІКМОРТХавсенікмортх");

bool isLatinLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

enum class Fit { Fits, OnlyLatin, Other };

// Whether every character is allowed, and if not, whether Latin letters are all that is not.
Fit fitOf(const QString &s, bool (*allowed)(QChar))
{
    Fit fit = Fit::Fits;
    for (const QChar c : s) {
        if (allowed(c))
            continue;
        if (!isLatinLetter(c))
            return Fit::Other;
        fit = Fit::OnlyLatin;
    }
    return fit;
}

const QString kSwitchLayout = QStringLiteral("перемкни розкладку клавіатури на українську.");
} // namespace

namespace journal {

QString tidied(const QString &typed)
{
    // Tabs and line breaks count as spaces too: "10 \t А" becomes "10 А".
    return typed.simplified();
}

QString tidiedClass(const QString &typed)
{
    QString cls = tidied(typed);
    for (QChar &c : cls)
        if (const qsizetype at = kLatinLookAlikes.indexOf(c); at >= 0)
            c = kCyrillicLetters[at];
    return cls;
}

QString nameProblem(const QString &name)
{
    if (name.isEmpty())
        return QStringLiteral("Впиши своє прізвище та ім'я.");
    if (name.size() > kMaxNameLength)
        return QStringLiteral("Прізвище та ім'я задовгі: не більше %1 знаків.").arg(kMaxNameLength);
    switch (fitOf(name, [](QChar c) {
        return isUkrainianLetter(c) || kApostrophes.contains(c) || c == QLatin1Char('-') || c == QLatin1Char(' ');
    })) {
    case Fit::Fits:
        break;
    case Fit::OnlyLatin:
        return QStringLiteral("У прізвищі та імені є латинські літери: ") + kSwitchLayout;
    case Fit::Other:
        return QStringLiteral("У прізвищі та імені можуть бути лише українські літери, апостроф, дефіс і пробіл.");
    }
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
    switch (fitOf(className, [](QChar c) {
        return isUkrainianLetter(c) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-')
            || c == QLatin1Char(' ');
    })) {
    case Fit::Fits:
        break;
    case Fit::OnlyLatin:
        return QStringLiteral("У назві класу є латинські літери: ") + kSwitchLayout;
    case Fit::Other:
        return QStringLiteral("У назві класу можуть бути лише цифри, українські літери, дефіс і пробіл.");
    }
    return {};
}

} // namespace journal
