#pragma once

#include <QLocale>

// The locales a classroom's computer may have, by what they write numbers with.
inline const QLocale kComma(QLocale::Ukrainian, QLocale::Ukraine);
inline const QLocale kPoint(QLocale::English, QLocale::UnitedStates);
inline const QLocale kGerman(QLocale::German, QLocale::Germany);
inline const QLocale kArabic(QLocale::Arabic, QLocale::Egypt);

// Runs the enclosed lines with another default locale.
class LocaleScope
{
public:
    explicit LocaleScope(const QLocale &locale) : saved_(QLocale()) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(saved_); }

private:
    QLocale saved_;
};
