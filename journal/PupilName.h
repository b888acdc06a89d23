#pragma once

#include <QString>

// What the pupil types into the journal's prompt: a name and a class, one line each.
namespace journal {

// Spaces trimmed at both ends and runs of spaces made one.
QString tidied(const QString &typed);

// Why a tidied name or class cannot be taken, in words for the pupil; empty when it can.
// A name: Ukrainian letters, apostrophes, hyphens and spaces. A class: digits,
// Ukrainian letters, hyphens and spaces, as in "10-А".
QString nameProblem(const QString &name);
QString classProblem(const QString &className);

} // namespace journal
