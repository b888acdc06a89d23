#pragma once

#include <QString>

// What the pupil types into the journal's prompt: a name and a class, one line each.
namespace journal {

// Spaces trimmed at both ends and runs of spaces made one.
QString tidied(const QString &typed);

// A class as typed, tidied, with the Latin letters that look like Cyrillic ones
// (A B C E H I K M O P T X, either case) taken as those: a class typed on the
// English layout looks the same as on the Ukrainian one, and is the same.
QString tidiedClass(const QString &typed);

// Why a tidied name or class cannot be taken, in words for the pupil; empty when it can.
// A name: Ukrainian letters, apostrophes, hyphens and spaces. A class: digits,
// Ukrainian letters, hyphens and spaces, as in "10-А". Where only Latin letters
// stand in the way, the pupil is told to switch the keyboard to Ukrainian.
QString nameProblem(const QString &name);
QString classProblem(const QString &className);

} // namespace journal
