// The house's layout, read from the source tree: the core folders never include
// the window (mainwindow/) or the shell (app/), a dialog class of a core folder
// excepted; the plain core folders include no widget (controls/); the seam
// (platform/) includes nothing of the folders above it; no program source
// includes the scripted double of the tests; every folder of tests/ but support/
// mirrors a folder of src/; no two folders of src/ include each other, the window
// and the shell excepted, so the core reads as a stack.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList CoreFolders { "util",  "texts",       "library",  "cards",   "textcards",
                                "imaging", "gamefolders", "platform", "controls" };
const QStringList WindowFolders { "mainwindow", "app" };
// Plain functions over plain data: no widget of ours.
const QStringList PlainCoreFolders { "library", "cards", "textcards", "imaging", "texts" };
const QString SeamFolder = QStringLiteral("platform");

// A file of a core folder that holds a dialog class may include the window.
bool isDialogClassFile(const QString &fileName)
{
    const QString base = QFileInfo(fileName).completeBaseName();
    return base.startsWith(QLatin1String("Win")) || base.endsWith(QLatin1String("Dialog"));
}

// The folder under src/ that an include of file leads to: a path from "." or
// ".." starts beside the file; another is looked for beside the file first, then
// under src/ (the include folder).
QString targetFolder(const QDir &src, const QString &file, const QString &included)
{
    QString target = QDir::cleanPath(QFileInfo(file).absolutePath() + QLatin1Char('/') + included);
    if (!included.startsWith(QLatin1Char('.')) && !QFileInfo::exists(target))
        target = QDir::cleanPath(src.absoluteFilePath(included));
    const QString relative = src.relativeFilePath(target);
    return relative.startsWith(QLatin1String("..")) ? QString() : relative.section(QLatin1Char('/'), 0, 0);
}

// One include of a file of the tree.
struct Include
{
    QString file;     // relative to src/
    QString folder;   // the folder of src/ that holds the file
    int line = 0;
    QString included; // as written
    QString target;   // the first folder of the path it leads to under src/, or ""
    bool inTree = false; // target is a folder of the tree: <QString> leads to none
};

// Every include of every source file under srcPath, with the folder it leads to;
// a file that can't be read is reported with line 0.
QList<Include> includesOf(const QString &srcPath)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[\"<]([^\">]+)[\">]"));
    const QDir src(srcPath);
    QList<Include> all;
    QDirIterator it(srcPath, { "*.h", "*.cpp", "*.inc" }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = src.relativeFilePath(file);
        const QString folder = relative.section(QLatin1Char('/'), 0, 0);
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            all << Include { relative, folder, 0, {}, {}, false };
            continue;
        }
        int line = 0;
        while (!f.atEnd()) {
            const QString text = QString::fromUtf8(f.readLine());
            ++line;
            const QRegularExpressionMatch m = include.match(text);
            if (!m.hasMatch())
                continue;
            const QString target = targetFolder(src, file, m.captured(1));
            const bool inTree = !target.isEmpty() && QFileInfo(src.filePath(target)).isDir();
            all << Include { relative, folder, line, m.captured(1), target, inTree };
        }
    }
    return all;
}

