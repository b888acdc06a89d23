#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <QLocale>
#include <QString>

#include <cstdio>
#include <cstdlib>

// What the fuzz targets share: a locale a classroom may have, and text as a
// pupil can put it in a box, from UTF-8 or as raw UTF-16 units (lone
// surrogates and all), out of the fuzzer's bytes.
namespace fuzz {

inline QLocale anyLocale(FuzzedDataProvider &data)
{
    switch (data.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return QLocale::c();
    case 1:
        return QLocale(QLocale::Ukrainian, QLocale::Ukraine);
    case 2:
        return QLocale(QLocale::German, QLocale::Germany);
    default:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

inline QString anyText(FuzzedDataProvider &data)
{
    if (data.ConsumeBool()) {
        const std::string bytes = data.ConsumeRandomLengthString(64);
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    }
    const std::string bytes = data.ConsumeRandomLengthString(128);
    QString text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(char16_t((unsigned char)bytes[i] | (unsigned char)bytes[i + 1] << 8));
    return text;
}

// A broken promise: libFuzzer keeps the input that led here.
[[noreturn]] inline void broken(const char *what, const QString &detail = {})
{
    fprintf(stderr, "fuzz: %s %s\n", what, qPrintable(detail));
    std::abort();
}

} // namespace fuzz
