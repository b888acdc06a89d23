#pragma once

#include <QString>

// The two ways through the lesson, chosen once on the start screen.
enum class StudyMode { Learning, Testing };

// The mode's name, as its button and the screens show it.
inline QString studyModeName(StudyMode mode)
{
    return mode == StudyMode::Learning ? QStringLiteral("Навчання") : QStringLiteral("Тестування");
}