// Every include that breaks the layout, as "file:line: include".
QStringList layoutFaults(const QString &srcPath)
{
    QStringList faults;
    QDirIterator it(srcPath, { "ScriptedPlatform.*" }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        faults << QDir(srcPath).relativeFilePath(it.next()) + QStringLiteral(": the scripted double lives with the tests");
    for (const Include &i : includesOf(srcPath)) {
        if (i.line == 0) {
            faults << i.file + QStringLiteral(": unreadable");
            continue;
        }
        const bool core = CoreFolders.contains(i.folder) && !isDialogClassFile(i.file);
        const QString where = i.file + QLatin1Char(':') + QString::number(i.line) + QStringLiteral(": ") + i.included;
        if (QFileInfo(i.included).completeBaseName() == QLatin1String("ScriptedPlatform"))
            faults << where;
        else if (core && WindowFolders.contains(i.target))
            faults << where;
        else if (core && PlainCoreFolders.contains(i.folder) && i.target == QLatin1String("controls"))
            faults << where;
        else if (i.folder == SeamFolder && i.inTree && i.target != SeamFolder)
            faults << where;
    }
    faults.sort();
    return faults;
}

// The pairs of folders of src/ that include each other, as "a <-> b" (a before b);
// the window and the shell call each other by design.
QStringList mutualIncludes(const QString &srcPath)
{
    QSet<QPair<QString, QString>> edges;
    for (const Include &i : includesOf(srcPath)) {
        if (i.inTree && i.target != i.folder)
            edges.insert({ i.folder, i.target });
    }
    QStringList loops;
    for (const auto &[from, to] : std::as_const(edges)) {
        if (from < to && edges.contains({ to, from })
            && !(from == QLatin1String("app") && to == QLatin1String("mainwindow")))
            loops << from + QStringLiteral(" <-> ") + to;
    }
    loops.sort();
    return loops;
}

// The folders of tests/ that mirror no folder of src/ (support/ holds the fixtures).
QStringList testFoldersWithoutSource(const QString &testsPath, const QString &srcPath)
{
    QStringList lonely;
    for (const QString &folder : QDir(testsPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (folder != QLatin1String("support") && !QFileInfo(srcPath + QLatin1Char('/') + folder).isDir())
            lonely << folder;
    }
    return lonely;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestLayering : public QObject
{
    Q_OBJECT
private slots:
    // The check itself, on a small tree: what it must find and what it must let by.
    void findsWhatBreaksTheLayout_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("fault");
        const auto row = [](const char *tag, const char *file, const char *content, bool fault) {
            QTest::newRow(tag) << QString::fromLatin1(file) << QByteArray(content) << fault;
        };
        row("core includes the window", "library/Scan.cpp", "#include \"mainwindow/WinMain.h\"\n", true);
        row("core includes the shell", "platform/Seam.h", "#include \"app/App.h\"\n", true);
        row("core, spaced directive", "controls/List.cpp", "  #  include <app/App.h>\n", true);
        row("core, through ..", "util/Tool.cpp", "#include \"../mainwindow/WinMain.h\"\n", true);
        row("core includes core", "textcards/Card.cpp", "#include \"util/Round.h\"\n", false);
        row("core includes a file beside it", "util/Tool.cpp", "#include \"Near.h\"\n", false);
        row("dialog class, Win...", "library/WinNomJeu.cpp", "#include \"mainwindow/WinMain.h\"\n", false);
        row("dialog class, ...Dialog", "library/GameNameDialog.h", "#include \"app/App.h\"\n", false);
        row("window includes the shell", "mainwindow/WinMain_GameList.cpp", "#include \"app/App.h\"\n", false);
        row("shell includes the window", "app/App.cpp", "#include \"mainwindow/WinMain.h\"\n", false);
        row("a commented include", "library/Old.cpp", "// #include \"app/App.h\"\n", false);
        row("program includes the double", "mainwindow/WinMain.cpp", "#include \"ScriptedPlatform.h\"\n", true);
        row("the double in the program", "platform/ScriptedPlatform.h", "#pragma once\n", true);
        row("plain core includes a widget", "cards/Slot.cpp", "#include \"controls/Canvas.h\"\n", true);
        row("every plain core folder", "texts/Table.cpp", "#include <controls/PopupList.h>\n", true);
        row("util includes a widget", "util/Tool.cpp", "#include \"controls/Canvas.h\"\n", false);
        row("dialog class includes a widget", "library/GameNameDialog.cpp", "#include \"controls/PopupList.h\"\n", false);
        row("seam includes util", "platform/NativeName.cpp", "#include \"util/Near.h\"\n", true);
        row("seam includes the seam", "platform/NativeName.cpp", "#include \"platform/Seam.h\"\n", false);
        row("seam includes Qt and the system", "platform/NativeName.cpp", "#include <QString>\n#include <sys/stat.h>\n", false);
    }

    void findsWhatBreaksTheLayout()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(bool, fault);
        QTemporaryDir tree;
        QVERIFY(writeFile(tree.filePath("src/util/Near.h"), "#pragma once\n"));
        QVERIFY(writeFile(tree.filePath("src/") + file, content));
        QCOMPARE(layoutFaults(tree.filePath("src")).size(), fault ? 1 : 0);
    }

    // Folders that include each other: one row that closes a loop, one that doesn't.
    void findsFoldersThatIncludeEachOther_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("loops");
        QTest::newRow("closes a loop") << "util/Back.cpp" << QByteArray("#include \"cards/Slot.h\"\n")
                                       << QStringList { "cards <-> util" };
        QTest::newRow("down the stack only") << "cards/Other.cpp" << QByteArray("#include \"util/Near.h\"\n")
                                             << QStringList();
        QTest::newRow("window and shell") << "app/App.cpp" << QByteArray("#include \"mainwindow/WinMain.h\"\n")
                                          << QStringList();
    }

    void findsFoldersThatIncludeEachOther()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, loops);
        QTemporaryDir tree;
        QVERIFY(writeFile(tree.filePath("src/util/Near.h"), "#pragma once\n"));
        QVERIFY(writeFile(tree.filePath("src/cards/Slot.h"), "#pragma once\n#include \"util/Near.h\"\n"));
        QVERIFY(writeFile(tree.filePath("src/mainwindow/WinMain.h"), "#pragma once\n#include \"app/App.h\"\n"));
        QVERIFY(writeFile(tree.filePath("src/app/App.h"), "#pragma once\n"));
        QVERIFY(writeFile(tree.filePath("src/") + file, content));
        QCOMPARE(mutualIncludes(tree.filePath("src")), loops);
    }

    void testsMirrorTheSource_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("fault");
        QTest::newRow("mirrors a source folder") << "util" << false;
        QTest::newRow("the fixtures") << "support" << false;
        QTest::newRow("a folder of no source") << "widgets" << true;
    }

    void testsMirrorTheSource()
    {
        QFETCH(QString, folder);
        QFETCH(bool, fault);
        QTemporaryDir tree;
        QVERIFY(writeFile(tree.filePath("src/util/Near.h"), "#pragma once\n"));
        QVERIFY(writeFile(tree.filePath("tests/") + folder + "/tst_x.cpp", "\n"));
        QCOMPARE(testFoldersWithoutSource(tree.filePath("tests"), tree.filePath("src")).size(), fault ? 1 : 0);
    }

    void sourceTreeKeepsTheLayout()
    {
        const QString src = QStringLiteral(VAMBROLITH_SOURCE_DIR "/src");
        QVERIFY2(QFileInfo(src + "/mainwindow/WinMain.h").isFile(), qPrintable(src));
        const QStringList faults = layoutFaults(src);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\n") + faults.join(QLatin1Char('\n'))));
        const QStringList loops = mutualIncludes(src);
        QVERIFY2(loops.isEmpty(), qPrintable(loops.join(QLatin1Char('\n'))));
        const QStringList lonely = testFoldersWithoutSource(QStringLiteral(VAMBROLITH_SOURCE_DIR "/tests"), src);
        QVERIFY2(lonely.isEmpty(), qPrintable(lonely.join(QLatin1Char(' '))));
    }
};

QTEST_GUILESS_MAIN(TestLayering)
#include "tst_layering.moc"
