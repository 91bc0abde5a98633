/*
 * Checks a built shared library from the outside: where it lies, which symbols it exports, which
 * it takes from elsewhere, and whether its coder works like the copy linked into this test.
 * initTestCase runs nm three times and fills the symbol lists, which the export and import tests
 * then only read. The last test needs no list: it loads the library at run time and compares the
 * files that both coders write for one strip. The paths of the library and the program come in as
 * macros.
 */
#include "jbig85/LVProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>

// What libbitonal offers other programs: its dynamic symbol table (read
// with nm, as a program linking it would see it) and the coder it carries.
namespace {

// type is the letter nm prints: T for global code, B for zero-initialised data, D for initialised
// data, U for undefined.
struct Symbol
{
    QString name;
    QChar type;
};

// The dynamic symbols nm lists with the given options, as "type name".
QList<Symbol> dynamicSymbols(const QStringList &options)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), QStringList{QStringLiteral("-D")} + options
                                       + QStringList{QStringLiteral(BITONAL_LIBRARY)});
    // If nm cannot be started, runs too long or fails, the list stays empty, which initTestCase
    // reports as a failure.
    if (!nm.waitForFinished(30000) || nm.exitCode() != 0)
        return {};
    QList<Symbol> symbols;
    const QStringList lines = QString::fromLatin1(nm.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The address takes 16 characters and a space follows, so the type letter is at index 17.
    // "0000000000004010 B ymax" leaves "B ymax", giving type B and name "ymax".
    for (const QString &line : lines) {
        // "<address or blanks> <type> <name>"; a demangled name has spaces.
        const QString rest = line.mid(17);
        // Skips the empty text after the final newline, for which mid(17) returns nothing.
        if (rest.size() > 2)
            symbols.append({rest.mid(2), rest.at(0)});
    }
    return symbols;
}

// Keeps the order of the input, so an index found in the result is also valid in the symbol list.
// exportsFunctions and exportsData rely on this to look up the type.
QStringList names(const QList<Symbol> &symbols)
{
    QStringList result;
    for (const Symbol &symbol : symbols)
        result.append(symbol.name);
    return result;
}

} // namespace

class TestBitonalLibrary : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void liesBesideProgramFolder();
    void exportsFunctions_data();
    void exportsFunctions();
    void exportsData_data();
    void exportsData();
    void takesJbigkitFromItsSharedLibrary_data();
    void takesJbigkitFromItsSharedLibrary();
    void codesLikeProgramCopy();

private:
    // Names as stored in the file, so C++ functions appear mangled here and readable in
    // m_demangled.
    QList<Symbol> m_defined;
    QList<Symbol> m_demangled;
    QList<Symbol> m_undefined;
};

void TestBitonalLibrary::initTestCase()
{
    m_defined = dynamicSymbols({QStringLiteral("--defined-only")});
    m_demangled = dynamicSymbols({QStringLiteral("--defined-only"), QStringLiteral("-C")});
    m_undefined = dynamicSymbols({QStringLiteral("--undefined-only")});
    // A failure here makes Qt Test skip the test functions, so none of them runs against an empty
    // list.
    QVERIFY2(!m_defined.isEmpty() && !m_demangled.isEmpty() && !m_undefined.isEmpty(),
             "nm could not read the library");
}

void TestBitonalLibrary::liesBesideProgramFolder()
{
    const QFileInfo library(QStringLiteral(BITONAL_LIBRARY));
    QCOMPARE(library.fileName(), QStringLiteral("libbitonal.so"));
    QDir programFolder = QFileInfo(QStringLiteral(QUOVI_PROGRAM)).dir();
    // Steps from the program's folder to its parent: for a program in /x/bin the library has to be
    // in /x/lib.
    QVERIFY(programFolder.cdUp());
    QCOMPARE(library.absolutePath(), programFolder.absoluteFilePath(QStringLiteral("lib")));
}

void TestBitonalLibrary::exportsFunctions_data()
{
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QString>("plainName");
    // The plain name is the text before the parenthesis: "JBig85Expand(char*, char*)" gives
    // "JBig85Expand".
    const auto row = [](const char *signature) {
        const QString text = QString::fromLatin1(signature);
        QTest::newRow(signature) << text << text.left(text.indexOf(QLatin1Char('(')));
    };
    row("checkedmalloc(unsigned long)");
    row("get_currentJBig85BufferLength()");
    row("get_maxJBig85BufferLength()");
    row("getBitsLineFromImage(unsigned char*, int, int, unsigned char*)");
    row("JBig85Compress(int, int, unsigned char*, char*)");
    row("JBig85Expand(char*, char*)");
    row("line_out(jbg85_dec_state const*, unsigned char*, unsigned long, unsigned long, void*)");
    row("GetImageFromFile(char*, unsigned char*, int&, int&)");
}

