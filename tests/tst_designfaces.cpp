#include "ui/DesignFaces.h"
#include "ui/DesignFont.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

#include <cstdlib>
#include <optional>

// The design's fonts are drawn from Debian's Liberation 2 files whatever other
// copies of the same families fontconfig also lists. The test runs with a
// fontconfig file of its own that adds a second copy of every face, told apart
// from the first by the revision in its header only, and the 1.07 faces of
// Debian's fonts-liberation where they are installed.
Q_DECLARE_METATYPE(DesignFont)

namespace {

// A table of a TrueType file, by its tag; none when the file has no such table.
std::optional<QByteArray> sfntTable(const QByteArray &file, const char *tag)
{
    if (file.size() < 12)
        return std::nullopt;
    const int tables = qFromBigEndian<quint16>(file.constData() + 4);
    for (int i = 0; i < tables; ++i) {
        const qsizetype record = 12 + 16 * qsizetype(i);
        if (record + 16 > file.size())
            return std::nullopt;
        if (file.mid(record, 4) != QByteArray(tag))
            continue;
        const quint32 offset = qFromBigEndian<quint32>(file.constData() + record + 8);
        const quint32 length = qFromBigEndian<quint32>(file.constData() + record + 12);
        if (qsizetype(offset) + qsizetype(length) > file.size())
            return std::nullopt;
        return file.mid(offset, length);
    }
    return std::nullopt;
}

std::optional<QByteArray> readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

// A copy of the face with another revision in its header: the same family and
// style to fontconfig and Qt, another file to the test.
bool writeOtherCopy(const QString &from, const QString &to)
{
    std::optional<QByteArray> data = readFile(from);
    if (!data || data->size() < 12)
        return false;
    const int tables = qFromBigEndian<quint16>(data->constData() + 4);
    for (int i = 0; i < tables; ++i) {
        const qsizetype record = 12 + 16 * qsizetype(i);
        if (record + 16 > data->size())
            return false;
        if (data->mid(record, 4) != "head")
            continue;
        const quint32 offset = qFromBigEndian<quint32>(data->constData() + record + 8);
        if (qsizetype(offset) + 8 > data->size())
            return false;
        qToBigEndian<quint32>(0x00011200, data->data() + offset + 4); // revision 1.07
        QFile out(to);
        return out.open(QIODevice::WriteOnly) && out.write(*data) == data->size() && out.flush();
    }
    return false;
}

// Writes the copies and the fontconfig file naming them; before fontconfig starts.
bool prepareFixture()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        return false;
    const QDir faces(font::facesFolder());
    const QStringList files = faces.entryList({QStringLiteral("Liberation*.ttf")}, QDir::Files);
    if (files.isEmpty())
        return false;
    const QDir copies(dir.filePath(QStringLiteral("copies")));
    if (!copies.mkpath(QStringLiteral(".")))
        return false;
    for (const QString &file : files) {
        if (!writeOtherCopy(faces.filePath(file), copies.filePath(file)))
            return false;
    }
    const QString config = QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n"
                                          "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                                          "  <dir>%1</dir>\n"
                                          "  <dir>/usr/share/fonts/truetype/liberation</dir>\n"
                                          "  <cachedir>%2</cachedir>\n</fontconfig>\n")
                               .arg(copies.absolutePath(), dir.filePath(QStringLiteral("cache")));
    QFile out(dir.filePath(QStringLiteral("fonts.conf")));
    if (!out.open(QIODevice::WriteOnly) || out.write(config.toUtf8()) < 0 || !out.flush())
        return false;
    return qputenv("FONTCONFIG_FILE", QFile::encodeName(out.fileName()));
}

bool fixtureReady = false;

} // namespace

class DesignFacesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void designFontsComeFromTheLoadedFiles_data();
    void designFontsComeFromTheLoadedFiles();
};

void DesignFacesTest::initTestCase()
{
    if (font::facesFolder().isEmpty())
        QSKIP("the system's own Times New Roman and Arial are drawn here");
    QVERIFY2(fixtureReady, "cannot write the second copies of the faces or their fontconfig file");
    QVERIFY(font::loadDesignFaces().isEmpty());
    font::installSubstitutes();
}

void DesignFacesTest::designFontsComeFromTheLoadedFiles_data()
{
    QTest::addColumn<DesignFont>("design");
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("scale");
    // clang-format off
    QTest::addRow("times") << font::times(12) << "LiberationSerif-Regular.ttf" << 1.0;
    QTest::addRow("times_bold") << font::timesBold(24) << "LiberationSerif-Bold.ttf" << 1.40625;
    QTest::addRow("times_bold_italic") << font::timesBoldItalic(20.25) << "LiberationSerif-BoldItalic.ttf" << 1.0;
    QTest::addRow("times_bold_italic_large") << font::timesBoldItalic(20.25) << "LiberationSerif-BoldItalic.ttf"
                                             << 2.8125;
    QTest::addRow("arial_bold") << font::arialBold(9.75) << "LiberationSans-Bold.ttf" << 1.25;
    QTest::addRow("tahoma_bold") << font::tahomaBold(15.75) << "LiberationSans-Bold.ttf" << 1.0;
    QTest::addRow("ms_sans_serif") << font::msSansSerif(8.25) << "LiberationSans-Regular.ttf" << 1.0;
    QTest::addRow("ms_sans_serif_bold") << font::msSansSerifBold(18) << "LiberationSans-Bold.ttf" << 1.875;
    // clang-format on
}

void DesignFacesTest::designFontsComeFromTheLoadedFiles()
{
    QFETCH(DesignFont, design);
    QFETCH(QString, file);
    QFETCH(double, scale);
    const std::optional<QByteArray> data = readFile(QDir(font::facesFolder()).filePath(file));
    QVERIFY(data);
    const std::optional<QByteArray> expected = sfntTable(*data, "head");
    QVERIFY(expected);
    const QRawFont drawn = QRawFont::fromFont(design.at(scale));
    QVERIFY(drawn.isValid());
    QCOMPARE(drawn.fontTable("head").toHex(), expected->toHex());
}

int main(int argc, char *argv[])
{
    fixtureReady = prepareFixture();
    QApplication app(argc, argv);
    DesignFacesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_designfaces.moc"