void TestBitonalLibrary::exportsFunctions()
{
    QFETCH(QString, signature);
    QFETCH(QString, plainName);
    const QStringList demangledNames = names(m_demangled);
    // The whole signature has to match, so a changed parameter type fails as well as a missing
    // function.
    const int index = demangledNames.indexOf(signature);
    QVERIFY2(index >= 0, qPrintable(demangledNames.join(QLatin1Char('\n'))));
    QCOMPARE(m_demangled.at(index).type, QLatin1Char('T'));
    // Exported under its C++ name only, never as a plain C symbol.
    QVERIFY(!names(m_defined).contains(plainName));
}

void TestBitonalLibrary::exportsData_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("types");
    // The second column is a set of accepted type letters. Global variables are not mangled, so
    // their plain names can be looked up in m_defined.
    QTest::newRow("ymax") << QStringLiteral("ymax") << QStringLiteral("B");
    QTest::newRow("ypos_error") << QStringLiteral("ypos_error") << QStringLiteral("D");
    QTest::newRow("ypos") << QStringLiteral("ypos") << QStringLiteral("B");
    QTest::newRow("y_0") << QStringLiteral("y_0") << QStringLiteral("B");
    QTest::newRow("progname") << QStringLiteral("progname") << QStringLiteral("B");
}

void TestBitonalLibrary::exportsData()
{
    QFETCH(QString, name);
    QFETCH(QString, types);
    const int index = names(m_defined).indexOf(name);
    QVERIFY(index >= 0);
    QVERIFY(types.contains(m_defined.at(index).type));
}

void TestBitonalLibrary::takesJbigkitFromItsSharedLibrary_data()
{
    QTest::addColumn<QString>("call");
    for (const char *call : {"jbg85_enc_init", "jbg85_enc_options", "jbg85_enc_lineout", "jbg85_dec_init",
                             "jbg85_dec_in", "jbg85_dec_end", "jbg85_strerror"})
        QTest::newRow(call) << QString::fromLatin1(call);
}

void TestBitonalLibrary::takesJbigkitFromItsSharedLibrary()
{
    QFETCH(QString, call);
    // An undefined entry is resolved from another library at load time; the second check rules out
    // a copy built into this one.
    QVERIFY(names(m_undefined).contains(call));
    QVERIFY(!names(m_defined).contains(call));
}

void TestBitonalLibrary::codesLikeProgramCopy()
{
    using Compress = int (*)(int, int, unsigned char *, char *);
    using Expand = int (*)(char *, char *);
    // RTLD_NOW resolves every function at load, so a missing dependency fails here and not at the
    // first call. RTLD_LOCAL keeps the library's symbols out of the global lookup scope.
    void *library = dlopen(BITONAL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(library, dlerror());
    // dlsym knows nothing of C++ signatures and needs the mangled names. A change to the
    // parameters changes these strings too.
    auto libraryCompress = reinterpret_cast<Compress>(dlsym(library, "_Z14JBig85CompressiiPhPc"));
    auto libraryExpand = reinterpret_cast<Expand>(dlsym(library, "_Z12JBig85ExpandPcS_"));
    QVERIFY(libraryCompress && libraryExpand);

    QTemporaryDir dir;
    QByteArray ours = QFile::encodeName(dir.filePath(QStringLiteral("library.jbg")));
    QByteArray core = QFile::encodeName(dir.filePath(QStringLiteral("core.jbg")));
    QByteArray raw = QFile::encodeName(dir.filePath(QStringLiteral("library.raw")));
    // Seven columns by 128 rows, one byte per pixel. Because 7 is not a multiple of 3, setting
    // every third byte shifts the dots from row to row.
    QByteArray strip(7 * 128, '\0');
    for (int i = 0; i < strip.size(); i += 3)
        strip[i] = char(255);
    auto *pixels = reinterpret_cast<uchar *>(strip.data());

    QCOMPARE(libraryCompress(7, 128, pixels, ours.data()), 0);
    QCOMPARE(JBig85Compress(7, 128, pixels, core.data()), 0);
    QFile libraryFile(QFile::decodeName(ours));
    QFile coreFile(QFile::decodeName(core));
    QVERIFY(libraryFile.open(QIODevice::ReadOnly) && coreFile.open(QIODevice::ReadOnly));
    QCOMPARE(libraryFile.readAll(), coreFile.readAll());
    QCOMPARE(libraryExpand(ours.data(), raw.data()), 0);
    // Each of the 7 columns comes back as one line of 128 pixels, which is 16 bytes, so the raw
    // file has 112 bytes.
    QCOMPARE(QFileInfo(QFile::decodeName(raw)).size(), 7 * 16);
    dlclose(library);
}

QTEST_GUILESS_MAIN(TestBitonalLibrary)
#include "tst_bitonallibrary.moc"
